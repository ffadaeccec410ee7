// The depreciation view: straight line, double-declining balance or sum-of-years'-digits,
// optionally from a calendar month; the amounts, the yearly and monthly tables, the book
// value as a line, the amounts copied as one line and the two tables copied together.
import { engine } from '/assets/shell/engine.js';
import { money } from '/assets/shell/number-cells.js';
import {
  HIGHLIGHT, byId, bindErrorLine, copyText, fillMetaRows, fillTableBody, showToast, translate,
} from '/assets/shell/helpers.js';
import { clearChart, lineChart } from '/assets/shell/charts.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';
import { bindExportMenu, headerTexts, summarySheet, typedSheet } from '/assets/shell/table-export.js';

const ERROR_KEYS = Object.freeze({
  invalidCost: 'errInvalidAmount',
  invalidSalvage: 'deprErrSalvage',
  salvageTooHigh: 'deprErrSalvageHigh',
  invalidYears: 'deprErrYears',
  invalidStartMonth: 'deprErrStartMonth',
});

const METHOD_KEYS = Object.freeze({
  straightLine: 'deprMethodStraightLine',
  doubleDeclining: 'deprMethodDoubleDeclining',
  sumOfYearsDigits: 'deprMethodSumOfYearsDigits',
});

function resultRows(result) {
  // The other methods' amounts are the first year's and its first month's.
  const straight = result.method === 'straightLine';
  const rows = [];
  if (!straight) rows.push({ label: translate('deprMethod'), value: translate(METHOD_KEYS[result.method]) });
  rows.push(
    { label: translate('deprCost'), value: money(result.cost) },
    {
      label: translate('deprSalvage'),
      // A salvage typed as a share of the cost says so beside the amount it came to.
      value: result.salvagePercent === null
        ? money(result.salvage)
        : translate('deprSalvageOfCost', money(result.salvage), engine.plainNumberText(result.salvagePercent)),
    },
    { label: translate('deprYears'), value: engine.plainNumberText(result.years) },
  );
  if (result.startMonth !== null) rows.push({ label: translate('deprStartMonthLabel'), value: result.startMonth });
  rows.push(
    { label: translate('deprDepreciable'), value: money(result.depreciable) },
    { label: translate(straight ? 'deprAnnual' : 'deprFirstAnnual'), value: money(result.annual), valueClass: HIGHLIGHT },
    { label: translate(straight ? 'deprMonthly' : 'deprFirstMonthly'), value: money(result.monthly), valueClass: HIGHLIGHT },
  );
  return rows;
}

// Book value at the start and at the end of each year, with the table's texts.
function bookValueChart(container, held) {
  const { result, yearCells } = held;
  const calendar = result.startMonth !== null;
  const points = [{ axisLabel: '0', value: result.cost, text: money(result.cost), label: translate('deprChartStart', money(result.cost)) }];
  result.yearly.forEach((year, index) => {
    const text = money(year.bookValue);
    points.push({
      axisLabel: String(year.year),
      value: year.bookValue,
      text,
      label: calendar
        ? translate('deprChartYearMonths', year.year, yearCells[index][1], text)
        : translate('deprChartYear', year.year, text),
    });
  });
  const last = result.yearly.at(-1);
  lineChart(container, {
    title: translate('deprChartTitle'),
    summary: translate('deprChartSummary', translate(METHOD_KEYS[result.method]), money(result.cost),
      money(last ? last.bookValue : result.cost), engine.plainNumberText(result.years)),
    legend: translate('deprColBook'),
    points,
  });
}

function activeMethod() {
  return document.querySelector('#view-depreciation [data-depr-method].active')?.dataset.deprMethod ?? 'straightLine';
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initDepreciation() {
  const list = byId('deprResultRows');
  const cards = ['deprYearsCard', 'deprScheduleCard', 'deprChartCard'].map(byId);
  const yearsBody = byId('deprYearsTable').tBodies[0];
  const scheduleBody = byId('deprScheduleTable').tBodies[0];
  const chart = byId('deprBookChart');
  const error = bindErrorLine(byId('deprError'), ERROR_KEYS);
  const methodButtons = document.querySelectorAll('#view-depreciation [data-depr-method]');
  // The result with the tables' texts and cells, written once by the engine.
  let held = null;

  // The month column says "月" (month of the year of use) or "月份" (calendar month).
  function showCalendarColumns(calendar) {
    for (const header of document.querySelectorAll('#view-depreciation [data-depr-calendar]')) {
      header.hidden = header.dataset.deprCalendar === 'off' ? calendar : !calendar;
    }
  }

  function draw() {
    error.hide();
    fillMetaRows(list, resultRows(held.result));
    showCalendarColumns(held.result.startMonth !== null);
    fillTableBody(yearsBody, held.yearCells);
    fillTableBody(scheduleBody, held.monthCells);
    for (const card of cards) card.hidden = false;
    bookValueChart(chart, held);
  }

  // The hidden tables are emptied too, so a long schedule is not kept in the page.
  function drop() {
    held = null;
    fillMetaRows(list, []);
    fillTableBody(yearsBody, []);
    fillTableBody(scheduleBody, []);
    clearChart(chart);
    for (const card of cards) card.hidden = true;
  }

  function calculate() {
    const result = engine.computeDepreciation({
      cost: byId('deprCost').value,
      salvage: byId('deprSalvage').value,
      years: byId('deprYears').value,
      method: activeMethod(),
      startMonth: byId('deprStartMonth').value,
    });
    if (!result.ok) {
      drop();
      error.show(result.error);
      return;
    }
    // Each table's text opens with its header line, which the page has in its own words.
    held = {
      result,
      yearCells: tsvCells(result.tables.years).slice(1),
      monthCells: tsvCells(result.tables.months).slice(1),
    };
    draw();
  }

  function clear() {
    for (const id of ['deprCost', 'deprSalvage', 'deprYears', 'deprStartMonth']) byId(id).value = '';
    drop();
    error.hide();
  }

  for (const button of methodButtons) {
    button.addEventListener('click', () => {
      for (const other of methodButtons) {
        other.classList.toggle('active', other === button);
        other.setAttribute('aria-pressed', String(other === button));
      }
    });
  }
  byId('deprCalc').addEventListener('click', calculate);
  byId('deprCopy').addEventListener('click', () => {
    if (!held) {
      showToast(translate('toastNoResults'), { type: 'error' });
      return;
    }
    const key = held.result.method === 'straightLine' ? 'deprCopyText' : 'deprCopyTextFirst';
    copyText(translate(key, money(held.result.monthly), money(held.result.annual)));
  });
  // Both tables, a blank line between them, so each pastes as a block of its own.
  byId('deprCopyTables').addEventListener('click', () => {
    if (held) copyText(`${held.result.tables.years}\n\n${held.result.tables.months}`);
    else showToast(translate('toastNoResults'), { type: 'error' });
  });
  // The two copied tables under the headers they are shown with, every figure a number
  // (a calendar month stays text), and the results on a sheet of their own.
  const everyColumn = [0, 1, 2, 3, 4, 5, 6];
  bindExportMenu(byId('deprExport'), () => held && {
    name: translate('deprExportName'),
    sheets: [
      typedSheet(translate('deprSheetYears'), headerTexts(byId('deprYearsTable')), held.yearCells, everyColumn),
      typedSheet(translate('deprSheetMonths'), headerTexts(byId('deprScheduleTable')), held.monthCells, everyColumn),
      summarySheet(translate('deprSheetSummary'), resultRows(held.result)),
    ],
  });
  byId('deprClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    error.redraw();
    if (held) draw();
  });
}
