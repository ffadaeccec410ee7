// The loan view: an equal-payment or equal-principal plan with the borrower's
// prepayments and rate changes, its summary, the full month-by-month table with dates
// and a subtotal after each year, and the table copied as tab-separated text.
import { engine } from '/assets/shell/engine.js';
import { money, percent } from '/assets/shell/number-cells.js';
import {
  HIGHLIGHT, byId, bindErrorLine, copyText, errorText, fillMetaRows, fillTableBody, setText, showRateNote, showToast, textElement,
  translate,
} from '/assets/shell/helpers.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';
import { createEventEditor, eventKindText, prepaymentOptionText } from '/assets/tools/interest/loan-events.js';
import { bindLoanCharts } from '/assets/tools/interest/loan-charts.js';
import { bindExportMenu, headerTexts, summarySheet, typedSheet } from '/assets/shell/table-export.js';

const ERROR_KEYS = Object.freeze({
  invalidPrincipal: 'errInvalidAmount',
  invalidRate: 'errInvalidRate',
  invalidMonths: 'errInvalidMonths',
  invalidDate: 'loanErrFirstDate',
});

// An event's codes; the message names the event as well.
const EVENT_ERROR_KEYS = Object.freeze({
  invalidEventPeriod: 'loanErrEventPeriod',
  invalidPrepayment: 'loanErrPrepayment',
  invalidRate: 'errInvalidRate',
});

// Column keys of the table as the engine writes it: the date and note columns are
// there only when the plan has dates and applied events.
function columnKeys(result) {
  const keys = ['loanColPeriod'];
  if (result.firstDate) keys.push('loanColDate');
  keys.push('loanColPayment', 'loanColPrincipal', 'loanColInterest', 'loanColBalance');
  if (result.events.some((event) => event.applied)) keys.push('loanColNote');
  return keys;
}

// The cells of a period's regular row: the date sits in the second column when there is one.
function periodCells(held, period) {
  return held.cells.find((cells, line) => !held.marks.has(line) && cells[0] === String(period)) ?? null;
}

function lastPeriodText(held) {
  const { result } = held;
  const cells = result.firstDate ? periodCells(held, result.lastPeriod) : null;
  return cells ? translate('loanPeriodOnDate', result.lastPeriod, cells[1]) : translate('loanPeriodNumber', result.lastPeriod);
}

function summaryRows(held) {
  const { result } = held;
  const principalMode = result.mode === 'equalPrincipal';
  const rows = [
    { label: translate('loanMode'), value: translate(principalMode ? 'loanModePrincipal' : 'loanModePayment') },
    { label: translate('loanPrincipal'), value: money(result.principal) },
    { label: translate('loanRate'), value: percent(result.ratePercent) },
    { label: translate('loanMonths'), value: engine.plainNumberText(result.months) },
  ];
  if (result.firstDate) rows.push({ label: translate('loanFirstDate'), value: result.firstDate });
  if (principalMode) {
    rows.push({ label: translate('loanFirstLast'), value: `${money(result.firstPayment)} / ${money(result.lastPayment)}` });
  } else {
    rows.push({ label: translate('loanMonthly'), value: money(result.monthlyPayment), valueClass: HIGHLIGHT });
  }
  const applied = result.events.filter((event) => event.applied);
  const lastApplied = applied.at(-1);
  if (lastApplied && lastApplied.paymentAfter > 0) {
    rows.push({
      label: translate(principalMode ? 'loanPrincipalAfter' : 'loanPaymentAfter'),
      value: money(lastApplied.paymentAfter),
    });
  }
  rows.push(
    { label: translate('loanTotalInterest'), value: money(result.totalInterest), valueClass: HIGHLIGHT },
    { label: translate('loanTotalPayment'), value: money(result.totalPayment) },
  );
  if (result.events.length > 0) {
    rows.push(
      { label: translate('loanTotalPrepaid'), value: money(result.totalPrepaid) },
      { label: translate('loanInterestSaved'), value: money(result.interestSaved), valueClass: HIGHLIGHT },
      { label: translate('loanLastPeriod'), value: lastPeriodText(held) },
      { label: translate('loanPeriodsSaved'), value: translate('loanPeriodCount', result.periodsSaved) },
    );
  }
  return rows;
}

// The events the loan no longer had a balance for, named by their place in the list.
function skippedEventLines(result) {
  return result.events.filter((event) => !event.applied).map((event) => translate('loanEventSkipped',
    translate('loanEventTitle', event.event, eventKindText(event.kind)), event.period));
}

// A marked line's first cell (subtotals) or note cell reads in the page's language;
// the copy keeps the engine's Chinese.
function tableRows(held) {
  const { result, cells } = held;
  const noteColumn = columnKeys(result).indexOf('loanColNote');
  return cells.map((line, index) => {
    const mark = held.marks.get(index);
    if (!mark) return line;
    const shown = [...line];
    if (mark.kind === 'subtotal') {
      shown[0] = translate(result.firstDate ? 'loanYearSubtotal' : 'loanTermYearSubtotal', mark.year);
      return { cells: shown, className: 'loan-subtotal' };
    }
    if (mark.kind === 'prepayment') {
      shown[noteColumn] = translate('loanNotePrepayment', prepaymentOptionText(mark.option));
      return { cells: shown, className: 'loan-prepayment' };
    }
    shown[noteColumn] = translate('loanNoteRate', engine.plainNumberText(mark.ratePercent));
    return shown;
  });
}

