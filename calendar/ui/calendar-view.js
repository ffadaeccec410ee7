// The calendar view: a browsable month grid, the selected day's details and the
// coming public holidays, redrawn on every move, language change and holiday change.
import { engine } from '/assets/shell/engine.js';
import { fillMetaRows, setText, textElement, translate } from '/assets/shell/helpers.js';
import {
  formatYmd, getUpcomingHolidays, hasOverrides, parseYmd, todayParts,
} from '/assets/calendar/holidays/holidays.js';
import { buildDayMeta, formatMonthTitle, getWeekdayLabels, renderMonthGrid } from './month-grid.js';

const byId = (id) => document.getElementById(id);

// The selected day is kept as numbers too: the key of a year below 1000 is not
// four digits long, so it would not parse back.
const state = { year: 0, month: 0, selected: null, selectedYmd: '' };

function hintParagraph(key) {
  return textElement('p', 'hint', translate(key));
}

function holidayText(holiday) {
  const name = holiday.custom
    ? translate(holiday.isWork ? 'calCustomWorkday' : 'calCustomRest')
    : holiday.name;
  return `${name} · ${translate(holiday.isWork ? 'calBadgeWork' : 'calBadgeRest')}`;
}

function detailRows(meta) {
  const rows = [
    { label: translate('calSolar'), value: meta.solarLabel, valueClass: 'tallyfold-highlight' },
    { label: translate('calLunar'), value: meta.lunarFull },
    { label: translate('calWeekday'), value: meta.weekName },
  ];
  if (meta.holiday) rows.push({ label: translate('calHoliday'), value: holidayText(meta.holiday) });
  if (meta.term) rows.push({ label: translate('calTerm'), value: meta.term });
  if (meta.festival) rows.push({ label: translate('calFestival'), value: meta.festival });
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
  fillMetaRows(list, detailRows(buildDayMeta(solarDay)));
  body.replaceChildren(list);
}

// Navigation stops at January of year 1 and December 9999, the months the engine can build.
function renderNavigation() {
  const prev = byId('calendarPrev');
  const next = byId('calendarNext');
  if (prev) prev.disabled = engine.solarMonthNext(state.year, state.month, -1) === null;
  if (next) next.disabled = engine.solarMonthNext(state.year, state.month, 1) === null;
}

function renderView() {
  const grid = byId('calendarGrid');
  const title = byId('calendarTitle');
  const weekdays = byId('calendarWeekdays');
  if (!grid || !title || !weekdays) return;
  setText(title, formatMonthTitle(state.year, state.month));
  weekdays.replaceChildren(...getWeekdayLabels().map((label) => textElement('span', '', label)));
  renderMonthGrid(grid, {
    year: state.year,
    month: state.month,
    selectedYmd: state.selectedYmd,
    onDaySelect: (meta) => {
      select(meta);
      renderView();
    },
  });
  renderNavigation();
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
  const days = entry.daysUntil <= 0 ? translate('calReminderSoon') : translate('calReminderDays', entry.daysUntil);
  button.append(
    textElement('span', 'cal-reminder-name', entry.name),
    textElement('span', 'cal-reminder-days', days),
    textElement('span', 'cal-reminder-duration', translate('calReminderOff', entry.duration)),
  );
  button.addEventListener('click', () => {
    const parts = parseYmd(entry.startYmd);
    if (parts) showDay(parts);
  });
  return button;
}

function renderReminders() {
  const list = byId('calendarReminderList');
  if (!list) return;
  const upcoming = getUpcomingHolidays(5, todayParts());
  list.replaceChildren(...(upcoming.length === 0 ? [hintParagraph('calReminderEmpty')] : upcoming.map(reminderButton)));
}

function renderHolidayLabel() {
  setText(byId('dateHolidayVersion'), translate(hasOverrides() ? 'dateHolidayVersionCustom' : 'dateHolidayVersionBuiltin'));
}

function moveMonth(delta) {
  const target = engine.solarMonthNext(state.year, state.month, delta);
  if (!target) return;
  state.year = target.year;
  state.month = target.month;
  renderView();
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
