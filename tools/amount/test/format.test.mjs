// The amount formatting view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const openFormat = (t) => app.open(t, { view: 'format' });

const single = (page) => page.evaluate(() => {
  const error = document.getElementById('formatError');
  return {
    result: document.getElementById('formatResult').textContent,
    error: error.hidden ? null : error.textContent,
  };
});

// Each body row as [line, input, result], a failed result marked "err:".
const tableRows = (page) => page.$$eval('#formatBatchBody tr', (rows) => rows.map((row) => [...row.cells].map(
  (cell) => (cell.classList.contains('batch-err') ? `err:${cell.textContent}` : cell.textContent),
)));

const visible = (page) => page.evaluate(() => Object.fromEntries(
  ['formatSingle', 'formatBatch', 'formatResultCard', 'formatBatchTable'].map((id) => [id, !document.getElementById(id).hidden]),
));

async function batch(page, text, batchMode = 'thousands') {
  await page.click('[data-format-mode="batch"]');
  await page.selectOption('#formatBatchMode', batchMode);
  await page.fill('#formatBatchInput', text);
  await page.click('#formatBatchCalc');
}

test('a single amount is grouped or stripped by the chosen tab, on Enter or Convert', async (t) => {
  const page = await openFormat(t);
  const cases = [
    ['thousands', '2', '999.995', { result: '1,000.00', error: null }],
    ['thousands', '0', '-2.5', { result: '-3', error: null }],
    ['thousands', '4', '1234.56789', { result: '1,234.5679', error: null }],
    ['thousands', '2', '1e5', { result: '', error: '请输入有效数字' }],
    ['thousands', '2', '￥１２３４．５', { result: '1,234.50', error: null }],
    ['strip', '2', '(1,000)', { result: '-1000', error: null }],
    ['strip', '0', '1,234.50', { result: '1234.5', error: null }],
    ['strip', '2', '   ', { result: '', error: '请输入内容' }],
    ['strip', '2', '1e21', { result: '', error: '无法解析为数字' }],
  ];
  for (const [mode, digits, typed, expected] of cases) {
    await page.click(`[data-format-mode="${mode}"]`);
    await page.selectOption('#formatDigits', digits);
    await page.fill('#formatInput', typed);
    await page.press('#formatInput', 'Enter');
    assert.deepEqual(await single(page), expected, `${mode} ${digits} ${typed}`);
    assert.equal(await page.inputValue('#formatInput'), typed);
  }
  await page.click('[data-format-mode="thousands"]');
  await page.fill('#formatInput', '1234567.891');
  await page.click('#formatCalc');
  assert.deepEqual(await single(page), { result: '1,234,567.89', error: null });
});

test('tabs switch the cards without computing or clearing anything', async (t) => {
  const page = await openFormat(t);
  assert.deepEqual(await visible(page), { formatSingle: true, formatBatch: false, formatResultCard: true, formatBatchTable: false });
  await page.fill('#formatInput', '1000');
  await page.press('#formatInput', 'Enter');
  await page.click('[data-format-mode="batch"]');
  assert.deepEqual(await visible(page), { formatSingle: false, formatBatch: true, formatResultCard: false, formatBatchTable: false });
  await page.click('[data-format-mode="strip"]');
  assert.deepEqual(await page.$$eval('[data-format-mode]', (tabs) => tabs.map((tab) => tab.classList.contains('active'))), [false, true, false]);
  assert.deepEqual(await single(page), { result: '1,000.00', error: null });
  // Changing the decimal places converts nothing by itself.
  await page.selectOption('#formatDigits', '0');
  assert.deepEqual(await single(page), { result: '1,000.00', error: null });
});

test('Clear empties the field and the result and hides the error; Copy takes the result', async (t) => {
  const page = await openFormat(t);
  await page.fill('#formatInput', 'abc');
  await page.click('#formatCalc');
  await page.click('#formatClear');
  assert.deepEqual(await single(page), { result: '', error: null });
  assert.equal(await page.inputValue('#formatInput'), '');
  await page.click('#formatCopy');
  await page.waitForSelector('.toast-error');
  assert.equal(await page.textContent('.toast-error'), '没有可复制的内容');

  await page.fill('#formatInput', '12345');
  await page.click('#formatCalc');
  await page.click('#formatCopy');
  await page.waitForSelector('.toast-info');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '12,345.00');
});

test('a batch numbers every line, draws non-empty ones and copies one line per pasted line', async (t) => {
  const page = await openFormat(t);
  const cases = [
    ['thousands', '1000\n\n1234.56\nabc', [['1', '1000', '1,000.00'], ['3', '1234.56', '1,234.56'], ['4', 'abc', 'err:请输入有效数字']]],
    ['thousands', '1000\r\n\r\n1234.56\r\nabc\r\n', [['1', '1000', '1,000.00'], ['3', '1234.56', '1,234.56'], ['4', 'abc', 'err:请输入有效数字']]],
    ['rmb', ' 1000 \n1234.56\nabc', [['1', '1000', '壹仟圆整'], ['2', '1234.56', '壹仟贰佰叁拾肆圆伍角陆分'], ['3', 'abc', 'err:请输入有效的金额数字']]],
    ['rmb', '1e16\n10000000000000000', [['1', '1e16', 'err:请输入有效的金额数字'], ['2', '10000000000000000', 'err:金额过大，暂不支持']]],
  ];
  for (const [batchMode, text, rows] of cases) {
    await batch(page, text, batchMode);
    assert.deepEqual(await tableRows(page), rows, JSON.stringify(text));
    assert.equal((await visible(page)).formatBatchTable, true);
  }
  await batch(page, '1000\n\n1234.56\nabc');
  await page.click('#formatBatchCopy');
  await page.waitForSelector('.toast-info');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '1,000.00\n\n1,234.56\n请输入有效数字');
});

