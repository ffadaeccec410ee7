// The loan view: an equal-payment or equal-principal plan, its summary, the full
// month-by-month table and the plan copied as tab-separated text.
import { engine } from '/assets/shell/engine.js';
import {
  bindErrorLine, copyText, fillMetaRows, fillTableBody, showRateNote, showToast, translate,
} from '/assets/shell/helpers.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';

const ERROR_KEYS = Object.freeze({
  invalidPrincipal: 'errInvalidAmount',
  invalidRate: 'errInvalidRate',
  invalidMonths: 'errInvalidMonths',
});

const byId = (id) => document.getElementById(id);
const money = (value) => engine.formatFixed(value, 2);
const highlight = 'tallyfold-highlight';

function summaryRows(result) {
  const principalMode = result.mode === 'equalPrincipal';
  const rows = [
    { label: translate('loanMode'), value: translate(principalMode ? 'loanModePrincipal' : 'loanModePayment') },
    { label: translate('loanPrincipal'), value: money(result.principal) },
    { label: translate('loanRate'), value: `${engine.plainNumberText(result.ratePercent)}%` },
    { label: translate('loanMonths'), value: engine.plainNumberText(result.months) },
  ];
  if (principalMode) {
    rows.push({ label: translate('loanFirstLast'), value: `${money(result.firstPayment)} / ${money(result.lastPayment)}` });
  } else {
    rows.push({ label: translate('loanMonthly'), value: money(result.monthlyPayment), valueClass: highlight });
  }
  rows.push(
    { label: translate('loanTotalInterest'), value: money(result.totalInterest), valueClass: highlight },
    { label: translate('loanTotalPayment'), value: money(result.totalPayment) },
  );
  return rows;
}

function activeMode() {
  return document.querySelector('#view-loan [data-loan-mode].active')?.dataset.loanMode ?? 'payment';
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initLoan() {
  const summary = byId('loanSummaryRows');
  const scheduleCard = byId('loanScheduleCard');
  const scheduleBody = byId('loanScheduleTable').tBodies[0];
  const error = bindErrorLine(byId('loanError'), ERROR_KEYS);
  const modeButtons = document.querySelectorAll('#view-loan [data-loan-mode]');
  // The result with its copy text, whose lines after the header are the table's cells.
  let held = null;

  function draw() {
    error.hide();
    fillMetaRows(summary, summaryRows(held.result));
    showRateNote(byId('loanRateNote'), held.result.rateNote);
    fillTableBody(scheduleBody, tsvCells(held.tsv).slice(1));
    scheduleCard.hidden = false;
  }

  // The hidden table is emptied too, so a long schedule is not kept in the page.
  function drop() {
    held = null;
    fillMetaRows(summary, []);
    showRateNote(byId('loanRateNote'), null);
    fillTableBody(scheduleBody, []);
    scheduleCard.hidden = true;
  }

  function calculate() {
    const schedule = activeMode() === 'principal' ? engine.equalPrincipalSchedule : engine.equalPaymentSchedule;
    const result = schedule(byId('loanPrincipal').value, byId('loanRate').value, byId('loanMonths').value);
    if (!result.ok) {
      drop();
      error.show(result.error);
      return;
    }
    held = { result, tsv: engine.scheduleToTsv(result.schedule) };
    draw();
  }

  function clear() {
    for (const id of ['loanPrincipal', 'loanRate', 'loanMonths']) byId(id).value = '';
    drop();
    error.hide();
  }

  for (const button of modeButtons) {
    button.addEventListener('click', () => {
      for (const other of modeButtons) other.classList.toggle('active', other === button);
    });
  }
  byId('loanCalc').addEventListener('click', calculate);
  byId('loanCopyTsv').addEventListener('click', () => {
    if (held) copyText(held.tsv);
    else showToast(translate('toastNoResults'), { type: 'error' });
  });
  byId('loanClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    error.redraw();
    if (held) draw();
  });
}
