// Importing a published holiday notice through the page's store: preview without
// change, apply stored and in force at once with one "holidaychange", the years a
// table covers, a save that fails, and Restore default taking the import out at once.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { useApp } from '../../../tests/page/harness.mjs';

const TABLE = 'tallyfold-holiday-data';
const fixture = (name) => readFile(new URL(`./fixtures/${name}`, import.meta.url), 'utf8');

const app = useApp();
let notice2027;
let malformed;
before(async () => {
  notice2027 = await fixture('notice-2027.txt');
  malformed = await fixture('notice-2027-malformed.txt');
});

const openPage = (t, storage) => app.open(t, { storage });

// Runs `body(holidays, arg)` in the page after starting a tally of "holidaychange"
// events in window.holidayEvents; `body` goes as source text.
function inStore(page, body, arg) {
  return page.evaluate(`(async () => {
    const holidays = await import('/assets/calendar/holidays/holidays.js');
    if (window.holidayEvents === undefined) {
      window.holidayEvents = 0;
      document.addEventListener('holidaychange', () => { window.holidayEvents += 1; });
    }
    return (${body})(holidays, ${JSON.stringify(arg)});
  })()`);
}

const lookAt = (holidays) => ({
  springFestival: holidays.getHolidayInfo(2027, 2, 6),
  workedSunday: holidays.isWorkday(new Date(2027, 0, 31)),
  imported: holidays.importedHolidayYears(),
  uncovered: holidays.uncoveredHolidayYears('2026-12-01', '2028-01-31'),
  stored: localStorage.getItem('tallyfold-holiday-data')?.length ?? null,
  events: window.holidayEvents,
});

test('previewHolidayNotice lists the days and changes nothing', async (t) => {
  const page = await openPage(t);
  const seen = await inStore(page, (holidays, text) => {
    const preview = holidays.previewHolidayNotice(text, '');
    return { preview, after: { springFestival: holidays.getHolidayInfo(2027, 2, 6), events: window.holidayEvents,
                               stored: localStorage.getItem('tallyfold-holiday-data') } };
  }, notice2027);
  const { preview } = seen;
  assert.equal(preview.ok, true);
  assert.equal(preview.year, 2027);
  assert.equal(preview.yearFromTitle, true);
  assert.equal(preview.replacesYear, false);
  assert.equal(preview.storedText, undefined);
  assert.equal(preview.days.length, 35);
  assert.deepEqual(preview.days.find((day) => day.ymd === '2027-01-31'),
    { ymd: '2027-01-31', weekday: 0, isWork: true, name: '春节', warnings: [] });
  assert.deepEqual(preview.days.find((day) => day.ymd === '2027-01-02').warnings, ['restOnWeekend']);
  assert.deepEqual(seen.after, { springFestival: null, events: 0, stored: null });
});

test('applyHolidayNotice stores the merged table, puts it in force at once and survives a restart', async (t) => {
  const page = await openPage(t);
  const before = await inStore(page, lookAt);
  assert.deepEqual(before.uncovered, ['2027–2028']);
  const seen = await inStore(page, (holidays, text) => {
    const result = holidays.applyHolidayNotice(text, '');
    return { result, source: holidays.getHolidaySource() };
  }, notice2027);
  assert.deepEqual(seen, { result: { ok: true, year: 2027 }, source: 'builtin' });
  const after = await inStore(page, lookAt);
  assert.deepEqual(after, {
    springFestival: { name: '春节', isWork: false, custom: false }, workedSunday: true,
    imported: ['2027'], uncovered: ['2028'], stored: (883 + 35) * 13, events: 1,
  });

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  const restarted = await inStore(page, lookAt);
  assert.deepEqual({ ...restarted, events: undefined }, { ...after, events: undefined });
});

test('resetOverrides takes an imported year out at once, with the stored table', async (t) => {
  const page = await openPage(t);
  await inStore(page, (holidays, text) => holidays.applyHolidayNotice(text, ''), notice2027);
  const seen = await inStore(page, (holidays) => {
    holidays.resetOverrides();
    return {
      springFestival: holidays.getHolidayInfo(2027, 2, 6), newYear2026: holidays.getHolidayInfo(2026, 1, 1),
      imported: holidays.importedHolidayYears(), stored: localStorage.getItem('tallyfold-holiday-data'),
      events: window.holidayEvents,
    };
  });
  assert.deepEqual(seen, {
    springFestival: null, newYear2026: { name: '元旦', isWork: false, custom: false }, imported: [], stored: null, events: 2,
  });
});

test('a notice with unreadable lines names them and changes nothing', async (t) => {
  const page = await openPage(t);
  const seen = await inStore(page, (holidays, text) => ({
    result: holidays.applyHolidayNotice(text, '2030'),
    noYear: holidays.applyHolidayNotice('一、元旦：1月1日放假。', ' '),
    noLines: holidays.previewHolidayNotice('garbage', '2027'),
    springFestival: holidays.getHolidayInfo(2027, 2, 6), events: window.holidayEvents,
    stored: localStorage.getItem('tallyfold-holiday-data'),
  }), malformed);
  assert.equal(seen.result.ok, false);
  assert.equal(seen.result.error, 'lines');
  assert.deepEqual(seen.result.lines.map(({ line, reason }) => [line, reason]),
    [[5, 'unreadable'], [6, 'invalidDate'], [8, 'unknownHoliday'], [9, 'unreadable']]);
  assert.equal(seen.result.lines[3].text, '六、这一行是乱码 ##@@!! <b>x</b>');
  assert.deepEqual(seen.noYear, { ok: false, error: 'noYear', lines: [] });
  assert.deepEqual(seen.noLines, { ok: false, error: 'noHolidays', lines: [] });
  assert.deepEqual([seen.springFestival, seen.events, seen.stored], [null, 0, null]);
});

test('a save that fails leaves the table in force and storage as they were, with no event', async (t) => {
  const page = await openPage(t);
  const seen = await inStore(page, (holidays, text) => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    return { result: holidays.applyHolidayNotice(text, ''), springFestival: holidays.getHolidayInfo(2027, 2, 6),
             imported: holidays.importedHolidayYears(), events: window.holidayEvents };
  }, notice2027);
  assert.deepEqual(seen, { result: { ok: false, error: 'saveFailed' }, springFestival: null, imported: [], events: 0 });
});

test('a covered year is replaced as a whole', async (t) => {
  const page = await openPage(t);
  const seen = await inStore(page, (holidays) => {
    const text = '关于2026年部分节假日安排的通知\n一、元旦：1月1日（周四）放假，共1天。';
    const preview = holidays.previewHolidayNotice(text, '');
    const result = holidays.applyHolidayNotice(text, '');
    return { replaces: preview.replacesYear, warnings: preview.days[0].warnings, result,
             second: holidays.getHolidayInfo(2026, 1, 2), springFestival: holidays.getHolidayInfo(2026, 2, 17),
             imported: holidays.importedHolidayYears() };
  });
  assert.deepEqual(seen, {
    replaces: true, warnings: ['hasRecord'], result: { ok: true, year: 2026 }, second: null, springFestival: null,
    imported: ['2026'],
  });
});
