// The month grid shared by the calendar, the date picker and the holiday settings:
// what a day shows (DayMeta), one month of day buttons, the month title and the
// weekday header. Every date and name comes from the engine and the holiday store.
import { engine } from '/assets/shell/engine.js';
import { getLocale, setText, textElement, translate } from '/assets/shell/helpers.js';
import { formatYmd, getHolidayInfo, getMonthGrid, todayParts } from '/assets/calendar/holidays/holidays.js';
import { CHINESE_WEEKDAYS, ENGLISH_WEEKDAYS, lunarCellText } from './day-text.js';

// UTC, so the month of the first day never shifts with the machine's time zone.
const englishMonthName = new Intl.DateTimeFormat('en', { month: 'long', timeZone: 'UTC' });

/** Seven labels from Sunday in the current language: "Sun" … "Sat" or "日" … "六". */
export function getWeekdayLabels() {
  return [...(getLocale() === 'en' ? ENGLISH_WEEKDAYS : CHINESE_WEEKDAYS)];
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
 * Draws what sits above a month grid: the title, the weekday labels and the pager, whose
 * buttons stop at January of year 1 and December 9999, the months the engine builds.
 * Each part ({ title, weekdays, prev, next }) may be left out.
 */
export function renderMonthHeading({ title, weekdays, prev, next }, year, month) {
  setText(title, formatMonthTitle(year, month));
  weekdays?.replaceChildren(...getWeekdayLabels().map((label) => textElement('span', '', label)));
  if (prev) prev.disabled = engine.solarMonthNext(year, month, -1) === null;
  if (next) next.disabled = engine.solarMonthNext(year, month, 1) === null;
}

/** Moves `state` ({ year, month }) `delta` months on; false, and no move, past the months the engine builds. */
export function stepMonth(state, delta) {
  const target = engine.solarMonthNext(state.year, state.month, delta);
  if (!target) return false;
  state.year = target.year;
  state.month = target.month;
  return true;
}

/**
 * DayMeta of an engine day record (engine.solarDayInfo, or a cell of getMonthGrid, which
 * carries its own `ymd` and `holiday`):
 * { year, month, day, ymd, solarLabel, lunarShort, lunarFull, weekName, holiday, isWeekend, term, festival }.
 */
export function buildDayMeta(solarDay) {
  const { year, month, day } = solarDay;
  const hasHoliday = Object.hasOwn(solarDay, 'holiday');
  return {
    year,
    month,
    day,
    ymd: solarDay.ymd ?? formatYmd(year, month, day),
    solarLabel: solarDay.solarLabel,
    lunarShort: solarDay.lunarShort ?? '',
    lunarFull: solarDay.lunarFull ?? '',
    weekName: solarDay.weekName,
    holiday: (hasHoliday ? solarDay.holiday : getHolidayInfo(year, month, day)) ?? null,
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

// The keys that move a grid's focus: [engine move, count].
const focusMoves = Object.freeze({
  ArrowLeft: ['day', -1],
  ArrowRight: ['day', 1],
  ArrowUp: ['week', -1],
  ArrowDown: ['week', 1],
  PageUp: ['month', -1],
  PageDown: ['month', 1],
  Home: ['weekStart', 0],
  End: ['weekEnd', 0],
});

const cellOf = (container, ymd) => container.querySelector(`[data-ymd="${ymd}"]`);

// A redraw replaces the cells: the focus goes to the new cell of the same day.
function refocus(container, ymd) {
  const cell = cellOf(container, ymd);
  if (!cell) return;
  for (const other of container.querySelectorAll('[data-ymd]')) other.tabIndex = other === cell ? 0 : -1;
  cell.focus();
}

// Moves the focus to the day a key names, showing that day's month first when it lies
// in another month than the one drawn (onNavigate redraws the grid).
function moveFocus(container, meta, key, grid) {
  const [move, count] = focusMoves[key];
  const target = engine.solarDayStep(meta.year, meta.month, meta.day, move, count);
  if (!target) return;
  const ymd = formatYmd(target.year, target.month, target.day);
  if ((target.year !== grid.year || target.month !== grid.month) && grid.onNavigate) grid.onNavigate(target);
  refocus(container, ymd);
}

function dayButton(container, cell, meta, classes, grid) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = classes;
  button.tabIndex = -1;
  button.setAttribute('data-ymd', meta.ymd);
  button.append(textElement('span', 'tf-cal-day', String(meta.day)), textElement('span', 'tf-cal-lunar', lunarCellText(cell)));
  if (meta.holiday) {
    button.append(textElement('span', 'tf-cal-badge', translate(meta.holiday.isWork ? 'calBadgeWork' : 'calBadgeRest')));
  }
  if (grid.onDaySelect) button.addEventListener('click', () => grid.onDaySelect(meta, cell));
  button.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (Object.hasOwn(focusMoves, event.key) && !event.shiftKey) {
      event.preventDefault();
      moveFocus(container, meta, event.key, grid);
    } else if (event.key === 'Enter' && grid.onDayEnter) {
      event.preventDefault();
      grid.onDayEnter(meta, cell);
    }
  });
  return button;
}

