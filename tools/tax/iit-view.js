// The income tax view: this month's salary withholding by the cumulative method with the
// whole year beside it, the year-end bonus, and one-off payments, one tab each.
import { engine } from '/assets/shell/engine.js';
import { money, percent } from '/assets/shell/number-cells.js';
import {
  HIGHLIGHT, byId, copyText, errorText, fillMetaRows, fillTableBody, getLocale, setText, showToast, translate,
} from '/assets/shell/helpers.js';
import { bindExportMenu, headerTexts, typedSheet } from '/assets/shell/table-export.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';
import { todayParts } from '/assets/calendar/holidays/holidays.js';
import { initBonusPanel } from '/assets/tools/tax/bonus-panel.js';
import { initLaborPanel } from '/assets/tools/tax/labor-panel.js';

const ERROR_KEYS = Object.freeze({
  invalidMonth: 'iitErrMonth',
  invalidGross: 'errInvalidAmount',
  invalidSocial: 'iitErrSocial',
  invalidAdditional: 'iitErrAdditional',
});

// UTC, so no name shifts with the machine's time zone; only the names are taken.
const englishMonth = new Intl.DateTimeFormat('en', { month: 'short', timeZone: 'UTC' });
const ENGLISH_MONTHS = Object.freeze(Array.from({ length: 12 }, (unused, index) => englishMonth.format(Date.UTC(2001, index, 1))));

/** A month (1-12) as the select and the year table name it: "3月", "Mar". */
function monthName(month) {
  return translate('iitMonthName', getLocale() === 'en' ? ENGLISH_MONTHS[month - 1] : month);
}

function resultRows(result) {
  return [
    { label: translate('iitGross'), value: money(result.gross) },
    { label: translate('iitSocial'), value: money(result.social) },
    { label: translate('iitAdditional'), value: money(result.additional) },
    { label: translate('iitCumulativeTaxable'), value: money(result.cumulativeTaxable) },
    { label: translate('iitRate'), value: percent(result.ratePercent) },
    { label: translate('iitMonthTax'), value: money(result.monthTax), valueClass: HIGHLIGHT },
    { label: translate('iitNetPay'), value: money(result.netPay), valueClass: HIGHLIGHT },
    { label: translate('iitCumulativeTax'), value: money(result.cumulativeTax) },
  ];
}

// The months as the engine gave them, then the totals; the copy is the engine's own table.
function yearRows(year) {
  return [
    ...year.months.map((row) => [
      monthName(row.month), money(row.cumulativeTaxable), percent(row.ratePercent), money(row.monthTax), money(row.netPay),
    ]),
    { cells: [translate('iitYearTotal'), '', '', money(year.totalTax), money(year.totalNetPay)], className: 'batch-summary' },
  ];
}

/** Shows the tab named `chosen` and its subtitle; each tab keeps its fields and results. */
function selectTab(chosen) {
  for (const tab of document.querySelectorAll('#view-iit [data-iit-tab]')) {
    tab.classList.toggle('active', tab.dataset.iitTab === chosen);
  }
  for (const panel of document.querySelectorAll('#view-iit [data-iit-panel]')) {
    panel.hidden = panel.dataset.iitPanel !== chosen;
  }
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initIit() {
  const version = engine.iitRateTable().version;
  const monthSelect = byId('iitMonth');
  const amountFields = ['iitGross', 'iitSocial', 'iitAdditional'].map(byId);
  const list = byId('iitResultRows');
  const errorLine = byId('iitError');
  const yearCard = byId('iitYearCard');
  const yearWrap = byId('iitYearTableWrap');
  const yearError = byId('iitYearError');
  let held = null;
  // The year's result: its rows for drawing and the engine's TSV for copying.
  let heldYear = null;

  function hideError() {
    setText(errorLine, '');
    errorLine.hidden = true;
  }

  function fieldValues() {
    const [gross, social, additional] = amountFields.map((field) => field.value);
    return { gross, social, additional };
  }

  function calculate() {
    const result = engine.computeSalaryTax({ month: monthSelect.value, ...fieldValues() });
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

  function drawYear() {
    fillTableBody(byId('iitYearBody'), heldYear ? yearRows(heldYear) : []);
    yearWrap.hidden = heldYear === null;
  }

  function calculateYear() {
    const result = engine.salaryTaxYear(fieldValues());
    yearCard.hidden = false;
    heldYear = result.ok ? result : null;
    drawYear();
    setText(yearError, result.ok ? '' : errorText(ERROR_KEYS, result.error));
    yearError.hidden = result.ok;
  }

  function clear() {
    for (const field of amountFields) field.value = '';
    fillMetaRows(list, []);
    hideError();
    held = null;
    heldYear = null;
    drawYear();
    setText(yearError, '');
    yearError.hidden = true;
    yearCard.hidden = true;
  }

  function fillMonthNames() {
    for (const option of monthSelect.options) setText(option, monthName(Number(option.value)));
  }

  function applyVersion() {
    setText(byId('iitRateVersion'), translate('iitRateVersion', version));
  }

  for (const tab of document.querySelectorAll('#view-iit [data-iit-tab]')) {
    tab.addEventListener('click', () => selectTab(tab.dataset.iitTab));
  }
  byId('iitCalc').addEventListener('click', calculate);
  byId('iitYearCalc').addEventListener('click', calculateYear);
  byId('iitCopy').addEventListener('click', () => {
    if (held) copyText(translate('iitCopyText', money(held.monthTax), money(held.netPay)));
    else showToast(translate('toastNoResults'), { type: 'error' });
  });
  byId('iitYearCopy').addEventListener('click', () => {
    if (!heldYear) {
      showToast(translate('toastNoResults'), { type: 'error' });
      return;
    }
    copyText(heldYear.tsv);
  });
  // The copied months and total under the table's headers, amounts as numbers.
  bindExportMenu(byId('iitYearExport'), () => heldYear && {
    name: translate('iitYearExportName'),
    sheets: [typedSheet(translate('iitYearSheet'), headerTexts(byId('iitYearTable')), tsvCells(heldYear.tsv).slice(1),
      [1, 3, 4])],
  });
  byId('iitClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    applyVersion();
    fillMonthNames();
    if (held) fillMetaRows(list, resultRows(held));
    drawYear();
  });

  monthSelect.value = String(todayParts().month);
  fillMonthNames();
  applyVersion();
  selectTab('salary');
  initBonusPanel();
  initLaborPanel();
}