function fillHead(head, keys) {
  const row = document.createElement('tr');
  for (const key of keys) {
    const cell = textElement('th', null, translate(key));
    cell.scope = 'col';
    cell.dataset.column = key;
    row.append(cell);
  }
  head.replaceChildren(row);
}

function activeMode() {
  return document.querySelector('#view-loan [data-loan-mode].active')?.dataset.loanMode ?? 'payment';
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initLoan() {
  const summary = byId('loanSummaryRows');
  const skipped = byId('loanEventNotes');
  const charts = byId('loanCharts');
  bindLoanCharts(charts);
  const scheduleCard = byId('loanScheduleCard');
  const table = byId('loanScheduleTable');
  const error = bindErrorLine(byId('loanError'), ERROR_KEYS);
  const modeButtons = document.querySelectorAll('#view-loan [data-loan-mode]');
  const editor = createEventEditor(byId('loanEventList'), { onEmptied: () => byId('loanAddPrepayment').focus() });
  // The result with the cells of its copied table (header left out) and the marked lines by index.
  let held = null;
  // An event that could not be read: the message is built again when the language changes.
  let eventFailure = null;

  function showEventFailure() {
    const { event, code } = eventFailure;
    const name = translate('loanEventTitle', event, eventKindText(editor.kindOf(event)));
    const line = byId('loanError');
    setText(line, translate('loanEventError', name, errorText(EVENT_ERROR_KEYS, code)));
    line.hidden = false;
  }

  // The charts draw from the yearly rows and totals; they are told each time the result changes.
  function announce() {
    charts.dispatchEvent(new CustomEvent('loanresult', { detail: held ? held.result : null }));
  }

  function draw() {
    error.hide();
    const { result } = held;
    fillMetaRows(summary, summaryRows(held));
    showRateNote(byId('loanRateNote'), result.rateNote);
    const notes = skippedEventLines(result);
    skipped.replaceChildren(...notes.map((text) => textElement('li', null, text)));
    skipped.hidden = notes.length === 0;
    fillHead(table.tHead, columnKeys(result));
    fillTableBody(table.tBodies[0], tableRows(held));
    scheduleCard.hidden = false;
    charts.hidden = false;
  }

  // The hidden table is emptied too, head and all, so a long schedule is not kept in the
  // page and no header of the last result's columns waits there for the next one.
  function drop() {
    held = null;
    eventFailure = null;
    fillMetaRows(summary, []);
    showRateNote(byId('loanRateNote'), null);
    skipped.replaceChildren();
    skipped.hidden = true;
    table.tHead.replaceChildren();
    fillTableBody(table.tBodies[0], []);
    scheduleCard.hidden = true;
    charts.hidden = true;
    announce();
  }

  function calculate() {
    const result = engine.computeLoan({
      mode: activeMode() === 'principal' ? 'equalPrincipal' : 'equalPayment',
      principal: byId('loanPrincipal').value,
      rate: byId('loanRate').value,
      months: byId('loanMonths').value,
      firstDate: byId('loanFirstDate').value,
      events: editor.events(),
    });
    editor.redraw();
    if (!result.ok) {
      drop();
      if (result.event) {
        eventFailure = { event: result.event, code: result.error };
        editor.markInvalid(result.event);
        showEventFailure();
      } else {
        error.show(result.error);
      }
      return;
    }
    const cells = tsvCells(result.table.text).slice(1);
    held = { result, cells, marks: new Map(result.table.marks.map((mark) => [mark.line, mark])) };
    draw();
    announce();
  }

  function clear() {
    for (const id of ['loanPrincipal', 'loanRate', 'loanMonths', 'loanFirstDate']) byId(id).value = '';
    editor.clear();
    drop();
    error.hide();
  }

  for (const button of modeButtons) {
    button.addEventListener('click', () => {
      for (const other of modeButtons) other.classList.toggle('active', other === button);
    });
  }
  byId('loanAddPrepayment').addEventListener('click', () => editor.add('prepayment').focus());
  byId('loanAddRateChange').addEventListener('click', () => editor.add('rateChange').focus());
  byId('loanCalc').addEventListener('click', calculate);
  byId('loanCopyTsv').addEventListener('click', () => {
    if (held) copyText(held.result.table.text);
    else showToast(translate('toastNoResults'), { type: 'error' });
  });
  // The copied schedule (its dates, notes and subtotal lines as the copy has them), the
  // figures as numbers, under the table's headers, with the summary on a sheet of its own.
  bindExportMenu(byId('loanExport'), () => held && {
    name: translate('loanExportName'),
    sheets: [
      typedSheet(translate('loanSheetSchedule'), headerTexts(byId('loanScheduleTable')), held.cells,
        [0, 1, 2, 3, 4, 5, 6]),
      summarySheet(translate('loanSheetSummary'), summaryRows(held)),
    ],
  });
  byId('loanClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    editor.redraw();
    error.redraw();
    if (eventFailure) {
      editor.markInvalid(eventFailure.event);
      showEventFailure();
    }
    if (held) draw();
  });
}
