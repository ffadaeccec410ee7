// The calendar as the page's engine module gives it: plain records, null for what
// cannot be built, and the same days as the native engine at the events that lie
// closest to midnight.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { loadEngine } from '../../../tests/page/harness.mjs';

let engine;
before(async () => { engine = await loadEngine(); });

test('solarDayInfo gives the record of a day', () => {
  assert.deepEqual(engine.solarDayInfo(2026, 6, 12), {
    year: 2026, month: 6, day: 12, solarLabel: '2026年6月12日', weekIndex: 5, weekName: '五', isWeekend: false,
    lunarYear: 2026, lunarMonth: 4, lunarDay: 27, isLeap: false, lunarShort: '廿七', lunarFull: '农历丙午年四月廿七',
    term: null, festival: null,
  });
  const leap = engine.solarDayInfo(2025, 7, 25);
  assert.equal(leap.lunarMonth, -6);
  assert.equal(leap.isLeap, true);
  assert.equal(leap.lunarFull, '农历乙巳年闰六月初一');
  assert.equal(engine.solarDayInfo(2026, 4, 5).term, '清明');
  assert.equal(engine.solarDayInfo(2026, 4, 6).term, null);
  assert.equal(engine.solarDayInfo(2026, 10, 1).festival, '国庆节');
  assert.equal(engine.solarDayInfo(2026, 2, 1).isWeekend, true);
});

test('solarDayInfo is null for what is not a day of the calendar', () => {
  for (const [y, m, d] of [[2026, 2, 29], [1582, 10, 10], [0, 1, 1], [10000, 1, 1], [2026, 1.5, 1], [NaN, 1, 1]]) {
    assert.equal(engine.solarDayInfo(y, m, d), null, `${y}-${m}-${d}`);
  }
});

test('validateSolarDay gives the code of the reason, or null', () => {
  assert.equal(engine.validateSolarDay(2026, 2, 28), null);
  assert.equal(engine.validateSolarDay(1900, 2, 29), 'invalidSolarDay');
  assert.equal(engine.validateSolarDay(2026, 13, 1), 'invalidSolarMonth');
  assert.equal(engine.validateSolarDay(2026, 1.5, 1), 'invalidSolarMonth');
});

test('monthCells gives the rows of a month from Sunday', () => {
  const february = engine.monthCells(2026, 2);
  assert.equal(february.weekCount, 4);
  assert.equal(february.cells.length, 28);
  assert.ok(february.cells.every((cell) => cell.inMonth));

  const may = engine.monthCells(2026, 5);
  assert.equal(may.weekCount, 6);
  assert.equal(may.cells.length, 42);
  assert.equal(may.cells[0].solarLabel, '2026年4月26日');
  assert.equal(may.cells[0].inMonth, false);
  assert.equal(may.cells[6].solarLabel, '2026年5月2日');
  assert.equal(may.cells[6].inMonth, true);

  const gap = engine.monthCells(1582, 10);
  assert.deepEqual(gap.cells.slice(0, 7).map((cell) => cell.day), [30, 1, 2, 3, 4, 15, 16]);
});

test('monthCells leaves null the days outside the years 1 to 9999', () => {
  const first = engine.monthCells(1, 1);
  assert.deepEqual(first.cells.slice(0, 7).map((cell) => cell && cell.solarLabel), [null, null, null, null, null, null, '1年1月1日']);
  const last = engine.monthCells(9999, 12);
  assert.equal(last.cells.at(-1), null);
  assert.equal(engine.monthCells(2026, 13), null);
  assert.equal(engine.monthCells(10000, 1), null);
});

test('lunar months and years step through leap months', () => {
  const leap = engine.lunarMonthInfo(2025, -6);
  assert.equal(leap.fullName, '农历乙巳年闰六月');
  assert.equal(leap.indexInYear, 6);
  assert.equal(leap.dayCount, 29);
  assert.equal(leap.firstDay.solarLabel, '2025年7月25日');
  assert.equal(engine.lunarMonthInfo(2026, -6), null);
  assert.equal(engine.lunarMonthNext(2025, 6, 1).fullName, '农历乙巳年闰六月');
  assert.equal(engine.lunarMonthNext(2025, 6, 8).fullName, '农历丙午年正月');
  assert.equal(engine.lunarMonthNext(9999, 12, 1), null);
  assert.deepEqual(engine.lunarYearInfo(2025).months, [1, 2, 3, 4, 5, 6, -6, 7, 8, 9, 10, 11, 12]);
  assert.equal(engine.lunarYearInfo(2026).name, '农历丙午年');
  assert.equal(engine.lunarYearInfo(-2), null);
});

// The events of 1960-2100 closest to midnight (seconds away in the reference
// ephemeris), where a last-bit difference of the page's arithmetic would show.
test('solarDayInfo puts the events nearest midnight on the native engine\'s days', () => {
  const terms = [[1979, 1, 20, '大寒'], [2084, 3, 19, '春分'], [2021, 12, 21, '冬至'], [2008, 5, 21, '小满'], [2051, 3, 20, '春分']];
  for (const [y, m, d, name] of terms) assert.equal(engine.solarDayInfo(y, m, d).term, name, `${y}-${m}-${d}`);
  for (const [y, m, d] of [[2097, 8, 7], [2057, 9, 29]]) assert.equal(engine.solarDayInfo(y, m, d).lunarDay, 1, `${y}-${m}-${d}`);
});
