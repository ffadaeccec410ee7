// The page's holiday store in Chromium: what it reads from local storage at load,
// what it writes back, the "holidaychange" event, and storage that is broken or refuses.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const OVERRIDES = 'tallyfold-holiday-overrides';
const TABLE = 'tallyfold-holiday-data';

const app = useApp();

const openPage = (t, storage) => app.open(t, { storage });

// Runs `body(holidays)` in the page with the store module, after starting a tally of
// the "holidaychange" events in window.holidayEvents. `body` is sent as source text,
// so it may use only its argument and the page's globals.
function inStore(page, body) {
  return page.evaluate(`(async () => {
    const holidays = await import('/assets/calendar/holidays/holidays.js');
    if (!window.holidayEvents) {
      window.holidayEvents = [];
      document.addEventListener('holidaychange', (event) => {
        window.holidayEvents.push({ custom: event instanceof CustomEvent, detail: event.detail });
      });
    }
    return (${body})(holidays);
  })()`);
}

test('the store reads the stored overrides when it is loaded', async (t) => {
  const page = await openPage(t, { [OVERRIDES]: '{"rest":["2026-06-16"],"work":["2026-10-01"]}' });
  const seen = await inStore(page, (holidays) => ({
    rest: holidays.getOverride('2026-06-16'),
    work: holidays.getOverride('2026-10-01'),
    info: holidays.getHolidayInfo(2026, 6, 16),
    tuesday: holidays.isWorkday(new Date(2026, 5, 16)),
    nationalDay: holidays.isWorkday(new Date(2026, 9, 1)),
    source: holidays.getHolidaySource(),
    state: holidays.getStoredOverridesState(),
  }));
  assert.deepEqual(seen, {
    rest: 'rest', work: 'work', info: { name: null, isWork: false, custom: true },
    tuesday: false, nationalDay: true, source: 'custom', state: 'read',
  });
});

test('setOverride writes both sets to storage and sends the event before it returns', async (t) => {
  const page = await openPage(t);
  const seen = await inStore(page, async (holidays) => {
    const first = holidays.setOverride('2026-06-16', 'rest');
    const eventsAfterFirst = window.holidayEvents.length;
    const second = holidays.setOverride('2026-06-20', 'work');
    return { first, second, eventsAfterFirst, events: window.holidayEvents,
             stored: localStorage.getItem('tallyfold-holiday-overrides'), saturday: holidays.isWorkday(new Date(2026, 5, 20)) };
  });
  assert.deepEqual(seen.first, { ok: true });
  assert.deepEqual(seen.second, { ok: true });
  assert.equal(seen.eventsAfterFirst, 1);
  assert.deepEqual(seen.events, [{ custom: true, detail: null }, { custom: true, detail: null }]);
  assert.equal(seen.stored, '{"rest":["2026-06-16"],"work":["2026-06-20"]}');
  assert.equal(seen.saturday, true);
});

test('setOverride refuses a text that is no date, and clearing still sends the event', async (t) => {
  const page = await openPage(t, { [OVERRIDES]: '{"rest":["2026-06-15"],"work":[]}' });
  const seen = await inStore(page, async (holidays) => {
    const refused = holidays.setOverride('2026-13-01', 'rest');
    const eventsAfterRefusal = window.holidayEvents.length;
    const storedAfterRefusal = localStorage.getItem('tallyfold-holiday-overrides');
    const cleared = holidays.setOverride('2026-06-15');
    return { refused, eventsAfterRefusal, storedAfterRefusal, cleared, events: window.holidayEvents.length,
             stored: localStorage.getItem('tallyfold-holiday-overrides'), has: holidays.hasOverrides() };
  });
  assert.deepEqual(seen.refused, { ok: false, error: 'invalidDate' });
  assert.equal(seen.eventsAfterRefusal, 0);
  assert.equal(seen.storedAfterRefusal, '{"rest":["2026-06-15"],"work":[]}');
  assert.deepEqual(seen.cleared, { ok: true });
  assert.equal(seen.events, 1);
  assert.equal(seen.stored, '{"rest":[],"work":[]}');
  assert.equal(seen.has, false);
});

