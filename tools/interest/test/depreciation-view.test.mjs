// The straight-line depreciation view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';
import {
  assertCopiesNothing, bodyRows, chartText, clipboardText, fillFields, isHidden, metaRows, openTool, shownError,
  switchLanguage, toastTexts,
} from './view-page.mjs';

const app = useApp();

const open = (t) => openTool(app, t, 'depreciation');

async function calculate(page, cost, salvage, years, { method = null, startMonth = '' } = {}) {
  if (method) await page.click(`#view-depreciation [data-depr-method="${method}"]`);
  await fillFields(page, { deprCost: cost, deprSalvage: salvage, deprYears: years, deprStartMonth: startMonth });
  await page.click('#deprCalc');
}

/** The shown table headers of a table. */
const headers = (page, tableId) => page.$$eval(`#${tableId} th`, (cells) => cells.filter((cell) => !cell.hidden)
  .map((cell) => cell.textContent));

const view = async (page) => ({
  summary: await metaRows(page, 'deprResultRows'),
  rows: await bodyRows(page, 'deprScheduleTable'),
  scheduleShown: !(await isHidden(page, 'deprScheduleCard')),
  error: await shownError(page, 'deprError'),
});

test('five years of months, the last one taking the remainder', async (t) => {
  const page = await open(t);
  await calculate(page, '120000', '5000', '5');
  const { summary, rows, scheduleShown, error } = await view(page);
  assert.deepEqual(summary, [
    ['资产原值', '120000.00'], ['预计残值', '5000.00'], ['使用年限（年）', '5'],
    ['应计折旧总额', '115000.00'], ['年折旧额', '23000.00*'], ['月折旧额', '1916.67*'],
  ]);
  assert.equal(rows.length, 60);
  assert.deepEqual(rows[0], ['1', '1', '1', '1916.67', '1916.67', '118083.33']);
  assert.deepEqual(rows[11], ['12', '1', '12', '1916.67', '23000.04', '96999.96']);
  assert.deepEqual(rows[12], ['13', '2', '1', '1916.67', '24916.71', '95083.29']);
  assert.deepEqual(rows[58], ['59', '5', '11', '1916.67', '113083.53', '6916.47']);
  assert.deepEqual(rows[59], ['60', '5', '12', '1916.47', '115000.00', '5000.00']);
  assert.deepEqual({ scheduleShown, error }, { scheduleShown: true, error: null });
});

test('a salvage ending in % is that share of the cost, and says so', async (t) => {
  const page = await open(t);
  await calculate(page, '120000', '5%', '5');
  assert.deepEqual((await metaRows(page, 'deprResultRows')).slice(1, 4),
    [['预计残值', '6000.00（原值的 5%）'], ['使用年限（年）', '5'], ['应计折旧总额', '114000.00']]);
  await switchLanguage(page, 'en');
  assert.deepEqual((await metaRows(page, 'deprResultRows'))[1], ['Salvage value', '6000.00 (5% of cost)']);
  await calculate(page, '120000', '5000', '5');
  assert.deepEqual((await metaRows(page, 'deprResultRows'))[1], ['Salvage value', '5000.00']);
});

test('each failure shows its message, only the first one', async (t) => {
  const page = await open(t);
  // One input for each of the engine's codes, an empty field and markup; which inputs it
  // refuses, and which failure comes first, is its own test's table.
  const cases = [
    [['120000', '-1', '5'], '请输入有效残值'],
    [['120000', '120000', '5'], '残值不能大于或等于原值'],
    [['0', '', '5'], '请输入有效金额'],
    [['<b>120000</b>', '', '5'], '请输入有效金额'],
    [['120000', '', ''], '请输入有效使用年限'],
  ];
  for (const [fields, message] of cases) {
    await calculate(page, '120000', '5000', '5');
    await calculate(page, ...fields);
    assert.deepEqual(await view(page), { summary: [], rows: [], scheduleShown: false, error: message }, fields.join('|'));
    await assertCopiesNothing(assert, page, 'deprCopy');
  }
  await calculate(page, '120000', '', '5年');
  assert.equal((await view(page)).rows.length, 60);
});

