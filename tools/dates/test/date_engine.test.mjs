// The date engine as the page's views call it, in Chromium: plain result objects,
// workdays that follow the holiday store's overrides at the moment of the call.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();
let page;
before(async () => { page = await app.open(); });

// Runs `body(dates, holidays)` in the page; it is sent as source text.
function inPage(body) {
  return page.evaluate(`(async () => {
    const dates = await import('/assets/tools/dates/date_engine.js');
    const holidays = await import('/assets/calendar/holidays/holidays.js');
    return (${body})(dates, holidays);
  })()`);
}

test('parseDateText gives the fields and the day as a local date', async () => {
  const seen = await inPage((dates) => {
    const parsed = dates.parseDateText(' 2026年6月12日 ');
    return {
      fields: [parsed.year, parsed.month, parsed.day],
      local: [parsed.date.getFullYear(), parsed.date.getMonth(), parsed.date.getDate(), parsed.date.getHours()],
      early: dates.parseDateText('0100-01-01').date.getFullYear(),
      rejected: [dates.parseDateText('2026-02-29'), dates.parseDateText(undefined), dates.parseDateText(20260612)],
    };
  });
  assert.deepEqual(seen, { fields: [2026, 6, 12], local: [2026, 5, 12, 0], early: 100, rejected: [null, null, null] });
});

test('dayDiff and dateDiffSummary keep the order given and sign the difference', async () => {
  const seen = await inPage((dates) => ({
    diff: dates.dayDiff('2026-06-12', '2026-06-11'),
    summary: dates.dateDiffSummary('2026-09-30', '2026-10-10'),
    bad: dates.dateDiffSummary('2026-09-30', 'soon'),
  }));
  assert.deepEqual(seen.diff, { ok: true, start: '2026-06-12', end: '2026-06-11', diff: -1, inclusive: 2 });
  assert.deepEqual(seen.summary,
    { ok: true, start: '2026-09-30', end: '2026-10-10', naturalDays: 10, inclusiveDays: 11, workdays: 3 });
  assert.deepEqual(seen.bad, { ok: false, error: 'invalidDate' });
});

test('dueDate counts workdays with the overrides as they stand at the call', async () => {
  const seen = await inPage((dates, holidays) => {
    const before = dates.dueDate('2026-06-12', '1', 'work').due;
    holidays.setOverride('2026-06-15', 'rest');
    const after = dates.dueDate('2026-06-12', '1', 'work').due;
    const count = dates.countWorkdays('2026-06-12', '2026-06-19').workdays;
    holidays.resetOverrides();
    return { before, after, count };
  });
  assert.deepEqual(seen, { before: '2026-06-15', after: '2026-06-16', count: 3 });
});

test('dueDate gives back the mode as passed and reports unreadable or too large counts', async () => {
  const seen = await inPage((dates) => ({
    natural: dates.dueDate('2026-01-31', '1天'),
    odd: dates.dueDate('2026-01-31', '1', null),
    tooFar: dates.dueDate('9999-12-30', '2'),
    negative: dates.dueDate('2026-01-31', '-1'),
    badBoth: dates.dueDate('2026-02-30', 'x', 'work'),
    largest: dates.dueDate('0100-01-01', dates.countWorkdays('0100-01-01', '9999-12-31').workdays, 'work'),
  }));
  assert.deepEqual(seen.natural, { ok: true, start: '2026-01-31', days: 1, mode: 'natural', due: '2026-02-01' });
  assert.deepEqual(seen.odd, { ok: true, start: '2026-01-31', days: 1, mode: null, due: '2026-02-01' });
  assert.deepEqual(seen.tooFar, { ok: false, error: 'invalidDays' });
  assert.deepEqual(seen.negative, { ok: false, error: 'invalidDays' });
  assert.deepEqual(seen.badBoth, { ok: false, error: 'invalidDate' });
  assert.equal(seen.largest.due, '9999-12-31');
});

test('chequeDateText writes the cheque date or fails with invalidDate', async () => {
  const seen = await inPage((dates) => [dates.chequeDateText('2026-06-12'), dates.chequeDateText('')]);
  assert.deepEqual(seen, [{ ok: true, text: '贰零贰陆年陆月壹拾贰日' }, { ok: false, error: 'invalidDate' }]);
});
