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
  assert.equal(rows.length, 13);
  assert.deepEqual(rows[0], ['1', '860.66', '810.66', '50.00', '9189.34']);
  assert.deepEqual(rows[11], ['12', '860.70', '856.42', '4.28', '0.00']);
  assert.deepEqual(rows[12], ['第1年小计', '10327.96', '10000.00', '327.96', '0.00']);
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
  assert.deepEqual(rows.map((row) => row[2]), [...Array(11).fill('833.33'), '833.37', '10000.00']);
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
  // One input for each of the engine's codes, an empty field and markup; which inputs it
  // refuses is its own tests' table.
  const cases = [
    [['0', '6', '12'], '请输入有效金额'],
    [['<b>10000</b>', '6', '12'], '请输入有效金额'],
    [['10000', '-1', '12'], '请输入有效利率'],
    [['10000', '6', ''], '请输入有效期数（月）'],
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

test('Clear leaves nothing of the last result or message in the page, the schedule\'s header included', async (t) => {
  const page = await open(t);
  const left = () => page.evaluate(() => ({
    head: document.querySelector('#loanScheduleTable thead').childElementCount,
    body: document.querySelector('#loanScheduleTable tbody').childElementCount,
    error: document.getElementById('loanError').textContent,
  }));
  await fillFields(page, { loanFirstDate: '2027-01-15' });
  await calculate(page, '10000', '6', '12');
  assert.equal(await page.$$eval('#loanScheduleTable th', (cells) => cells.length), 6);
  await page.click('#loanClear');
  assert.deepEqual(await left(), { head: 0, body: 0, error: '' });
  await calculate(page, '10000', '6', '');
  assert.equal(await shownError(page, 'loanError'), '请输入有效期数（月）');
  await page.click('#loanClear');
  assert.deepEqual(await left(), { head: 0, body: 0, error: '' });
  await calculate(page, '10000', '6', '12');
  assert.deepEqual(await page.$$eval('#loanScheduleTable th', (cells) => cells.map((cell) => cell.textContent)),
    ['期数', '月供', '本金', '利息', '剩余本金']);
});

test('Copy schedule copies the table with the Chinese header in both languages', async (t) => {
  const page = await open(t);
  await assertCopiesNothing(assert, page, 'loanCopyTsv');
  await calculate(page, '100000', '0', '3');
  const expected = '期数\t月供\t本金\t利息\t剩余本金\n1\t33333.33\t33333.33\t0.00\t66666.67\n'
    + '2\t33333.33\t33333.33\t0.00\t33333.34\n3\t33333.34\t33333.34\t0.00\t0.00\n'
    + '第1年小计\t100000.00\t100000.00\t0.00\t0.00';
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
  // The months as they were; the subtotal's label in English.
  assert.deepEqual(shown.rows.slice(0, 12), rows.slice(0, 12));
  assert.deepEqual(shown.rows[12], ['Year 1 subtotal', ...rows[12].slice(1)]);

  await calculate(page, '10000', '6', 'x');
  await switchLanguage(page, 'zh');
  assert.equal(await shownError(page, 'loanError'), '请输入有效期数（月）');
});

test('the longest term computes and draws every month and every year', async (t) => {
  const page = await open(t);
  await calculate(page, '1000000', '4.9', '1200');
  const rows = await bodyRows(page, 'loanScheduleTable');
  assert.equal(rows.length, 1300);
  assert.deepEqual(rows.map((row) => row[0]).slice(-3), ['1199', '1200', '第100年小计']);
  assert.equal(rows[1298][4], '0.00');
});

// Adds an event row through its button and fills it; `fields` are the row's texts in order.
async function addEvent(page, kind, fields, option) {
  await page.click(kind === 'rateChange' ? '#loanAddRateChange' : '#loanAddPrepayment');
  const row = page.locator('#loanEventList .loan-event').last();
  const inputs = row.locator('input');
  for (const [index, text] of fields.entries()) await inputs.nth(index).fill(text);
  if (option) await row.locator('select').selectOption(option);
}

const eventTitles = (page) => page.$$eval('#loanEventList .loan-event-title', (titles) => titles.map((t) => t.textContent));

test('the event editor adds labelled rows from the keyboard and removes them', async (t) => {
  const page = await open(t);
  await page.focus('#loanAddPrepayment');
  await page.keyboard.press('Enter');
  // The new row's first field takes the focus, so typing goes on at once.
  await page.keyboard.type('13');
  await page.focus('#loanAddRateChange');
  await page.keyboard.press('Enter');
  await page.keyboard.type('25');
  await page.keyboard.press('Tab');
  await page.keyboard.type('3.5%');
  assert.deepEqual(await eventTitles(page), ['第 1 项（提前还款）', '第 2 项（利率调整）']);
  // Every field has its own label, and each group is named by its title.
  assert.deepEqual(await page.$$eval('#loanEventList .loan-event', (groups) => groups.map((group) => [
    document.getElementById(group.getAttribute('aria-labelledby')).textContent,
    [...group.querySelectorAll('input, select')].map((control) => control.labels[0].textContent),
    [...group.querySelectorAll('input')].map((control) => control.value),
  ])), [
    ['第 1 项（提前还款）', ['在第几期还款后', '提前还款金额', '还款后'], ['13', '']],
    ['第 2 项（利率调整）', ['自第几期起', '新年利率'], ['25', '3.5%']],
  ]);
  assert.deepEqual(await page.$$eval('#loanEventList select option', (options) => options.map((o) => o.textContent)),
    ['缩短期限', '减少月供']);

  // Removing the first renumbers the second and moves the focus to its Remove button.
  await page.focus('#loanEventList .loan-event-remove >> nth=0');
  await page.keyboard.press('Enter');
  assert.deepEqual(await eventTitles(page), ['第 1 项（利率调整）']);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), '删除第 1 项（利率调整）');
  await switchLanguage(page, 'en');
  assert.deepEqual(await eventTitles(page), ['Item 1 (Rate change)']);
  assert.equal(await page.$eval('#loanEventList label', (label) => label.textContent), 'From period');
  await page.focus('#loanEventList .loan-event-remove');
  await page.keyboard.press('Enter');
  assert.deepEqual(await eventTitles(page), []);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'loanAddPrepayment');
  await page.click('#loanAddRateChange');
  await page.click('#loanClear');
  assert.deepEqual(await eventTitles(page), []);
});

