// The allocation view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';
import {
  assertCopiesNothing, bodyRows, clipboardText, fillFields, isHidden, openTool, shownError, switchLanguage,
  toastTexts,
} from './view-page.mjs';

const app = useApp();

const open = (t) => openTool(app, t, 'allocate');

async function calculate(page, total, weights) {
  await fillFields(page, { allocTotal: total, allocWeights: weights });
  await page.click('#allocCalc');
}

const view = async (page) => ({
  rows: await bodyRows(page, 'allocResultTable'),
  cardShown: !(await isHidden(page, 'allocResultCard')),
  error: await shownError(page, 'allocError'),
});

test('shares, ratios and the total row', async (t) => {
  const page = await open(t);
  await calculate(page, '10000', '3\n2\n1');
  assert.deepEqual(await view(page), {
    rows: [
      ['1', '3', '3', '50%', '5000.00'],
      ['2', '2', '2', '33.3333%', '3333.33'],
      ['3', '1', '1', '16.6667%', '1666.67'],
      ['合计', '6', '100%', '10000.00'],
    ],
    cardShown: true,
    error: null,
  });
  const marks = await page.$$eval('#allocResultTable tbody tr', (rows) => rows.map((row) => ({
    className: row.className,
    firstSpan: row.cells[0].colSpan,
    emphasised: row.cells[row.cells.length - 1].classList.contains('tf-highlight'),
  })));
  assert.deepEqual(marks.at(-1), { className: 'batch-summary', firstSpan: 2, emphasised: true });
  assert.ok(marks.every(({ emphasised }) => emphasised));
});

test('a pasted column: CR LF breaks, a heading, blank lines and markup shown as typed', async (t) => {
  const page = await open(t);
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss();
  });
  await calculate(page, '600', '部门\r\n3\r\n\r\n2 <img src=x onerror=alert(1)>\r\n  1,000 \r\n');
  // Each row keeps its pasted line's number, the blank line counted.
  assert.deepEqual((await view(page)).rows, [
    ['2', '3', '3', '0.2985%', '1.79'],
    ['4', '2 <img src=x onerror=alert(1)>', '2', '0.199%', '1.19'],
    ['5', '1,000', '1000', '99.5025%', '597.02'],
    ['合计', '1005', '100%', '600.00'],
  ]);
  assert.equal(await page.$$eval('#view-allocate img', (images) => images.length), 0);
  assert.deepEqual(dialogs, []);
});

test('each failure shows its message below the hidden card', async (t) => {
  const page = await open(t);
  // One input for each of the engine's codes, the empty fields and markup; which inputs
  // it refuses, and which failure comes first, is its own test's table.
  const cases = [
    [['', '1'], '请输入有效金额'],
    [['<b>100</b>', '1'], '请输入有效金额'],
    [['100', ''], '请输入至少一行权重'],
    [['100', 'a\nb'], '权重须为非负数字'],
    [['100', '0\n0'], '权重之和须大于 0'],
  ];
  for (const [[total, weights], message] of cases) {
    await calculate(page, '100', '1');
    await calculate(page, total, weights);
    assert.deepEqual(await view(page), { rows: [], cardShown: false, error: message }, JSON.stringify(weights));
    assert.equal(await page.isVisible('#allocError'), true);
    await assertCopiesNothing(assert, page, 'allocCopy');
  }
});

test('Copy as TSV copies the table with the Chinese header in both languages', async (t) => {
  const page = await open(t);
  await assertCopiesNothing(assert, page, 'allocCopy');
  await calculate(page, '10000', '3\n2\n1');
  const expected = '行\t权重\t比例\t分摊金额\n1\t3\t50%\t5000.00\n2\t2\t33.3333%\t3333.33\n'
    + '3\t1\t16.6667%\t1666.67\n合计\t6\t100%\t10000.00';
  for (const locale of ['zh', 'en']) {
    await switchLanguage(page, locale);
    await page.click('#allocCopy');
    assert.equal(await clipboardText(page), expected, locale);
  }
  assert.deepEqual(await toastTexts(page), ['暂无结果', '已复制到剪贴板', 'Copied to clipboard']);
});

test('unreadable lines are listed, a remainder above a cent is named, and the copy lines up', async (t) => {
  const page = await open(t);
  const notes = () => page.evaluate(() => ['allocSkipped', 'allocRemainder'].map((id) => {
    const line = document.getElementById(id);
    return line.hidden ? null : line.textContent;
  }));
  await calculate(page, '0.02', '权重\n1\n\nn/a\n1\n1\nx\n1\n\n');
  assert.deepEqual(await notes(), ['第 1、4、7 行无法读取，未参与分摊', '末行吸收了 -0.02 的舍入尾差']);
  assert.deepEqual((await view(page)).rows.map((row) => [row[0], row.at(-1)]),
    [['2', '0.01'], ['5', '0.01'], ['6', '0.01'], ['8', '-0.01'], ['合计', '0.02']]);
  await page.click('#allocCopy');
  assert.equal(await clipboardText(page), ['行\t权重\t比例\t分摊金额', '1', '2\t1\t25%\t0.01', '', '4',
    '5\t1\t25%\t0.01', '6\t1\t25%\t0.01', '7', '8\t1\t25%\t-0.01', '合计\t4\t100%\t0.02'].join('\n'));
  await switchLanguage(page, 'en');
  assert.deepEqual(await notes(), ['Lines 1, 4 and 7 could not be read and were left out',
    'The last row absorbed a rounding difference of -0.02']);
  await calculate(page, '100', 'x\n1\n1\n1');
  assert.deepEqual(await notes(), ['Line 1 could not be read and was left out', null]);
  await calculate(page, '100', '1\n1\n1');
  assert.deepEqual(await notes(), [null, null]);
});

test('Clear empties both fields and hides the card and the error', async (t) => {
  const page = await open(t);
  await calculate(page, '100', '1\n1');
  await page.click('#allocClear');
  assert.deepEqual(await view(page), { rows: [], cardShown: false, error: null });
  assert.deepEqual([await page.inputValue('#allocTotal'), await page.inputValue('#allocWeights')], ['', '']);
  await assertCopiesNothing(assert, page, 'allocCopy');

  await calculate(page, '100', '');
  await page.click('#allocClear');
  assert.deepEqual(await view(page), { rows: [], cardShown: false, error: null });
});

test('a language switch redraws the held result', async (t) => {
  const page = await open(t);
  await calculate(page, '100', '1\n1\n1');
  await switchLanguage(page, 'en');
  assert.deepEqual((await view(page)).rows.at(-1), ['Total', '3', '100%', '100.00']);
  assert.deepEqual(await page.$$eval('#allocResultTable th', (cells) => cells.map((cell) => cell.textContent)),
    ['Line', 'Input', 'Weight', 'Ratio', 'Share']);

  await calculate(page, '100', 'x');
  await switchLanguage(page, 'zh');
  assert.equal(await shownError(page, 'allocError'), '权重须为非负数字');
});