test('Copy copies the monthly and annual amounts in the current language', async (t) => {
  const page = await open(t);
  await assertCopiesNothing(assert, page, 'deprCopy');
  await calculate(page, '120000', '5000', '5');
  await page.click('#deprCopy');
  assert.equal(await clipboardText(page), '月折旧：1916.67，年折旧：23000.00');
  await switchLanguage(page, 'en');
  await page.click('#deprCopy');
  assert.equal(await clipboardText(page), 'Monthly: 1916.67, annual: 23000.00');
  assert.deepEqual(await toastTexts(page), ['暂无结果', '已复制到剪贴板', 'Copied to clipboard']);
});

test('Clear empties the fields, the result and the schedule', async (t) => {
  const page = await open(t);
  await calculate(page, '120000', '5000', '5');
  await page.click('#deprClear');
  assert.deepEqual(await view(page), { summary: [], rows: [], scheduleShown: false, error: null });
  assert.deepEqual(await page.evaluate(() => ['deprCost', 'deprSalvage', 'deprYears']
    .map((id) => document.getElementById(id).value)), ['', '', '']);
  await assertCopiesNothing(assert, page, 'deprCopy');
});

test('a language switch redraws the held result', async (t) => {
  const page = await open(t);
  await calculate(page, '120000', '5000', '5');
  await switchLanguage(page, 'en');
  const shown = await view(page);
  assert.deepEqual(shown.summary, [
    ['Asset cost', '120000.00'], ['Salvage value', '5000.00'], ['Useful life (years)', '5'],
    ['Depreciable amount', '115000.00'], ['Annual depreciation', '23000.00*'], ['Monthly depreciation', '1916.67*'],
  ]);
  assert.equal(shown.rows.length, 60);

  await calculate(page, '120000', '5000', '0');
  await switchLanguage(page, 'zh');
  assert.equal(await shownError(page, 'deprError'), '请输入有效使用年限');
});

test('each method gives its yearly rows above the months, and a line of the book value', async (t) => {
  const page = await open(t);
  // Cost 10000, salvage 1000, 5 years. Double-declining: 40 % of the book value for three
  // years, then the rest above the salvage in two halves. Sum-of-years'-digits: 5/15,
  // 4/15, … of 9000.
  const cases = [
    ['straightLine', '直线法', null, [1800, 1800, 1800, 1800, 1800], ['150.00', '8200.00']],
    ['doubleDeclining', '双倍余额递减法', ['4000.00', '333.33'], [4000, 2400, 1440, 580, 580], ['333.37', '6000.00']],
    ['sumOfYearsDigits', '年数总和法', ['3000.00', '250.00'], [3000, 2400, 1800, 1200, 600], ['250.00', '7000.00']],
  ];
  for (const [method, name, first, amounts, december] of cases) {
    await calculate(page, '10000', '1000', '5', { method });
    const summary = await metaRows(page, 'deprResultRows');
    if (first) {
      assert.deepEqual(summary[0], ['折旧方法', name], method);
      assert.deepEqual(summary.slice(-2), [['首年折旧额', `${first[0]}*`], ['首月折旧额', `${first[1]}*`]], method);
    } else {
      assert.equal(summary.length, 6, 'straight line keeps its six rows');
    }
    let accumulated = 0;
    const expected = amounts.map((amount, index) => {
      accumulated += amount;
      return [String(index + 1), amount.toFixed(2), accumulated.toFixed(2), (10000 - accumulated).toFixed(2)];
    });
    assert.deepEqual(await bodyRows(page, 'deprYearsTable'), expected, method);
    const months = await bodyRows(page, 'deprScheduleTable');
    assert.equal(months.length, 60);
    assert.deepEqual([months[11][3], months[11][5]], december, method);
    assert.deepEqual(months[59].slice(4), ['9000.00', '1000.00'], method);

    const [title, description] = await chartText(page, 'deprBookChart');
    assert.equal(title, '账面净值走势');
    assert.equal(description, [`${name}：账面净值由 10000.00 降至 1000.00，共 5 年`, '原值：10000.00',
      ...expected.map(([year, , , book]) => `第${year}年末：${book}`)].join('；'), method);
  }
  assert.deepEqual(await headers(page, 'deprYearsTable'), ['年度', '折旧额', '累计折旧', '账面净值']);
});