test('a prepayment and a rate change: their rows, notes and the summary of what they saved', async (t) => {
  const page = await open(t);
  await addEvent(page, 'prepayment', ['6', '2000'], 'shortenTerm');
  await calculate(page, '10000', '6', '12');
  const { summary, rows } = await view(page);
  assert.deepEqual(summary, [
    ['还款方式', '等额本息'], ['贷款本金', '10000.00'], ['年利率', '6%'], ['贷款期数（月）', '12'],
    ['月供', '860.66*'], ['调整后月供', '860.66'], ['总利息', '274.84*'], ['还款总额', '10274.84'],
    ['提前还款合计', '2000.00'], ['节省利息', '53.12*'], ['最后一期', '第 10 期'], ['缩短期数', '2 期'],
  ]);
  assert.deepEqual(rows.slice(5, 8), [
    ['6', '860.66', '831.13', '29.53', '5074.83', ''],
    ['6', '2000.00', '2000.00', '0.00', '3074.83', '提前还款（缩短期限）'],
    ['7', '860.66', '845.29', '15.37', '2229.54', ''],
  ]);
  assert.deepEqual(rows.at(-2), ['10', '528.90', '526.27', '2.63', '0.00', '']);
  assert.equal(await page.$eval('#loanScheduleTable tbody tr:nth-child(7)', (row) => row.className), 'loan-prepayment');

  // A rate change from period 7 on the same loan, lowering the instalment instead.
  await page.selectOption('#loanEventList select', 'lowerInstalment');
  await addEvent(page, 'rateChange', ['7', '3']);
  await page.click('#loanCalc');
  const changed = await view(page);
  assert.equal(changed.rows[7][5], '利率调整为 3%');
  assert.equal(changed.rows[6][5], '提前还款（减少月供）');
  assert.deepEqual(changed.summary.at(-1), ['缩短期数', '0 期']);
  await switchLanguage(page, 'en');
  const english = await view(page);
  assert.equal(english.rows[7][5], 'Rate changed to 3%');
  assert.equal(english.rows[6][5], 'Prepayment (Lower the instalment)');
  assert.deepEqual(await page.$$eval('#loanScheduleTable th', (cells) => cells.map((cell) => cell.textContent)),
    ['Period', 'Payment', 'Principal', 'Interest', 'Balance', 'Note']);
});

test('a first payment date dates every period and closes each calendar year', async (t) => {
  const page = await open(t);
  await fillFields(page, { loanFirstDate: '2027年10月31日' });
  await calculate(page, '10000', '6', '12');
  const { summary, rows } = await view(page);
  assert.deepEqual(summary[4], ['首期还款日', '2027-10-31']);
  assert.deepEqual(rows.map((row) => row.slice(0, 2)), [
    ['1', '2027-10-31'], ['2', '2027-11-30'], ['3', '2027-12-31'], ['2027年小计', ''],
    ['4', '2028-01-31'], ['5', '2028-02-29'], ['6', '2028-03-31'], ['7', '2028-04-30'], ['8', '2028-05-31'],
    ['9', '2028-06-30'], ['10', '2028-07-31'], ['11', '2028-08-31'], ['12', '2028-09-30'], ['2028年小计', ''],
  ]);
  assert.deepEqual(rows[3], ['2027年小计', '', '2581.98', '2444.16', '137.82', '7555.84']);
  assert.deepEqual(await page.$$eval('#loanScheduleTable tbody tr.loan-subtotal', (subtotals) => subtotals.length), 2);
  assert.deepEqual(await page.$$eval('#loanScheduleTable th', (cells) => cells.map((cell) => cell.textContent)),
    ['期数', '还款日期', '月供', '本金', '利息', '剩余本金']);

  // With events, the last period is named with its date.
  await addEvent(page, 'prepayment', ['6', '2000']);
  await page.click('#loanCalc');
  assert.deepEqual((await view(page)).summary.at(-2), ['最后一期', '第 10 期（2028-07-31）']);

  await switchLanguage(page, 'en');
  assert.equal((await view(page)).rows[3][0], '2027 subtotal');
  // The copy reads the same in both languages: dates, subtotal lines and notes in Chinese.
  await page.click('#loanCopyTsv');
  const lines = (await clipboardText(page)).split('\n');
  assert.deepEqual([lines[0], lines[4], lines[8], lines.at(-1)], [
    '期数\t还款日期\t月供\t本金\t利息\t剩余本金\t说明',
    '2027年小计\t\t2581.98\t2444.16\t137.82\t7555.84\t',
    '6\t2028-03-31\t2000.00\t2000.00\t0.00\t3074.83\t提前还款（缩短期限）',
    '2028年小计\t\t7692.86\t7555.84\t137.02\t0.00\t',
  ]);
});

