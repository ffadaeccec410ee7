// The month grid shared by the calendar, the date picker and the holiday settings:
// what a day shows (DayMeta), one month of day buttons, the month title and the
// weekday header. Every date and name comes from the engine and the holiday store.
import { engine } from '/assets/shell/engine.js';
import { getLocale, textElement, translate } from '/assets/shell/helpers.js';
import { formatYmd, getHolidayDays, getHolidayInfo, todayParts } from '/assets/calendar/holidays/holidays.js';

const englishWeekdays = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const chineseWeekdays = ['日', '一', '二', '三', '四', '五', '六'];

// UTC, so the month of the first day never shifts with the machine's time zone.
const englishMonthName = new Intl.DateTimeFormat('en', { month: 'long', timeZone: 'UTC' });

/** Seven labels from Sunday in the current language: "Sun" … "Sat" or "日" … "六". */
export function getWeekdayLabels() {
  return [...(getLocale() === 'en' ? englishWeekdays : chineseWeekdays)];
}

/** formatMonthTitle(2026, 6) → "June 2026" in English, "2026年6月" in Chinese; "" for no such month. */
export function formatMonthTitle(year, month) {
  const chinese = engine.solarMonthTitle(year, month);
  if (chinese === null) return '';
  if (getLocale() !== 'en') return chinese;
  // setUTCFullYear keeps years below 100 as they are, where Date.UTC would add 1900.
  const firstDay = new Date(0);
  firstDay.setUTCFullYear(year, month - 1, 1);
  return `${englishMonthName.format(firstDay)} ${year}`;
}

/**
 * DayMeta of an engine day record (engine.solarDayInfo or a cell of engine.monthCells):
 * { year, month, day, ymd, solarLabel, lunarShort, lunarFull, weekName, holiday, isWeekend, term, festival }.
 * `holidayDay` is the day's entry of getHolidayDays when the caller fetched a whole month.
 */
export function buildDayMeta(solarDay, holidayDay) {
  const { year, month, day } = solarDay;
  return {
    year,
    month,
    day,
    ymd: holidayDay ? holidayDay.ymd : formatYmd(year, month, day),
    solarLabel: solarDay.solarLabel,
    lunarShort: solarDay.lunarShort ?? '',
    lunarFull: solarDay.lunarFull ?? '',
    weekName: solarDay.weekName,
    holiday: (holidayDay ? holidayDay.holiday : getHolidayInfo(year, month, day)) ?? null,
    isWeekend: solarDay.isWeekend,
    term: solarDay.term ?? null,
    festival: solarDay.festival ?? null,
  };
}

function cellClasses(meta, inMonth, todayYmd, selectedYmd) {
  const classes = ['tf-cal-cell'];
  if (!inMonth) classes.push('is-other-month');
  if (meta.ymd === todayYmd) classes.push('is-today');
  if (meta.ymd === selectedYmd) classes.push('is-selected');
  if (meta.holiday) classes.push(meta.holiday.isWork ? 'is-adjust-work' : 'is-holiday');
  else if (meta.isWeekend) classes.push('is-weekend');
  return classes.join(' ');
}

function dayButton(cell, meta, classes, onDaySelect) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = classes;
  button.setAttribute('data-ymd', meta.ymd);
  button.append(textElement('span', 'tf-cal-day', String(meta.day)), textElement('span', 'tf-cal-lunar', meta.lunarShort));
  if (meta.holiday) {
    button.append(textElement('span', 'tf-cal-badge', translate(meta.holiday.isWork ? 'calBadgeWork' : 'calBadgeRest')));
  }
  if (onDaySelect) button.addEventListener('click', () => onDaySelect(meta, cell));
  return button;
}

// A place in the first row of January 1 or the last of December 9999: no day exists there.
function emptyCell() {
  const element = document.createElement('span');
  element.className = 'tf-cal-cell is-empty';
  element.setAttribute('aria-hidden', 'true');
  return element;
}

// The holiday entries of the month's existing days, in cell order, fetched in one call.
function holidayDaysOf(cells) {
  const first = cells.findIndex((cell) => cell !== null);
  if (first < 0) return [];
  const count = cells.filter((cell) => cell !== null).length;
  const { year, month, day } = cells[first];
  return [...new Array(first).fill(null), ...getHolidayDays(year, month, day, count)];
}

/**
 * Fills `container` with one month of day buttons, rows from Sunday:
 * renderMonthGrid(grid, { year: 2026, month: 6, selectedYmd: '2026-06-12', onDaySelect(meta, solarDay) {} }).
 * Gives the number of rows drawn, 0 for a month outside the years 1–9999.
 */
export function renderMonthGrid(container, { year, month, selectedYmd = null, onDaySelect = null } = {}) {
  if (!container) return 0;
  const today = todayParts();
  const todayYmd = formatYmd(today.year, today.month, today.day);
  const grid = engine.monthCells(year, month);
  const cells = grid ? grid.cells : [];
  const holidayDays = holidayDaysOf(cells);
  const fragment = document.createDocumentFragment();
  cells.forEach((cell, index) => {
    if (cell === null) {
      fragment.append(emptyCell());
      return;
    }
    const meta = buildDayMeta(cell, holidayDays[index]);
    fragment.append(dayButton(cell, meta, cellClasses(meta, cell.inMonth, todayYmd, selectedYmd), onDaySelect));
  });
  container.replaceChildren(fragment);
  return grid ? grid.weekCount : 0;
}
