// The interest view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';
import {
  assertCopiesNothing, clipboardText, fillFields, isHidden, metaRows, openTool, shownError, switchLanguage,
  toastTexts,
} from './view-page.mjs';

const app = useApp();

const open = (t) => openTool(app, t, 'interest');

async function calculate(page, { principal = '100000', rate = '5', basis = '365', days = '90', range } = {}) {
  await fillFields(page, { interestPrincipal: principal, interestRate: rate });
  await page.selectOption('#interestBasis', basis);
  if (range) {
    await page.click('[data-int-days-mode="range"]');
    await fillFields(page, { interestStart: range[0], interestEnd: range[1] });
  } else {
    await page.click('[data-int-days-mode="manual"]');
    await fillFields(page, { interestDays: days });
  }
  await page.click('#interestCalc');
  return { rows: await metaRows(page, 'interestResultRows'), error: await shownError(page, 'interestError') };
}

const resultOf = (principal, rate, days, basis, interest, total) => ({
  rows: [
    ['本金', principal], ['年利率', rate], ['计息天数', days], ['计息基数', basis],
    ['利息', `${interest}*`], ['本息合计', total],
  ],
  error: null,
});

test('the six result rows for typed days and for a date range', async (t) => {
  const page = await open(t);
  const cases = [
    [{}, resultOf('100000.00', '5%', '90 天', '365', '1232.88', '101232.88')],
    [{ range: ['2026-06-12', '2026-09-12'] }, resultOf('100000.00', '5%', '92 天', '365', '1260.27', '101260.27')],
    [{ range: ['2026-06-12', '2026-09-12'], basis: '360' }, resultOf('100000.00', '5%', '92 天', '360', '1277.78', '101277.78')],
    [{ range: ['2026-09-12', '2026-06-12'] }, resultOf('100000.00', '5%', '92 天', '365', '1260.27', '101260.27')],
    [{ rate: '5％' }, resultOf('100000.00', '5%', '90 天', '365', '1232.88', '101232.88')],
    [{ rate: '0.05' }, resultOf('100000.00', '5%', '90 天', '365', '1232.88', '101232.88')],
    [{ rate: '1', days: '365' }, resultOf('100000.00', '100%', '365 天', '365', '100000.00', '200000.00')],
    [{ rate: '1%', days: '365' }, resultOf('100000.00', '1%', '365 天', '365', '1000.00', '101000.00')],
    [{ rate: '0' }, resultOf('100000.00', '0%', '90 天', '365', '0.00', '100000.00')],
    [{ principal: '(1,000)' }, resultOf('-1000.00', '5%', '90 天', '365', '-12.33', '-1012.33')],
    [{ days: '' }, resultOf('100000.00', '5%', '0 天', '365', '0.00', '100000.00')],
    [{ days: '90.5' }, resultOf('100000.00', '5%', '90.5 天', '365', '1239.73', '101239.73')],
    [{ days: '1e2' }, resultOf('100000.00', '5%', '100 天', '365', '1369.86', '101369.86')],
  ];
  for (const [input, expected] of cases) {
    assert.deepEqual(await calculate(page, input), expected, JSON.stringify(input));
  }
});

test('a bare rate of 1 or less says it was read as a fraction, and how to type a percentage', async (t) => {
  const page = await open(t);
  const note = () => page.$eval('#interestRateNote', (line) => (line.hidden ? null : line.textContent));
  const cases = [
    ['0.95', '0.95 按 95% 计算；如指 0.95%，请输入 0.95%'],
    ['0.035', '0.035 按 3.5% 计算；如指 0.035%，请输入 0.035%'],
    ['1', '1 按 100% 计算；如指 1%，请输入 1%'],
    ['0.95%', null],
    ['5', null],
    ['0', null],
  ];
  for (const [rate, expected] of cases) {
    await calculate(page, { rate });
    assert.equal(await note(), expected, rate);
  }
  await calculate(page, { rate: '0.95' });
  await switchLanguage(page, 'en');
  assert.equal(await note(), '0.95 was read as 95%; for 0.95% type 0.95%');
  // A failure takes the note away with the result.
  await calculate(page, { rate: '0.95', principal: 'abc' });
  assert.equal(await note(), null);
});

