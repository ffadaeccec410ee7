// The calendar view: a browsable month grid, the selected day's details and the
// coming public holidays, redrawn on every move, language change and holiday change.
import { engine } from '/assets/shell/engine.js';
import {
  HIGHLIGHT, byId, fillMetaRows, setText, textElement, translate, translateCount,
} from '/assets/shell/helpers.js';
import {
  formatYmd, getUpcomingHolidays, hasOverrides, holidayYearMissing, parseYmd, todayParts,
  uncoveredHolidayYearsAhead,
} from '/assets/calendar/holidays/holidays.js';
import { buildDayMeta, renderMonthGrid, renderMonthHeading, stepMonth } from './month-grid.js';
import {
  dateKeyText, dayName, holidayText, lunarDateText, solarDateText, weekdayText,
} from './day-text.js';

// The selected day is kept as numbers too: the key of a year below 1000 is not
// four digits long, so it would not parse back.
const state = { year: 0, month: 0, selected: null, selectedYmd: '' };

const REMINDER_COUNT = 5;

function hintParagraph(key) {
  return textElement('p', 'hint', translate(key));
}

// `solarDay` is the engine's record of the day, `meta` its DayMeta.
function detailRows(meta, solarDay) {
  const rows = [
    { label: translate('calSolar'), value: solarDateText(solarDay), valueClass: HIGHLIGHT },
    { label: translate('calLunar'), value: lunarDateText(solarDay) },
    { label: translate('calWeekday'), value: weekdayText(solarDay) },
  ];
  if (meta.holiday) rows.push({ label: translate('calHoliday'), value: holidayText(meta.holiday) });
  if (meta.term) rows.push({ label: translate('calTerm'), value: dayName(meta.term) });
  if (meta.festival) rows.push({ label: translate('calFestival'), value: dayName(meta.festival) });
  return rows;
}

function renderDetail() {
  const body = byId('calendarDetailBody');
  if (!body) return;
  const parts = state.selected;
  const solarDay = parts ? engine.solarDayInfo(parts.year, parts.month, parts.day) : null;
  if (!solarDay) {
    body.replaceChildren(hintParagraph('calSelectDay'));
    return;
  }
  const list = document.createElement('dl');
  list.className = 'meta-table';
  fillMetaRows(list, detailRows(buildDayMeta(solarDay), solarDay));
  body.replaceChildren(list);
}

// A month without holiday marks reads as a month without holidays unless it says why.
function renderCoverage() {
  const line = byId('calendarCoverage');
  if (!line) return;
  const missing = holidayYearMissing(state.year);
  setText(line, missing ? translate('calHolidaysMissing', state.year) : '');
  line.hidden = !missing;
}

function renderView() {
  const grid = byId('calendarGrid');
  const title = byId('calendarTitle');
  const weekdays = byId('calendarWeekdays');
  if (!grid || !title || !weekdays) return;
  renderMonthHeading({ title, weekdays, prev: byId('calendarPrev'), next: byId('calendarNext') }, state.year, state.month);
  renderCoverage();
  renderMonthGrid(grid, {
    year: state.year,
    month: state.month,
    selectedYmd: state.selectedYmd,
    onDaySelect: (meta) => {
      select(meta);
      renderView();
    },
    onNavigate: ({ year, month }) => {
      state.year = year;
      state.month = month;
      renderView();
    },
  });
  renderDetail();
}

function select({ year, month, day }) {
  state.selected = { year, month, day };
  state.selectedYmd = formatYmd(year, month, day);
}

function showDay(parts) {
  state.year = parts.year;
  state.month = parts.month;
  select(parts);
  renderView();
}

function reminderButton(entry) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'cal-reminder-item';
  button.setAttribute('data-ymd', entry.startYmd);
  const days = entry.daysUntil === 1 ? translate('calReminderTomorrow') : translate('calReminderDays', entry.daysUntil);
  button.append(
    textElement('span', 'cal-reminder-name', dayName(entry.name)),
    textElement('span', 'cal-reminder-days', days),
    textElement('span', 'cal-reminder-date', dateKeyText(entry.startYmd)),
    textElement('span', 'cal-reminder-duration', translateCount('calReminderOffOne', 'calReminderOff', entry.duration)),
  );
  button.addEventListener('click', () => {
    const parts = parseYmd(entry.startYmd);
    if (parts) showDay(parts);
  });
  return button;
}

// A list cut short by a year the table lacks says so, in place of "no upcoming holidays".
function renderReminders() {
  const list = byId('calendarReminderList');
  if (!list) return;
  const today = todayParts();
  const upcoming = getUpcomingHolidays(REMINDER_COUNT, today);
  const missing = upcoming.length < REMINDER_COUNT ? uncoveredHolidayYearsAhead(today) : [];
  const items = upcoming.map(reminderButton);
  if (missing.length > 0) {
    items.push(textElement('p', 'hint', translate('calHolidaysMissing', missing.join(translate('holidayListSeparator')))));
  } else if (upcoming.length === 0) {
    items.push(hintParagraph('calReminderEmpty'));
  }
  list.replaceChildren(...items);
}

function renderHolidayLabel() {
  setText(byId('dateHolidayVersion'), translate(hasOverrides() ? 'dateHolidayVersionCustom' : 'dateHolidayVersionBuiltin'));
}

function moveMonth(delta) {
  if (stepMonth(state, delta)) renderView();
}

/** Binds the calendar view; called once, on the view's first visit. */
export function initCalendar() {
  byId('calendarPrev')?.addEventListener('click', () => moveMonth(-1));
  byId('calendarNext')?.addEventListener('click', () => moveMonth(1));
  byId('calendarToday')?.addEventListener('click', () => showDay(todayParts()));
  document.addEventListener('localechange', () => {
    renderView();
    renderReminders();
  });
  document.addEventListener('holidaychange', () => {
    renderView();
    renderReminders();
    renderHolidayLabel();
  });
  showDay(todayParts());
  renderReminders();
}
