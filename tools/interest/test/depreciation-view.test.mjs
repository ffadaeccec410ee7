// The straight-line depreciation view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';
import {
  assertCopiesNothing, bodyRows, clipboardText, fillFields, isHidden, metaRows, openTool, shownError,
  switchLanguage, toastTexts,
} from './view-page.mjs';

const app = useApp();

const open = (t) => openTool(app, t, 'depreciation');

async function calculate(page, cost, salvage, years) {
  await fillFields(page, { deprCost: cost, deprSalvage: salvage, deprYears: years });
  await page.click('#deprCalc');
}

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

test('no salvage ends at a book value of 0.00; a rounded-up month never overshoots', async (t) => {
  const page = await open(t);
  await calculate(page, '100', '', '1');
  const { summary, rows } = await view(page);
  assert.equal(summary[5][1], '8.33*');
  assert.deepEqual(rows[11], ['12', '1', '12', '8.37', '100.00', '0.00']);

  // 0.02 a month would pass the cost after 500 of 600 months.
  await calculate(page, '10', '', '50');
  const long = (await view(page)).rows;
  assert.equal(long.length, 600);
  assert.ok(long.every(([, , , amount, , book]) => !amount.startsWith('-') && !book.startsWith('-')));
  assert.deepEqual(long[599].slice(4), ['10.00', '0.00']);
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
  const cases = [
    [['120000', '  ', '5'], '请输入有效残值'],
    [['120000', '-1', '5'], '请输入有效残值'],
    [['120000', '120000', '5'], '残值不能大于或等于原值'],
    [['120000', '130000', 'abc'], '残值不能大于或等于原值'],
    [['0', '', '5'], '请输入有效金额'],
    [['-5', '', '5'], '请输入有效金额'],
    [['120000', '', '0'], '请输入有效使用年限'],
    [['120000', '', ''], '请输入有效使用年限'],
    [['120000', '', 'abc'], '请输入有效使用年限'],
    [['120000', '', '101'], '请输入有效使用年限'],
    [['120000', '', '2.5'], '请输入有效使用年限'],
    [['120000', '', '5个月'], '请输入有效使用年限'],
    [['120000', '-5%', '5'], '请输入有效残值'],
    [['120000', '100%', '5'], '残值不能大于或等于原值'],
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
