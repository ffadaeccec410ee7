// The loan view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';
import {
  assertCopiesNothing, bodyRows, clipboardText, fillFields, isHidden, metaRows, openTool, shownError,
  switchLanguage, toastTexts,
} from './view-page.mjs';

const app = useApp();

const open = (t) => openTool(app, t, 'loan');

async function calculate(page, principal, rate, months, mode = 'payment') {
  await page.click(`[data-loan-mode="${mode}"]`);
  await fillFields(page, { loanPrincipal: principal, loanRate: rate, loanMonths: months });
  await page.click('#loanCalc');
}

const view = async (page) => ({
  summary: await metaRows(page, 'loanSummaryRows'),
  rows: await bodyRows(page, 'loanScheduleTable'),
  scheduleShown: !(await isHidden(page, 'loanScheduleCard')),
  error: await shownError(page, 'loanError'),
});

test('an equal-payment plan: summary and every row', async (t) => {
  const page = await open(t);
  await calculate(page, '10000', '6', '12');
  const { summary, rows, scheduleShown, error } = await view(page);
  assert.deepEqual(summary, [
    ['还款方式', '等额本息'], ['贷款本金', '10000.00'], ['年利率', '6%'], ['贷款期数（月）', '12'],
    ['月供', '860.66*'], ['总利息', '327.96*'], ['还款总额', '10327.96'],
  ]);
  assert.equal(rows.length, 12);
  assert.deepEqual(rows[0], ['1', '860.66', '810.66', '50.00', '9189.34']);
  assert.deepEqual(rows[11], ['12', '860.70', '856.42', '4.28', '0.00']);
  assert.deepEqual({ scheduleShown, error }, { scheduleShown: true, error: null });
});

test('an equal-principal plan shows the first and last payments', async (t) => {
  const page = await open(t);
  await calculate(page, '10000', '6', '12', 'principal');
  const { summary, rows } = await view(page);
  assert.deepEqual(summary, [
    ['还款方式', '等额本金'], ['贷款本金', '10000.00'], ['年利率', '6%'], ['贷款期数（月）', '12'],
    ['首月 / 末月', '883.33 / 837.54'], ['总利息', '325.00*'], ['还款总额', '10325.00'],
  ]);
  assert.deepEqual(rows.map((row) => row[2]), [...Array(11).fill('833.33'), '833.37']);
});

test('short plans, a zero rate and a term with a fraction', async (t) => {
  const page = await open(t);
  await calculate(page, '100000', '0', '3');
  assert.deepEqual((await view(page)).rows, [
    ['1', '33333.33', '33333.33', '0.00', '66666.67'],
    ['2', '33333.33', '33333.33', '0.00', '33333.34'],
    ['3', '33333.34', '33333.34', '0.00', '0.00'],
  ]);
  for (const mode of ['payment', 'principal']) {
    await calculate(page, '1000', '12', '1', mode);
    assert.deepEqual((await view(page)).rows, [['1', '1010.00', '1000.00', '10.00', '0.00']], mode);
  }
  await calculate(page, '10000', '6', '1年');
  assert.equal((await view(page)).rows.length, 12);
  await calculate(page, '10000', '6', '12期');
  assert.equal((await view(page)).rows.length, 12);
});

test('a bare rate of 1 or less says it was read as a fraction', async (t) => {
  const page = await open(t);
  const note = () => page.$eval('#loanRateNote', (line) => (line.hidden ? null : line.textContent));
  await calculate(page, '10000', '0.049', '12');
  assert.equal((await view(page)).summary[2][1], '4.9%');
  assert.equal(await note(), '0.049 按 4.9% 计算；如指 0.049%，请输入 0.049%');
  await calculate(page, '10000', '0.049%', '12');
  assert.equal(await note(), null);
  await calculate(page, '10000', '0.049', '12');
  await page.click('#loanClear');
  assert.equal(await note(), null);
});

