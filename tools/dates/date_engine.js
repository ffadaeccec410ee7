// The date engine for the page's views: reading dates, day differences, workday
// counts and due dates over the holiday store, and cheque dates. Results are plain
// objects: { ok: true, ...fields } or { ok: false, error: "invalidDate" | "invalidDays" }.
import { engine } from '../../shell/engine.js';
import { holidayStore } from '../../calendar/holidays/holidays.js';

/**
 * parseDateText("2026年6月12日") → { year: 2026, month: 6, day: 12, date }, `date` being
 * that day at local midnight; an unreadable text → null.
 */
export function parseDateText(text) {
  const parsed = engine.parseDateText(text);
  if (!parsed) return null;
  const { year, month, day } = parsed;
  return { year, month, day, date: new Date(year, month - 1, day) };
}

/** dayDiff("2026-06-12", "2026-06-11") → { ok: true, start, end, diff: -1, inclusive: 2 }. */
export function dayDiff(start, end) {
  return engine.dayDiff(start, end);
}

/** countWorkdays(start, end) → { ok: true, workdays }: after the earlier date up to the later. */
export function countWorkdays(start, end) {
  return holidayStore.countWorkdays(start, end);
}

/** → { ok: true, start, end, naturalDays, inclusiveDays, workdays }. */
export function dateDiffSummary(start, end) {
  return holidayStore.dateDiffSummary(start, end);
}

/**
 * dueDate("2026-09-30", "1", "work") → { ok: true, start, days: 1, mode: "work", due: "2026-10-08" };
 * any mode but "work" counts calendar days. A due date past 9999-12-31 is "invalidDays".
 */
export function dueDate(start, days, mode = 'natural') {
  const result = holidayStore.dueDate(start, days, mode);
  if (result.ok) result.mode = mode;
  return result;
}

/** chequeDateText("2026-06-12") → { ok: true, text: "贰零贰陆年陆月壹拾贰日" }. */
export function chequeDateText(dateText) {
  return engine.chequeDateText(dateText);
}