test('a save that storage refuses keeps the change for the run but sends no event', async (t) => {
  const page = await openPage(t);
  const seen = await inStore(page, async (holidays) => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    const result = holidays.setOverride('2026-06-16', 'rest');
    return { result, events: window.holidayEvents.length, override: holidays.getOverride('2026-06-16'),
             workday: holidays.isWorkday(new Date(2026, 5, 16)), stored: localStorage.getItem('tallyfold-holiday-overrides') };
  });
  assert.deepEqual(seen, {
    result: { ok: false, error: 'saveFailed' }, events: 0, override: 'rest', workday: false, stored: null,
  });
});

test('resetOverrides removes both stored keys and puts the built-in table back at once', async (t) => {
  const page = await openPage(t, {
    [OVERRIDES]: '{"rest":["2026-06-16"],"work":[]}',
    [TABLE]: '2026061611+00',
  });
  const seen = await inStore(page, async (holidays) => {
    const before = { info: holidays.getHolidayInfo(2026, 6, 16), newYear: holidays.getHolidayInfo(2026, 1, 1) };
    const result = holidays.resetOverrides();
    return { before, result, events: window.holidayEvents.length, source: holidays.getHolidaySource(),
             overrides: localStorage.getItem('tallyfold-holiday-overrides'), table: localStorage.getItem('tallyfold-holiday-data'),
             after: holidays.getHolidayInfo(2026, 6, 16), newYearAfter: holidays.getHolidayInfo(2026, 1, 1) };
  });
  assert.deepEqual(seen.before, { info: { name: null, isWork: false, custom: true }, newYear: null });
  assert.deepEqual(seen.result, { ok: true });
  assert.equal(seen.events, 1);
  assert.equal(seen.source, 'builtin');
  assert.equal(seen.overrides, null);
  assert.equal(seen.table, null);
  // A replacement table left in force would keep imported days after the user restored the default.
  assert.equal(seen.after, null);
  assert.deepEqual(seen.newYearAfter, { name: '元旦', isWork: false, custom: false });

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  const afterRestart = await inStore(page, (holidays) => holidays.getHolidayInfo(2026, 1, 1));
  assert.deepEqual(afterRestart, { name: '元旦', isWork: false, custom: false });
});

test('broken stored overrides count as none and are kept in storage until the next change', async (t) => {
  const page = await openPage(t, { [OVERRIDES]: '{"rest":["2026-06-16"', [TABLE]: 'not a table' });
  const seen = await inStore(page, (holidays) => ({
    state: holidays.getStoredOverridesState(), has: holidays.hasOverrides(),
    workday: holidays.isWorkday(new Date(2026, 5, 16)), newYear: holidays.getHolidayInfo(2026, 1, 4),
    stored: localStorage.getItem('tallyfold-holiday-overrides') }));
  assert.deepEqual(seen, {
    state: 'unreadable', has: false, workday: true,
    newYear: { name: '元旦', isWork: true, custom: false }, stored: '{"rest":["2026-06-16"',
  });
  assert.deepEqual(page.errors, []);
});

test('stored members of the wrong kind are left out and the rest is used', async (t) => {
  const page = await openPage(t, { [OVERRIDES]: '{"rest":"2026-06-16","work":[5,"2026-06-20",null]}' });
  const seen = await inStore(page, (holidays) => ({
    state: holidays.getStoredOverridesState(), rest: holidays.getOverride('2026-06-16'),
    saturday: holidays.isWorkday(new Date(2026, 5, 20)) }));
  assert.deepEqual(seen, { state: 'partlyRead', rest: null, saturday: true });
});