test('each failure shows its message and empties the result', async (t) => {
  const page = await open(t);
  // One input for each of the engine's codes, and markup; which inputs it refuses is its
  // own test's table.
  const cases = [
    [{ principal: 'abc' }, '请输入有效金额'],
    [{ principal: '<b>1</b>' }, '请输入有效金额'],
    [{ rate: '-5' }, '请输入有效利率'],
    [{ days: '90天' }, '请输入有效天数'],
    [{ range: ['2026-06-12', '2026-13-40'] }, '请输入有效日期，如 2026-06-12'],
  ];
  for (const [input, message] of cases) {
    await calculate(page);
    assert.deepEqual(await calculate(page, input), { rows: [], error: message }, JSON.stringify(input));
  }
  assert.equal((await calculate(page)).error, null);
});

test('the day tabs switch the day fields without computing', async (t) => {
  const page = await open(t);
  const state = () => page.evaluate(() => ({
    active: [...document.querySelectorAll('[data-int-days-mode].active')].map((button) => button.dataset.intDaysMode),
    manualHidden: document.getElementById('interestDaysManual').hidden,
    rangeHidden: document.getElementById('interestDaysRange').hidden,
    rows: document.querySelectorAll('#interestResultRows .meta-row').length,
  }));
  assert.deepEqual(await state(), { active: ['manual'], manualHidden: false, rangeHidden: true, rows: 0 });
  assert.equal(await page.$$eval('#interestDaysRange [data-date-picker]', (fields) => fields.length), 2);

  await fillFields(page, { interestPrincipal: '100', interestRate: '5', interestDays: '30' });
  await page.click('[data-int-days-mode="range"]');
  assert.deepEqual(await state(), { active: ['range'], manualHidden: true, rangeHidden: false, rows: 0 });
  await page.click('#interestCalc');
  await page.click('[data-int-days-mode="manual"]');
  assert.deepEqual(await state(), { active: ['manual'], manualHidden: false, rangeHidden: true, rows: 0 });
});

test('Copy copies the one-line summary of the held result, and nothing without one', async (t) => {
  const page = await open(t);
  await assertCopiesNothing(assert, page, 'interestCopy');

  await calculate(page);
  await page.click('#interestCopy');
  assert.equal(await clipboardText(page), '利息：1232.88（90 天 / 365 基数）');
  assert.deepEqual(await toastTexts(page), ['暂无结果', '已复制到剪贴板']);

  await page.clock.runFor(3000);
  await calculate(page, { principal: '' });
  await assertCopiesNothing(assert, page, 'interestCopy');
});

test('Clear empties the fields and the result and keeps the basis and the day tab', async (t) => {
  const page = await open(t);
  await calculate(page, { range: ['2026-06-12', '2026-09-12'], basis: '360' });
  await page.click('#interestClear');
  const fields = await page.evaluate(() => ['interestPrincipal', 'interestRate', 'interestDays', 'interestStart', 'interestEnd']
    .map((id) => document.getElementById(id).value));
  assert.deepEqual(fields, ['', '', '', '', '']);
  assert.deepEqual(await metaRows(page, 'interestResultRows'), []);
  assert.equal(await page.inputValue('#interestBasis'), '360');
  assert.equal(await isHidden(page, 'interestDaysRange'), false);
  await assertCopiesNothing(assert, page, 'interestCopy');

  await calculate(page, { rate: 'x' });
  await page.click('#interestClear');
  assert.equal(await shownError(page, 'interestError'), null);
});

test('a language switch redraws the held result and the copy text', async (t) => {
  const page = await open(t);
  await calculate(page, { days: '90.5' });
  await switchLanguage(page, 'en');
  assert.deepEqual(await metaRows(page, 'interestResultRows'), [
    ['Principal', '100000.00'], ['Annual rate', '5%'], ['Days', '90.5 days'], ['Basis', '365'],
    ['Interest', '1239.73*'], ['Principal + interest', '101239.73'],
  ]);
  await page.click('#interestCopy');
  assert.equal(await clipboardText(page), 'Interest: 1239.73 (90.5 days / 365 basis)');
  // One day is "1 day", in the rows and in the copy.
  await calculate(page, { days: '1' });
  assert.deepEqual((await metaRows(page, 'interestResultRows'))[2], ['Days', '1 day']);
  await page.click('#interestCopy');
  assert.equal(await clipboardText(page), 'Interest: 13.70 (1 day / 365 basis)');

  await calculate(page, { rate: '' });
  assert.equal(await shownError(page, 'interestError'), 'Enter a valid interest rate');
  await switchLanguage(page, 'zh');
  assert.equal(await shownError(page, 'interestError'), '请输入有效利率');
  assert.deepEqual(await metaRows(page, 'interestResultRows'), []);
});