test('each failure shows its message, empties the summary and hides the schedule', async (t) => {
  const page = await open(t);
  const cases = [
    [['0', '6', '12'], '请输入有效金额'],
    [['-100', '6', '12'], '请输入有效金额'],
    [['abc', '6', '12'], '请输入有效金额'],
    [['10000', '-1', '12'], '请输入有效利率'],
    [['10000', '6', '0'], '请输入有效期数（月）'],
    [['10000', '6', ''], '请输入有效期数（月）'],
    [['10000', '6', 'abc'], '请输入有效期数（月）'],
    [['10000', '6', '1201'], '请输入有效期数（月）'],
    [['10000', '6', '12.5'], '请输入有效期数（月）'],
    [['10000', '6', '12天'], '请输入有效期数（月）'],
  ];
  for (const [fields, message] of cases) {
    await calculate(page, '10000', '6', '12');
    await calculate(page, ...fields);
    assert.deepEqual(await view(page), { summary: [], rows: [], scheduleShown: false, error: message }, fields.join(' '));
    await assertCopiesNothing(assert, page, 'loanCopyTsv');
  }
});

test('the mode tabs do not recompute, and the mode survives Clear', async (t) => {
  const page = await open(t);
  await calculate(page, '10000', '6', '12');
  await page.click('[data-loan-mode="principal"]');
  assert.equal((await view(page)).summary[0][1], '等额本息');
  await page.click('#loanClear');
  assert.deepEqual(await view(page), { summary: [], rows: [], scheduleShown: false, error: null });
  assert.deepEqual(await page.evaluate(() => ['loanPrincipal', 'loanRate', 'loanMonths']
    .map((id) => document.getElementById(id).value)), ['', '', '']);
  assert.deepEqual(await page.$$eval('[data-loan-mode].active', (buttons) => buttons.map((b) => b.dataset.loanMode)),
    ['principal']);
  await assertCopiesNothing(assert, page, 'loanCopyTsv');
});

test('Copy schedule copies the table with the Chinese header in both languages', async (t) => {
  const page = await open(t);
  await assertCopiesNothing(assert, page, 'loanCopyTsv');
  await calculate(page, '100000', '0', '3');
  const expected = '期数\t月供\t本金\t利息\t剩余本金\n1\t33333.33\t33333.33\t0.00\t66666.67\n'
    + '2\t33333.33\t33333.33\t0.00\t33333.34\n3\t33333.34\t33333.34\t0.00\t0.00';
  for (const locale of ['zh', 'en']) {
    await switchLanguage(page, locale);
    await page.click('#loanCopyTsv');
    assert.equal(await clipboardText(page), expected, locale);
  }
  assert.deepEqual(await toastTexts(page), ['暂无结果', '已复制到剪贴板', 'Copied to clipboard']);
});

test('a language switch redraws the held plan', async (t) => {
  const page = await open(t);
  await calculate(page, '10000', '6', '12', 'principal');
  const rows = (await view(page)).rows;
  await switchLanguage(page, 'en');
  const shown = await view(page);
  assert.deepEqual(shown.summary, [
    ['Method', 'Equal principal'], ['Loan principal', '10000.00'], ['Annual rate', '6%'], ['Term (months)', '12'],
    ['First / last month', '883.33 / 837.54'], ['Total interest', '325.00*'], ['Total paid', '10325.00'],
  ]);
  assert.deepEqual(shown.rows, rows);

  await calculate(page, '10000', '6', 'x');
  await switchLanguage(page, 'zh');
  assert.equal(await shownError(page, 'loanError'), '请输入有效期数（月）');
});

test('the longest term computes and draws every month', async (t) => {
  const page = await open(t);
  await calculate(page, '1000000', '4.9', '1200');
  const rows = await bodyRows(page, 'loanScheduleTable');
  assert.equal(rows.length, 1200);
  assert.deepEqual(rows.map((row) => row[0]).slice(-2), ['1199', '1200']);
  assert.equal(rows[1199][4], '0.00');
});
