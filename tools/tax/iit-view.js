// The salary tax view: this month's withholding by the cumulative method, and the net pay.
import { engine } from '/assets/shell/engine.js';
import { copyText, errorText, fillMetaRows, setText, translate } from '/assets/shell/helpers.js';

const ERROR_KEYS = Object.freeze({
  invalidMonth: 'iitErrMonth',
  invalidGross: 'errInvalidAmount',
  invalidSocial: 'iitErrSocial',
  invalidAdditional: 'iitErrAdditional',
});

const byId = (id) => document.getElementById(id);

const money = (value) => engine.formatFixed(value, 2);

function resultRows(result) {
  const highlight = 'tallyfold-highlight';
  return [
    { label: translate('iitGross'), value: money(result.gross) },
    { label: translate('iitSocial'), value: money(result.social) },
    { label: translate('iitAdditional'), value: money(result.additional) },
    { label: translate('iitCumulativeTaxable'), value: money(result.cumulativeTaxable) },
    { label: translate('iitRate'), value: `${engine.plainNumberText(result.ratePercent)}%` },
    { label: translate('iitMonthTax'), value: money(result.monthTax), valueClass: highlight },
    { label: translate('iitNetPay'), value: money(result.netPay), valueClass: highlight },
    { label: translate('iitCumulativeTax'), value: money(result.cumulativeTax) },
  ];
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initIit() {
  const version = engine.iitRateTable().version;
  const amountFields = ['iitGross', 'iitSocial', 'iitAdditional'].map(byId);
  const list = byId('iitResultRows');
  const errorLine = byId('iitError');
  let held = null;

  function hideError() {
    setText(errorLine, '');
    errorLine.hidden = true;
  }

  function calculate() {
    const [gross, social, additional] = amountFields.map((field) => field.value);
    const result = engine.computeSalaryTax({ month: byId('iitMonth').value, gross, social, additional });
    if (!result.ok) {
      held = null;
      fillMetaRows(list, []);
      setText(errorLine, errorText(ERROR_KEYS, result.error));
      errorLine.hidden = false;
      return;
    }
    held = result;
    hideError();
    fillMetaRows(list, resultRows(held));
  }

  function clear() {
    for (const field of amountFields) field.value = '';
    fillMetaRows(list, []);
    hideError();
    held = null;
  }

  function applyVersion() {
    setText(byId('iitRateVersion'), translate('iitRateVersion', version));
  }

  byId('iitCalc').addEventListener('click', calculate);
  byId('iitCopy').addEventListener('click', () => {
    if (held) copyText(translate('iitCopyText', money(held.monthTax), money(held.netPay)));
  });
  byId('iitClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    applyVersion();
    if (held) fillMetaRows(list, resultRows(held));
  });

  applyVersion();
}
