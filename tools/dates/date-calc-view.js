// The date calculation view: calendar days, inclusive days and workdays between two
// dates, and the due date of a term in calendar days or workdays.
import {
  HIGHLIGHT, byId, copyText, errorText, fillMetaRows, setText, textElement, translate, translateCount,
} from '/assets/shell/helpers.js';
import { dateDiffSummary, dueDate } from '/assets/tools/dates/date_engine.js';
import {
  getHolidayDays, getHolidaySource, parseYmd, uncoveredHolidayYears,
} from '/assets/calendar/holidays/holidays.js';
import { dateKeyText, dayName, weekdayName } from '/assets/calendar/ui/day-text.js';

const ERROR_KEYS = Object.freeze({ invalidDate: 'errInvalidDate', invalidDays: 'errInvalidDays' });

// The due date last drawn, for Copy; none after a failure.
let heldDue = '';

function days(count) {
  return translateCount('dateDayCountOne', 'dateDayCount', count);
}

// Workdays in a year no holiday table covers follow the weekends alone; the line says
// which years those are, in the language of the rows it stands under.
function drawCoverage(lineId, fromYmd, toYmd) {
  const line = byId(lineId);
  if (!line) return;
  const years = fromYmd && toYmd ? uncoveredHolidayYears(fromYmd, toYmd) : [];
  line.hidden = years.length === 0;
  setText(line, years.length ? translate('dateHolidayUncovered', years.join(translate('holidayListSeparator'))) : '');
}

// A failure empties the rows; a success hides the error line but leaves its text.
function drawResult(panel, result, rowsOf, span) {
  const list = byId(`${panel}ResultRows`);
  const errorLine = byId(`${panel}Error`);
  if (!result.ok) {
    fillMetaRows(list, []);
    drawCoverage(`${panel}Coverage`);
    setText(errorLine, errorText(ERROR_KEYS, result.error));
    if (errorLine) errorLine.hidden = false;
    return;
  }
  if (errorLine) errorLine.hidden = true;
  fillMetaRows(list, rowsOf(result));
  drawCoverage(`${panel}Coverage`, ...span(result));
}

// Counts name the end they leave out: the earlier date, which is the start unless the
// start lies after the end.
function diffRows(result) {
  const reversed = result.naturalDays < 0;
  return [
    { label: translate('dateDiffStart'), value: dateKeyText(result.start) },
    { label: translate('dateDiffEnd'), value: dateKeyText(result.end) },
    {
      label: translate(reversed ? 'dateDiffNaturalReversed' : 'dateDiffNatural'),
      value: days(result.naturalDays),
      valueClass: HIGHLIGHT,
    },
    { label: translate('dateDiffInclusive'), value: days(result.inclusiveDays) },
    {
      label: translate(reversed ? 'dateDiffWorkReversed' : 'dateDiffWork'),
      value: days(result.workdays),
      valueClass: HIGHLIGHT,
    },
  ];
}

function dueRows(result) {
  const term = result.mode === 'work'
    ? translateCount('dateDueTermWorkOne', 'dateDueTermWork', result.days)
    : translateCount('dateDueTermNaturalOne', 'dateDueTermNatural', result.days);
  return [
    { label: translate('dateDueStart'), value: dateKeyText(result.start) },
    { label: translate('dateDueDays'), value: term },
    { label: translate('dateDueResult'), value: dateKeyText(result.due), valueClass: HIGHLIGHT },
  ];
}

// Why a day is not a workday: its holiday, the user's mark, or its weekend day.
function restReason(described) {
  if (!described.holiday) return weekdayName(described.weekday);
  if (described.holiday.custom) return translate('calCustomRest');
  return dayName(described.holiday.name, { withChinese: false });
}

// A term in calendar days may end on a day off: the due line says so and why.
function drawRestNote(result) {
  if (result.mode === 'work') return;
  const parts = parseYmd(result.due);
  const [described] = parts ? getHolidayDays(parts.year, parts.month, parts.day, 1) : [];
  if (!described || described.isWorkday) return;
  byId('dateDueResultRows')?.querySelector(`.${HIGHLIGHT}`)
    ?.append(textElement('span', 'tf-due-rest', ` · ${translate('dateDueRestDay', restReason(described))}`));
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
    drawResult('dateDiff', result, diffRows, (done) => [done.start, done.end]);
  });
  byId('dateDueCalc')?.addEventListener('click', () => {
    const mode = view.querySelector('[data-due-mode].active')?.dataset.dueMode ?? 'natural';
    const result = dueDate(fieldText('dateDueStart'), fieldText('dateDueDays'), mode);
    heldDue = result.ok ? result.due : '';
    drawResult('dateDue', result, dueRows, (done) => [done.start, done.due]);
    if (result.ok) drawRestNote(result);
  });
  // The due date as a date key, whatever the line shows with it.
  byId('dateDueCopy')?.addEventListener('click', () => copyText(heldDue));
  document.addEventListener('localechange', refreshHolidayLabel);
  document.addEventListener('holidaychange', refreshHolidayLabel);
}
