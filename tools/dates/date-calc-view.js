// The date calculation view: calendar days, inclusive days and workdays between two
// dates, and the due date of a term in calendar days or workdays.
import { copyText, fillMetaRows, setText, translate } from '/assets/shell/helpers.js';
import { dateDiffSummary, dueDate } from '/assets/tools/dates/date_engine.js';
import { getHolidaySource } from '/assets/calendar/holidays/holidays.js';

const errorKeys = Object.freeze({ invalidDate: 'errInvalidDate', invalidDays: 'errInvalidDays' });
const HIGHLIGHT = 'tallyfold-highlight';

const byId = (id) => document.getElementById(id);

function errorMessage(code) {
  return translate(Object.hasOwn(errorKeys, code) ? errorKeys[code] : 'errUnknown');
}

// Every count, one day included, takes the same unit word.
function days(count) {
  return `${count} ${translate('dateUnitDay')}`;
}

// A failure empties the rows; a success hides the error line but leaves its text.
function drawResult(listId, errorId, result, rowsOf) {
  const list = byId(listId);
  const errorLine = byId(errorId);
  if (!result.ok) {
    fillMetaRows(list, []);
    setText(errorLine, errorMessage(result.error));
    if (errorLine) errorLine.hidden = false;
    return;
  }
  if (errorLine) errorLine.hidden = true;
  fillMetaRows(list, rowsOf(result));
}

function diffRows(result) {
  return [
    { label: translate('dateDiffStart'), value: result.start },
    { label: translate('dateDiffEnd'), value: result.end },
    { label: translate('dateDiffNatural'), value: days(result.naturalDays), valueClass: HIGHLIGHT },
    { label: translate('dateDiffInclusive'), value: days(result.inclusiveDays) },
    { label: translate('dateDiffWork'), value: days(result.workdays), valueClass: HIGHLIGHT },
  ];
}

function dueRows(result) {
  const modeLabel = translate(result.mode === 'work' ? 'dateDueModeWork' : 'dateDueModeNatural');
  return [
    { label: translate('dateDueStart'), value: result.start },
    { label: translate('dateDueDays'), value: `${days(result.days)}（${modeLabel}）` },
    { label: translate('dateDueResult'), value: result.due, valueClass: HIGHLIGHT },
  ];
}

function refreshHolidayLabel() {
  const key = getHolidaySource() === 'custom' ? 'dateHolidayVersionCustom' : 'dateHolidayVersionBuiltin';
  setText(byId('dateHolidayVersion'), translate(key));
}

function fieldText(id) {
  return byId(id)?.value ?? '';
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initDateCalc() {
  const view = byId('view-date-calc');
  if (!view) return;
  const tabButtons = view.querySelectorAll('[data-date-tab]');
  const modeButtons = view.querySelectorAll('[data-due-mode]');

  // Inputs, results and error lines stay as they are across tab changes.
  function selectTab(tab) {
    for (const button of tabButtons) button.classList.toggle('active', button.dataset.dateTab === tab);
    const diff = tab === 'diff';
    for (const id of ['dateDiffPanel', 'dateDiffResultCard']) {
      if (byId(id)) byId(id).hidden = !diff;
    }
    for (const id of ['dateDuePanel', 'dateDueResultCard']) {
      if (byId(id)) byId(id).hidden = diff;
    }
  }

  refreshHolidayLabel();
  selectTab('diff');

  for (const button of tabButtons) {
    button.addEventListener('click', () => selectTab(button.dataset.dateTab));
  }
  for (const button of modeButtons) {
    button.addEventListener('click', () => {
      for (const other of modeButtons) other.classList.toggle('active', other === button);
    });
  }
  byId('dateDiffCalc')?.addEventListener('click', () => {
    const result = dateDiffSummary(fieldText('dateDiffStart'), fieldText('dateDiffEnd'));
    drawResult('dateDiffResultRows', 'dateDiffError', result, diffRows);
  });
  byId('dateDueCalc')?.addEventListener('click', () => {
    const mode = view.querySelector('[data-due-mode].active')?.dataset.dueMode ?? 'natural';
    const result = dueDate(fieldText('dateDueStart'), fieldText('dateDueDays'), mode);
    drawResult('dateDueResultRows', 'dateDueError', result, dueRows);
  });
  byId('dateDueCopy')?.addEventListener('click', () => {
    copyText(byId('dateDueResultRows')?.querySelector(`.${HIGHLIGHT}`)?.textContent ?? '');
  });
  document.addEventListener('localechange', refreshHolidayLabel);
  document.addEventListener('holidaychange', refreshHolidayLabel);
}
