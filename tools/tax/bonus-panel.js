// The year-end bonus tab of the income tax view: the bonus taxed on its own, the warning
// when a smaller bonus would leave the employee more, and, with the year's salary, the
// bonus taxed on its own against the bonus added to the salary.
import { engine } from '/assets/shell/engine.js';
import { money, percent } from '/assets/shell/number-cells.js';
import { HIGHLIGHT, byId, copyText, errorText, fillMetaRows, setText, translate } from '/assets/shell/helpers.js';

const ERROR_KEYS = Object.freeze({
  invalidBonus: 'iitErrBonus',
  invalidSalaryIncome: 'iitErrSalaryIncome',
  invalidSocial: 'iitErrSocial',
  invalidAdditional: 'iitErrAdditional',
  invalidOtherDeductions: 'iitErrOtherDeductions',
});

const VERDICT_KEYS = Object.freeze({
  separate: 'iitCompareSeparateLower',
  combined: 'iitCompareCombinedLower',
  equal: 'iitCompareEqual',
});

function bonusRows(bonus) {
  return [
    { label: translate('iitBonusAmount'), value: money(bonus.bonus) },
    { label: translate('iitRate'), value: percent(bonus.ratePercent) },
    { label: translate('iitQuickDeduction'), value: money(bonus.quickDeduction) },
    { label: translate('iitBonusTax'), value: money(bonus.tax), valueClass: HIGHLIGHT },
    { label: translate('iitBonusNet'), value: money(bonus.net), valueClass: HIGHLIGHT },
  ];
}

function comparisonRows(comparison) {
  return [
    { label: translate('iitCompareTaxable'), value: money(comparison.taxableIncome) },
    { label: translate('iitCompareSalaryTax'), value: money(comparison.salaryTax) },
    { label: translate('iitCompareSeparate'), value: money(comparison.separateTax) },
    { label: translate('iitCompareCombined'), value: money(comparison.combinedTax) },
  ];
}

/** Binds the tab's controls; the view calls it once. */
export function initBonusPanel() {
  const fields = {
    bonus: byId('iitBonus'),
    salaryIncome: byId('iitBonusSalary'),
    social: byId('iitBonusSocial'),
    additional: byId('iitBonusAdditional'),
    other: byId('iitBonusOther'),
  };
  const rows = byId('iitBonusRows');
  const trapLine = byId('iitBonusTrap');
  const compareBlock = byId('iitBonusCompareBlock');
  const errorLine = byId('iitBonusError');
  let held = null;

  function draw() {
    const bonus = held?.bonus;
    fillMetaRows(rows, bonus ? bonusRows(bonus) : []);
    setText(trapLine, bonus?.trap ? translate('iitBonusTrap', money(bonus.trap.threshold), money(bonus.trap.netGain)) : '');
    trapLine.hidden = !bonus?.trap;
    const comparison = held?.comparison;
    fillMetaRows(byId('iitBonusCompareRows'), comparison ? comparisonRows(comparison) : []);
    setText(byId('iitBonusVerdict'), comparison ? translate(VERDICT_KEYS[comparison.lower], money(comparison.saving)) : '');
    compareBlock.hidden = !comparison;
  }

  function calculate() {
    const result = engine.bonusTaxation(Object.fromEntries(Object.entries(fields).map(([name, field]) => [name, field.value])));
    held = result.ok ? result : null;
    draw();
    setText(errorLine, result.ok ? '' : errorText(ERROR_KEYS, result.error));
    errorLine.hidden = result.ok;
  }

  function clear() {
    for (const field of Object.values(fields)) field.value = '';
    held = null;
    draw();
    errorLine.hidden = true;
  }

  function applyPolicy() {
    setText(byId('iitBonusPolicy'), translate('iitBonusPolicy', engine.bonusSeparateTaxationUntil()));
  }

  byId('iitBonusCalc').addEventListener('click', calculate);
  // Without a result the copy says there is nothing to copy.
  byId('iitBonusCopy').addEventListener('click', () => {
    copyText(held ? translate('iitBonusCopyText', money(held.bonus.tax), money(held.bonus.net)) : '');
  });
  byId('iitBonusClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    applyPolicy();
    draw();
  });
  applyPolicy();
}