test('a start month puts calendar months in both tables and in the chart', async (t) => {
  const page = await open(t);
  assert.equal(await page.textContent('#deprStartMonthHint'), '当月增加、次月计提：3 月增加的资产从 4 月开始计提，填 2026-04');
  await calculate(page, '2400', '', '2', { method: 'sumOfYearsDigits', startMonth: '2026年11月' });
  assert.deepEqual((await metaRows(page, 'deprResultRows')).slice(0, 5), [
    ['折旧方法', '年数总和法'], ['资产原值', '2400.00'], ['预计残值', '0.00'], ['使用年限（年）', '2'], ['开始计提月份', '2026-11'],
  ]);
  assert.deepEqual(await headers(page, 'deprYearsTable'), ['年度', '月份', '折旧额', '累计折旧', '账面净值']);
  assert.deepEqual(await bodyRows(page, 'deprYearsTable'), [
    ['1', '2026-11 – 2027-10', '1600.00', '1600.00', '800.00'],
    ['2', '2027-11 – 2028-10', '800.00', '2400.00', '0.00'],
  ]);
  assert.deepEqual(await headers(page, 'deprScheduleTable'), ['期数', '年', '月份', '折旧额', '累计折旧', '账面净值']);
  const months = await bodyRows(page, 'deprScheduleTable');
  assert.deepEqual(months.slice(1, 3).map((row) => row.slice(0, 4)), [['2', '1', '2026-12', '133.33'], ['3', '1', '2027-01', '133.33']]);
  assert.deepEqual(months[23].slice(0, 3), ['24', '2', '2028-10']);
  assert.match((await chartText(page, 'deprBookChart'))[1], /；第1年末（2026-11 – 2027-10）：800\.00；第2年末（2027-11 – 2028-10）：0\.00$/);

  // Without the month the tables are counted in years of use again.
  await calculate(page, '2400', '', '2');
  assert.deepEqual(await headers(page, 'deprScheduleTable'), ['期数', '年', '月', '折旧额', '累计折旧', '账面净值']);
  assert.equal((await bodyRows(page, 'deprScheduleTable'))[13][2], '2');

  // Which months the engine refuses is its own test's table.
  await calculate(page, '2400', '', '2', { startMonth: '2026-13' });
  assert.equal(await shownError(page, 'deprError'), '请输入有效月份，如 2026-04');
  assert.deepEqual([await isHidden(page, 'deprYearsCard'), await chartText(page, 'deprBookChart')], [true, null]);
});

test('Copy tables gives the yearly table, a blank line and the monthly table', async (t) => {
  const page = await open(t);
  await assertCopiesNothing(assert, page, 'deprCopyTables');
  await calculate(page, '1200', '', '1', { method: 'doubleDeclining', startMonth: '2026-11' });
  await page.click('#deprCopyTables');
  const months = ['2026-11', '2026-12', '2027-01', '2027-02', '2027-03', '2027-04', '2027-05', '2027-06', '2027-07',
    '2027-08', '2027-09', '2027-10'];
  assert.equal(await clipboardText(page), [
    '年度\t月份\t折旧额\t累计折旧\t账面净值',
    '1\t2026-11 – 2027-10\t1200.00\t1200.00\t0.00',
    '',
    '期数\t年\t月份\t折旧额\t累计折旧\t账面净值',
    ...months.map((month, index) => `${index + 1}\t1\t${month}\t100.00\t${(100 * (index + 1)).toFixed(2)}\t${(1100 - 100 * index).toFixed(2)}`),
  ].join('\n'));
  await page.click('#deprCopy');
  assert.equal(await clipboardText(page), '首月折旧：100.00，首年折旧：1200.00');
});

test('a language switch rewords the chart and the method from the held result', async (t) => {
  const page = await open(t);
  await calculate(page, '10000', '1000', '5', { method: 'doubleDeclining' });
  await switchLanguage(page, 'en');
  assert.deepEqual(await chartText(page, 'deprBookChart'), ['Book value over time', [
    'Double-declining balance: book value falls from 10000.00 to 1000.00 over 5 years', 'Cost: 10000.00',
    'End of year 1: 6000.00', 'End of year 2: 3600.00', 'End of year 3: 2160.00', 'End of year 4: 1580.00',
    'End of year 5: 1000.00'].join('; ')]);
  assert.deepEqual((await metaRows(page, 'deprResultRows'))[0], ['Depreciation method', 'Double-declining balance']);
  await page.click('#deprCopy');
  assert.equal(await clipboardText(page), 'First month: 333.33, first year: 4000.00');
  await page.click('#deprClear');
  assert.deepEqual([await isHidden(page, 'deprChartCard'), await chartText(page, 'deprBookChart')], [true, null]);
});
