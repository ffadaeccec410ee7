// The holiday store of the page: the engine's store loaded from local storage once,
// the user's overrides written back on every change, and "holidaychange" sent after
// each. Every answer comes from the engine; this module only reaches storage.
import { engine } from '../../shell/engine.js';

const overridesKey = 'tallyfold-holiday-overrides';
const tableKey = 'tallyfold-holiday-data';

// Storage that is missing or refuses access reads as nothing stored.
function readStored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

// The replacement table is read before the overrides.
const storedTable = readStored(tableKey);
const storedOverrides = readStored(overridesKey);

/** The engine's store, for the date engine module; views use the functions below. */
export const holidayStore = new engine.HolidayStore(storedTable, storedOverrides);

/** The built-in table's years, "2001–2026". */
export const builtinHolidayYears = engine.builtinHolidayYears();

// Whole numbers for the engine's int arguments: NaN is 0, and nothing wraps around.
const whole = (value) => Math.max(-2147483648, Math.min(2147483647, Math.trunc(Number(value)) || 0));

function announceChange() {
  document.dispatchEvent(new CustomEvent('holidaychange'));
}

/** Today's local date from the system clock: todayParts() → { year: 2026, month: 6, day: 12 }. */
export function todayParts() {
  const now = new Date();
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

/** formatYmd(2026, 1, 4) → "2026-01-04". */
export function formatYmd(year, month, day) {
  return engine.formatYmd(whole(year), whole(month), whole(day));
}

/** parseYmd("2026/6/1") → { year: 2026, month: 6, day: 1 }; no such date → null. */
export function parseYmd(text) {
  return engine.parseYmd(text);
}

/** isWorkday(new Date(2026, 0, 4)) → true: overrides decide, then the table, then the weekday. */
export function isWorkday(date) {
  return holidayStore.isWorkday(whole(date.getFullYear()), whole(date.getMonth() + 1), whole(date.getDate()));
}

/** getHolidayInfo(2026, 1, 4) → { name: "元旦", isWork: true, custom: false }, or null. */
export function getHolidayInfo(year, month, day) {
  return holidayStore.getHolidayInfo(whole(year), whole(month), whole(day));
}

/** getOverride("2026-06-16") → "rest", "work" or null. */
export function getOverride(ymd) {
  return holidayStore.getOverride(ymd);
}

/**
 * setOverride("2026-06-16", "rest") marks a day; "work" marks it a workday, any other
 * mode clears it. → { ok: true }, or { ok: false, error: "invalidDate" | "saveFailed" }.
 * A change that cannot be saved stays in force for this run but sends no event.
 */
export function setOverride(ymd, mode) {
  const change = holidayStore.setOverride(ymd, mode);
  if (!change.ok) return { ok: false, error: change.error };
  try {
    localStorage.setItem(overridesKey, change.storedText);
  } catch {
    return { ok: false, error: 'saveFailed' };
  }
  announceChange();
  return { ok: true };
}

function removeStored(key) {
  try {
    localStorage.removeItem(key);
  } catch {
    // A storage that refuses removal still leaves the change in force for this run.
  }
}

/** Drops every user mark, in memory and in storage; the holiday table stays as it is. */
export function clearOverrides() {
  holidayStore.resetOverrides();
  removeStored(overridesKey);
  announceChange();
  return { ok: true };
}

/** Puts the built-in table back in force at once and forgets the stored imported one; marks stay. */
export function removeImportedHolidays() {
  engine.restoreBuiltinHolidayTable(holidayStore);
  removeStored(tableKey);
  announceChange();
  return { ok: true };
}

/**
 * Drops every override and the stored replacement table, and puts the built-in table
 * back in force at once, so no imported day outlives the reset.
 */
export function resetOverrides() {
  holidayStore.resetOverrides();
  engine.restoreBuiltinHolidayTable(holidayStore);
  removeStored(overridesKey);
  removeStored(tableKey);
  announceChange();
  return { ok: true };
}

/** How many days carry a user mark. */
export function overrideCount() {
  return engine.holidayMarkCount(holidayStore);
}

export function hasOverrides() {
  return holidayStore.hasOverrides();
}

/** "custom" when the user has overrides, else "builtin". */
export function getHolidaySource() {
  return holidayStore.getHolidaySource();
}

/**
 * How the stored overrides were read at load: "absent", "read", "partlyRead" (some
 * members or elements were left out) or "unreadable" (not a JSON object). Whatever was
 * left out is lost at the next change, so a view may warn first.
 */
export function getStoredOverridesState() {
  return holidayStore.storedOverridesState();
}

/**
 * The coming holidays: getUpcomingHolidays(5) → [{ name, daysUntil, duration, startYmd }].
 * `today` ({ year, month, day }) defaults to the system clock's date.
 */
export function getUpcomingHolidays(count = 5, today = todayParts()) {
  const limit = Math.min(Math.max(whole(count), 0), 1000);
  return holidayStore.getUpcomingHolidays(limit, whole(today.year), whole(today.month), whole(today.day));
}

/**
 * What `count` days from the given one are, in one call:
 * getHolidayDays(2026, 2, 1, 1) → [{ ymd, weekday, holiday, override, isWorkday }],
 * `weekday` 0 for Sunday, `holiday` as getHolidayInfo gives it.
 */
export function getHolidayDays(year, month, day, count) {
  return holidayStore.getHolidayDays(whole(year), whole(month), whole(day), whole(count));
}

/**
 * A month grid in one call: getMonthGrid(2026, 6) → { weekCount, cells }, the cells of
 * engine.monthCells each with the `ymd`, `holiday` and `override` of the day it names;
 * null for a month outside the years 1–9999.
 */
export function getMonthGrid(year, month) {
  return holidayStore.monthGrid(year, month);
}

/**
 * What a pasted notice would bring in, without changing anything:
 * previewHolidayNotice(text, "2027") → { ok: true, year, yearFromTitle, replacesYear,
 * days: [{ ymd, weekday, isWork, name, warnings }], lineWarnings: [{ line, text, code,
 * ymd, weekday, writtenWeekday }] } with `warnings` among "restOnWeekend",
 * "workOnWeekday", "hasRecord" and `code` "weekdayMismatch" (a day written with a
 * weekday not its own: `ymd` the first such day of the line); or { ok: false, error:
 * "emptyText" | "noYear" | "yearUnreadable" | "yearOutOfRange" | "noHolidays" | "lines",
 * lines: [{ line, text, reason }] }. The title's year wins over `yearField`.
 */
export function previewHolidayNotice(text, yearField) {
  const prepared = engine.prepareHolidayImport(holidayStore, text, yearField);
  if (!prepared.ok) return prepared;
  const { storedText, ...preview } = prepared;
  return preview;
}

/**
 * Merges the notice's year into the table in force, replacing that year as a whole,
 * stores the table and puts it in force at once; then sends "holidaychange".
 * → { ok: true, year }, a failure as previewHolidayNotice gives it, or
 * { ok: false, error: "saveFailed" } with nothing changed, in storage or in memory.
 */
export function applyHolidayNotice(text, yearField) {
  const prepared = engine.prepareHolidayImport(holidayStore, text, yearField);
  if (!prepared.ok) return prepared;
  try {
    localStorage.setItem(tableKey, prepared.storedText);
  } catch {
    return { ok: false, error: 'saveFailed' };
  }
  engine.replaceHolidayTable(holidayStore, prepared.storedText);
  announceChange();
  return { ok: true, year: prepared.year };
}

/** The years the table in force holds beyond the built-in ones, as runs: ["2027"], or []. */
export function importedHolidayYears() {
  return engine.importedHolidayYears(holidayStore);
}

/**
 * Whether a year's arrangement is missing from the table in force, for a year one could
 * exist for (2001 to 9998): holidayYearMissing(2027) → true with the built-in table,
 * holidayYearMissing(1990) → false.
 */
export function holidayYearMissing(year) {
  return engine.holidayYearMissing(holidayStore, whole(year));
}

/**
 * Of today's year and the next, the years no holiday table covers, as runs: on
 * 12 June 2026 with the built-in table ["2027"]; [] when both are covered.
 */
export function uncoveredHolidayYearsAhead(today = todayParts()) {
  return engine.uncoveredHolidayYearsAhead(holidayStore, whole(today.year), whole(today.month), whole(today.day));
}

/**
 * The years between two date keys that no holiday table covers, as runs:
 * uncoveredHolidayYears("2026-12-01", "2028-01-31") → ["2027–2028"]; [] when all are covered.
 */
export function uncoveredHolidayYears(fromYmd, toYmd) {
  return engine.uncoveredHolidayYears(holidayStore, fromYmd, toYmd);
}