test('storage that refuses all access loads no overrides and reports every save as failed', async (t) => {
  const page = await openPage(t, { [OVERRIDES]: '{"rest":["2026-06-16"],"work":[]}' });
  const seen = await inStore(page, async (holidays) => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
    const fresh = await import('/assets/calendar/holidays/holidays.js?denied');
    return { has: fresh.hasOverrides(), state: fresh.getStoredOverridesState(),
             saved: fresh.setOverride('2026-06-17', 'rest'), reset: fresh.resetOverrides(),
             events: window.holidayEvents.length };
  });
  assert.deepEqual(seen, {
    has: false, state: 'absent', saved: { ok: false, error: 'saveFailed' }, reset: { ok: true }, events: 1,
  });
});

test('a replacement table of whole records takes the place of the built-in one at load', async (t) => {
  const page = await openPage(t, { [TABLE]: '2026061611+00' + '2026062001+00' });
  const seen = await inStore(page, (holidays) => ({
    sixteenth: holidays.getHolidayInfo(2026, 6, 16), newYear: holidays.getHolidayInfo(2026, 1, 1),
    source: holidays.getHolidaySource(), saturday: holidays.isWorkday(new Date(2026, 5, 20)) }));
  assert.deepEqual(seen, {
    sixteenth: { name: '春节', isWork: false, custom: false }, newYear: null, source: 'builtin', saturday: true,
  });
});

test('getUpcomingHolidays lists from the clock\'s today unless one is given', async (t) => {
  const page = await app.open(t, { today: '2025-12-01T10:30:00' });
  const seen = await inStore(page, (holidays) => ({
    today: holidays.todayParts(),
    fromClock: holidays.getUpcomingHolidays(2),
    given: holidays.getUpcomingHolidays(1, { year: 2025, month: 1, day: 30 }),
    none: holidays.getUpcomingHolidays(5, { year: 2026, month: 10, day: 7 }),
    zero: holidays.getUpcomingHolidays('x'),
    fiveByDefault: holidays.getUpcomingHolidays().length }));
  assert.deepEqual(seen.today, { year: 2025, month: 12, day: 1 });
  assert.deepEqual(seen.fromClock, [
    { name: '元旦', daysUntil: 31, duration: 3, startYmd: '2026-01-01' },
    { name: '春节', daysUntil: 76, duration: 9, startYmd: '2026-02-15' },
  ]);
  assert.deepEqual(seen.given, [{ name: '春节', daysUntil: 1, duration: 5, startYmd: '2025-01-31' }]);
  assert.deepEqual(seen.none, []);
  assert.deepEqual(seen.zero, []);
  assert.equal(seen.fiveByDefault, 5);
});

test('getHolidayDays describes a whole month grid in one call', async (t) => {
  const page = await openPage(t, { [OVERRIDES]: '{"rest":["2026-02-10"],"work":[]}' });
  const days = await inStore(page, (holidays) => holidays.getHolidayDays(2026, 1, 25, 42));
  assert.equal(days.length, 42);
  assert.deepEqual(days[0], { ymd: '2026-01-25', weekday: 0, holiday: null, override: null, isWorkday: false });
  const byYmd = Object.fromEntries(days.map((day) => [day.ymd, day]));
  assert.deepEqual(byYmd['2026-02-10'],
    { ymd: '2026-02-10', weekday: 2, holiday: { name: null, isWork: false, custom: true }, override: 'rest', isWorkday: false });
  assert.deepEqual(byYmd['2026-02-14'].holiday, { name: '春节', isWork: true, custom: false });
  assert.equal(byYmd['2026-02-14'].isWorkday, true);
  assert.equal(days.at(-1).ymd, '2026-03-07');
});

test('the date functions read and write date keys', async (t) => {
  const page = await openPage(t);
  const seen = await inStore(page, (holidays) => ({
    key: holidays.formatYmd(2026, 1, 4), shortYear: holidays.formatYmd(100, 1, 1),
    parsed: holidays.parseYmd(' 2026/6.1 '), bad: holidays.parseYmd('2026-02-29'), absent: holidays.parseYmd(),
    years: holidays.builtinHolidayYears }));
  assert.deepEqual(seen, {
    key: '2026-01-04', shortYear: '100-01-01', parsed: { year: 2026, month: 6, day: 1 }, bad: null, absent: null,
    years: '2001–2026',
  });
});
