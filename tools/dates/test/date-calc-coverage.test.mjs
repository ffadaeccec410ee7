// The date calculator's line about years no holiday table covers: shown under a result
// that reaches into such a year, gone when a notice brings the year in, hidden on failure.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const openDateCalc = (t, options) => app.open(t, { ...options, view: 'date-calc' });

const coverage = (page, id) => page.$eval(`#${id}`, (line) => (line.hidden ? null : line.textContent));

async function diff(page, start, end) {
  await page.fill('#dateDiffStart', start);
  await page.fill('#dateDiffEnd', end);
  await page.click('#dateDiffCalc');
}

test('a difference reaching into uncovered years says which, in runs', async (t) => {
  const page = await openDateCalc(t);
  const cases = [
    ['2026-01-01', '2026-12-31', null],  // 2026 is covered, though its table ends on 10 October
    ['2026-12-01', '2027-02-28', '节假日数据未覆盖 2027 年，按普通周末计算'],
    ['2030-01-01', '2000-06-01', '节假日数据未覆盖 2000、2027–2030 年，按普通周末计算'],
    ['2027-01-01', 'nonsense', null],
  ];
  for (const [start, end, expected] of cases) {
    await diff(page, start, end);
    assert.equal(await coverage(page, 'dateDiffCoverage'), expected, `${start} ${end}`);
  }
});

test('a due date past the table warns, in English too, until a notice covers the year', async (t) => {
  const page = await openDateCalc(t);
  await page.click('[data-date-tab="due"]');
  await page.fill('#dateDueStart', '2026-12-20');
  await page.fill('#dateDueDays', '30');
  await page.click('[data-due-mode="work"]');
  await page.click('#dateDueCalc');
  assert.equal(await coverage(page, 'dateDueCoverage'), '节假日数据未覆盖 2027 年，按普通周末计算');
  await page.selectOption('#localeSelect', 'en');
  await page.click('#dateDueCalc');
  assert.equal(await coverage(page, 'dateDueCoverage'), 'No holiday data for 2027: only weekends count as days off');

  await page.evaluate(async () => {
    const holidays = await import('/assets/calendar/holidays/holidays.js');
    holidays.applyHolidayNotice('一、元旦：1月1日（周五）至3日（周日）放假，共3天。', '2027');
  });
  await page.click('#dateDueCalc');
  assert.equal(await coverage(page, 'dateDueCoverage'), null);
  await page.fill('#dateDueDays', 'x');
  await page.click('#dateDueCalc');
  assert.equal(await coverage(page, 'dateDueCoverage'), null);
});