test('without a date, a subtotal closes every twelve periods', async (t) => {
  const page = await open(t);
  await calculate(page, '30000', '0', '30');
  const subtotals = await page.$$eval('#loanScheduleTable tbody tr.loan-subtotal',
    (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  assert.deepEqual(subtotals, [
    ['第1年小计', '12000.00', '12000.00', '0.00', '18000.00'],
    ['第2年小计', '12000.00', '12000.00', '0.00', '6000.00'],
    ['第3年小计', '6000.00', '6000.00', '0.00', '0.00'],
  ]);
  assert.equal((await view(page)).rows[12][0], '第1年小计');
});

test('an event that cannot be read is named, marked and reworded with the language', async (t) => {
  const page = await open(t);
  await addEvent(page, 'rateChange', ['3', '4.5']);
  await addEvent(page, 'prepayment', ['6', '1000']);
  const cases = [
    // One for each of the engine's codes, on either event; which events it refuses is
    // its own test's table.
    [1, ['12', '4.5'], '第 1 项（利率调整）：期数须为整数，且早于最后一期'],
    [1, ['3', 'x'], '第 1 项（利率调整）：请输入有效利率'],
    [2, ['6', '0'], '第 2 项（提前还款）：请输入大于 0 的提前还款金额'],
  ];
  const rows = page.locator('#loanEventList .loan-event');
  const fill = async (index, texts) => {
    for (const [field, text] of texts.entries()) await rows.nth(index).locator('input').nth(field).fill(text);
  };
  for (const [event, fields, message] of cases) {
    await fill(0, ['3', '4.5']);
    await fill(1, ['6', '1000']);
    await calculate(page, '10000', '6', '12');
    await fill(event - 1, fields);
    await page.click('#loanCalc');
    assert.deepEqual(await view(page), { summary: [], rows: [], scheduleShown: false, error: message }, message);
    assert.deepEqual(await page.$$eval('#loanEventList .loan-event', (groups) => groups.map((group) =>
      group.classList.contains('is-invalid'))), [event === 1, event === 2], message);
    await assertCopiesNothing(assert, page, 'loanCopyTsv');
  }
  await switchLanguage(page, 'en');
  assert.equal(await shownError(page, 'loanError'), 'Item 2 (Prepayment): Enter a prepayment amount above 0');
  // The loan's own fields are read first.
  await calculate(page, '10000', '6', '12');
  await fillFields(page, { loanFirstDate: '2027-02-30' });
  await page.click('#loanCalc');
  assert.equal(await shownError(page, 'loanError'), 'Enter a valid first payment date, e.g. 2027-01-15');
});

test('an event after the loan is repaid is listed as not applied', async (t) => {
  const page = await open(t);
  await addEvent(page, 'prepayment', ['3', '100000']);
  await addEvent(page, 'rateChange', ['5', '3']);
  await calculate(page, '10000', '6', '12');
  const { summary, rows } = await view(page);
  assert.deepEqual(rows.slice(2), [
    ['3', '860.66', '818.79', '41.87', '7555.84', ''],
    ['3', '7555.84', '7555.84', '0.00', '0.00', '提前还款（缩短期限）'],
    ['第1年小计', '10137.82', '10000.00', '137.82', '0.00', ''],
  ]);
  assert.deepEqual(summary.slice(-4), [
    ['提前还款合计', '7555.84'], ['节省利息', '190.14*'], ['最后一期', '第 3 期'], ['缩短期数', '9 期'],
  ]);
  assert.deepEqual(await page.$$eval('#loanEventNotes:not([hidden]) li', (items) => items.map((item) => item.textContent)),
    ['第 2 项（利率调整）：第 5 期前贷款已还清，未执行']);
});

test('the charts follow the result: drawn with it, gone with a failure', async (t) => {
  const page = await open(t);
  const charts = () => page.$eval('#loanCharts', (box) => [box.hidden, box.querySelectorAll('svg').length]);
  await calculate(page, '30000', '0', '30');
  assert.deepEqual(await charts(), [false, 2]);
  // One bar per subtotal row.
  assert.equal(await page.$$eval('#loanCharts figure:first-child .chart-mark', (bars) => bars.length), 3);
  await calculate(page, '30000', '0', 'x');
  assert.deepEqual((await charts())[0], true);
});