test('a line of several cells is an error row, and amounts may carry ¥ and full-width digits', async (t) => {
  const page = await openFormat(t);
  await batch(page, '\n1,130.00\t13%\n¥1,234.56\n￥１２３４．５６\n-¥5\n\n', 'thousands');
  assert.deepEqual(await tableRows(page), [
    ['2', '1,130.00\t13%', 'err:该行有多列，请只粘贴一列'],
    ['3', '¥1,234.56', '1,234.56'],
    ['4', '￥１２３４．５６', '1,234.56'],
    ['5', '-¥5', '-5.00'],
  ]);
  await page.click('#formatBatchCopy');
  await page.waitForSelector('.toast-info');
  // Pasted back beside the column, each result stands on its own line; the empty lines
  // after the last are no lines of their own.
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
    '\n该行有多列，请只粘贴一列\n1,234.56\n1,234.56\n-5.00');
  await page.selectOption('#localeSelect', 'en');
  await batch(page, '1\t2', 'rmb');
  assert.deepEqual(await tableRows(page), [['1', '1\t2', 'err:This line has several columns; paste one column']]);
});

test('the batch uses the single card\'s decimal places and copies the table as drawn', async (t) => {
  const page = await openFormat(t);
  await page.selectOption('#formatDigits', '0');
  await batch(page, '1234.5\n0.5');
  assert.deepEqual(await tableRows(page), [['1', '1234.5', '1,235'], ['2', '0.5', '1']]);
  await page.fill('#formatBatchInput', '7');
  await page.click('#formatBatchCopy');
  await page.waitForSelector('.toast-info');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '1,235\n1');
});

test('only empty lines hide the table, and Copy then says there are no results', async (t) => {
  const page = await openFormat(t);
  await batch(page, '1000');
  await batch(page, '\n \r\n\t\n');
  assert.deepEqual(await tableRows(page), []);
  assert.equal((await visible(page)).formatBatchTable, false);
  await page.click('#formatBatchCopy');
  await page.waitForSelector('.toast');
  assert.deepEqual(await page.$$eval('.toast', (toasts) => toasts.map((toast) => [toast.className.includes('toast-error'), toast.textContent])), [[true, '暂无结果']]);
});

test('emptying the batch field takes the table away, and Copy then says there are no results', async (t) => {
  const page = await openFormat(t);
  await batch(page, '1000\n2000');
  assert.equal((await tableRows(page)).length, 2);
  await page.fill('#formatBatchInput', '');
  assert.deepEqual(await tableRows(page), []);
  assert.equal((await visible(page)).formatBatchTable, false);
  // Nor does it tell a screen reader of rows it no longer has.
  assert.equal(await page.getAttribute('#formatBatchResults', 'aria-rowcount'), null);
  await page.click('#formatBatchCopy');
  await page.waitForSelector('.toast');
  assert.deepEqual(await page.$$eval('.toast', (toasts) => toasts.map((toast) => [toast.className.includes('toast-error'), toast.textContent])), [[true, '暂无结果']]);
});

test('markup in pasted lines is shown literally', async (t) => {
  const page = await openFormat(t);
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss();
  });
  await batch(page, '<b>1</b>\n<img src=x onerror=alert(1)>');
  assert.deepEqual(await tableRows(page), [
    ['1', '<b>1</b>', 'err:请输入有效数字'],
    ['2', '<img src=x onerror=alert(1)>', 'err:请输入有效数字'],
  ]);
  assert.equal(await page.$$eval('#formatBatchBody b, #formatBatchBody img', (elements) => elements.length), 0);
  assert.deepEqual(dialogs, []);
});

test('a language switch relabels the view; drawn rows keep their words until the next conversion', async (t) => {
  const page = await openFormat(t);
  await batch(page, 'x');
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await page.evaluate(() => ({
    tabs: [...document.querySelectorAll('[data-format-mode]')].map((tab) => tab.textContent),
    heads: [...document.querySelectorAll('#formatBatchTable th')].map((head) => head.textContent),
    copy: document.getElementById('formatBatchCopy').textContent,
  })), { tabs: ['Thousands', 'Strip commas', 'Batch'], heads: ['Line', 'Input', 'Result'], copy: 'Copy result column' });
  assert.deepEqual(await tableRows(page), [['1', 'x', 'err:请输入有效数字']]);
  await batch(page, 'x');
  assert.deepEqual(await tableRows(page), [['1', 'x', 'err:Enter a valid number']]);
  await batch(page, 'x\n1e17', 'rmb');
  assert.deepEqual(await tableRows(page), [['1', 'x', 'err:Enter a valid amount'], ['2', '1e17', 'err:Enter a valid amount']]);
  await page.click('[data-format-mode="strip"]');
  for (const [typed, error] of [['   ', 'Enter a number'], ['1e21', 'Cannot be read as a number']]) {
    await page.fill('#formatInput', typed);
    await page.press('#formatInput', 'Enter');
    assert.deepEqual(await single(page), { result: '', error }, typed);
  }
  await batch(page, '');
  await page.click('#formatBatchCopy');
  await page.waitForSelector('.toast');
  assert.equal(await page.textContent('.toast'), 'No results yet');
});