// A place in the first row of January 1 or the last of December 9999: no day exists there.
function emptyCell() {
  const element = document.createElement('span');
  element.className = 'tf-cal-cell is-empty';
  element.setAttribute('aria-hidden', 'true');
  return element;
}

// The one cell Tab reaches: the day that had the focus, else the selection, today or
// the month's first day, whichever the grid shows first.
function tabStopOf(container, ymds) {
  for (const ymd of ymds) {
    const cell = ymd ? cellOf(container, ymd) : null;
    if (cell) return cell;
  }
  return container.querySelector('[data-ymd]:not(.is-other-month)');
}

/**
 * Fills `container` with one month of day buttons, rows from Sunday:
 * renderMonthGrid(grid, { year: 2026, month: 6, selectedYmd: '2026-06-12', onDaySelect(meta, solarDay) {} }).
 * The keyboard moves between days (arrows a day or a week, Page Up/Down a month, Home/End
 * the week's ends); a move into another month calls `onNavigate({ year, month, day })`,
 * which shows that month. `onDayEnter(meta, solarDay)`, when given, is what Enter on a
 * day does instead of a click. A grid that had the focus keeps it on the same day
 * across redraws.
 * Gives the number of rows drawn, 0 for a month outside the years 1–9999.
 */
export function renderMonthGrid(container, {
  year, month, selectedYmd = null, onDaySelect = null, onNavigate = null, onDayEnter = null,
} = {}) {
  if (!container) return 0;
  const today = todayParts();
  const todayYmd = formatYmd(today.year, today.month, today.day);
  const focusedYmd = container.contains(document.activeElement) ? document.activeElement.dataset.ymd : null;
  const grid = getMonthGrid(year, month);
  const cells = grid ? grid.cells : [];
  const options = { year, month, onDaySelect, onNavigate, onDayEnter };
  const fragment = document.createDocumentFragment();
  for (const cell of cells) {
    if (cell === null) {
      fragment.append(emptyCell());
      continue;
    }
    const meta = buildDayMeta(cell);
    fragment.append(dayButton(container, cell, meta, cellClasses(meta, cell.inMonth, todayYmd, selectedYmd), options));
  }
  container.replaceChildren(fragment);
  const stop = tabStopOf(container, [focusedYmd, selectedYmd, todayYmd]);
  if (stop) stop.tabIndex = 0;
  if (stop && focusedYmd && stop.dataset.ymd === focusedYmd) stop.focus();
  return grid ? grid.weekCount : 0;
}

/** Moves the focus to the grid's one Tab stop: the selected day, today or the month's first day. */
export function focusMonthGrid(container) {
  container?.querySelector('[data-ymd][tabindex="0"]')?.focus();
}
