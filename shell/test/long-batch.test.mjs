// Pasted columns of 100 000 lines in the formatting and price–tax views: the table holds
// only the rows in view, scrolling shows the later ones, Copy takes every line, and a
// long batch shows its progress and can be cancelled.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';

const app = useApp();
const LINES = 100_000;

// Line i (from 1) is the number i; every 1000th is a word, which fails.
const column = Array.from({ length: LINES }, (_, index) => ((index + 1) % 1000 === 0 ? 'n/a' : String(index + 1))).join('\n');

const VIEWS = {
  format: {
    open: async (page) => page.click('[data-format-mode="batch"]'),
    input: '#formatBatchInput', calc: '#formatBatchCalc', copy: '#formatBatchCopy', box: '#formatBatchTable',
    body: '#formatBatchBody', progress: '#formatBatchProgress', cancel: '#formatBatchCancel', status: '#formatBatchStatus',
  },
  tax: {
    open: async (page) => page.click('[data-tax-tab="batch"]'),
    input: '#taxBatchInput', calc: '#taxBatchCalc', copy: '#taxBatchCopy', box: '#taxBatchTable',
    body: '#taxBatchBody', progress: '#taxBatchProgress', cancel: '#taxBatchCancel', status: '#taxBatchStatus',
  },
};

// The rows the table holds, each as [aria-rowindex, its cells' texts].
const drawnRows = (page, view) => page.$$eval(`${VIEWS[view].body} tr`, (rows) => rows.map((row) => [
  row.getAttribute('aria-rowindex'), ...[...row.cells].map((cell) => cell.textContent)]));

async function paste(page, view, text) {
  await page.$eval(VIEWS[view].input, (field, value) => {
    field.value = value;
  }, text);
}

// Pieces wait until the test lets them go: the batch stands still between two pieces.
const holdPieces = (page) => page.evaluate(async () => {
  const { batchPacing } = await import('/assets/shell/batch-run.js');
  batchPacing.pause = () => new Promise((resolve) => {
    window.nextPiece = resolve;
  });
});

async function finishPieces(page, view) {
  while (await page.isVisible(VIEWS[view].progress)) await page.evaluate(() => window.nextPiece?.());
}

test('100 000 lines draw a window of rows, scroll to the last and copy every line', async (t) => {
  const expected = {
    format: {
      first: ['2', '1', '1', '1.00'],
      last: ['100001', '100000', 'n/a', '请输入有效数字'],
      before: ['100000', '99999', '99999', '99,999.00'],
    },
    tax: {
      first: ['2', '1', '1', '0.88', '0.12', '1.00', '13%'],
      last: ['100001', '100000', 'n/a', '请输入有效金额'],
      before: ['100000', '99999', '99999', '88494.69', '11504.31', '99999.00', '13%'],
    },
  };
  for (const view of ['format', 'tax']) {
    const { box, body, calc, copy } = VIEWS[view];
    const page = await app.open(t, { view });
    await VIEWS[view].open(page);
    await paste(page, view, column);
    await page.click(calc);
    await page.waitForSelector(`${box}:not([hidden])`);
    await page.waitForSelector(`${VIEWS[view].progress}[hidden]`, { state: 'attached' });
    const rows = await drawnRows(page, view);
    assert.ok(rows.length > 10 && rows.length < 100, `${view}: ${rows.length} rows drawn`);
    assert.deepEqual(rows[0], expected[view].first, view);
    assert.equal(await page.getAttribute(`${box} table`, 'aria-rowcount'), String(LINES + 1));

    await page.$eval(box, (element) => element.scrollTo(0, element.scrollHeight));
    await page.waitForFunction((selector) => document.querySelector(`${selector} tr:last-child`)
      ?.getAttribute('aria-rowindex') === '100001', body);
    const end = await drawnRows(page, view);
    assert.ok(end.length < 100, `${view}: ${end.length} rows drawn at the end`);
    assert.deepEqual(end.at(-1), expected[view].last, view);
    assert.deepEqual(end.at(-2), expected[view].before, view);
    // The last row lies inside the box, below the header that stays.
    const [boxBottom, rowBottom, headTop, boxTop] = await page.$eval(box, (element) => [
      element.getBoundingClientRect().bottom, element.querySelector('tbody:not([aria-hidden]) tr:last-child').getBoundingClientRect().bottom,
      element.querySelector('thead th').getBoundingClientRect().top, element.getBoundingClientRect().top]);
    assert.ok(rowBottom <= boxBottom + 1 && rowBottom > boxBottom - 40, `${view}: last row at ${rowBottom}, box ends ${boxBottom}`);
    assert.ok(Math.abs(headTop - boxTop) < 1, `${view}: header at ${headTop}, box at ${boxTop}`);

    // Leaving the view and coming back still finds only a window of rows.
    await page.click('.sidebar [data-view="home"]');
    await page.click(`.sidebar [data-view="${view}"]`);
    const back = await drawnRows(page, view);
    assert.ok(back.length > 10 && back.length < 100, `${view}: ${back.length} rows drawn on coming back`);

    await page.click(copy);
    await page.waitForSelector('.toast-info');
    const copied = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
    if (view === 'format') {
      assert.equal(copied.length, LINES);
      assert.deepEqual([copied[0], copied[998], copied[999], copied[54_320]], ['1.00', '999.00', '请输入有效数字', '54,321.00']);
    } else {
      assert.equal(copied.length, LINES + 1);
      assert.deepEqual([copied[0], copied[1], copied[1000], copied[LINES]], [
        '输入\t不含税\t税额\t含税\t税率', '1\t0.88\t0.12\t1.00\t13%', 'n/a\t请输入有效金额', 'n/a\t请输入有效金额']);
    }
    assert.deepEqual(page.errors, []);
  }
});

test('a long batch shows its progress, and Cancel keeps the earlier result or says there is none', async (t) => {
  const cases = [
    // view, language, an earlier batch, the rows left, the status line
    ['format', 'zh', '1000', [['2', '1', '1000', '1,000.00']], '已取消；下方仍是上一次的结果'],
    ['tax', 'en', null, [], 'Cancelled; no result'],
  ];
  for (const [view, locale, earlier, rowsLeft, status] of cases) {
    const { calc, cancel, progress, box } = VIEWS[view];
    const page = await app.open(t, { view });
    await page.selectOption('#localeSelect', locale);
    await VIEWS[view].open(page);
    await holdPieces(page);
    if (earlier !== null) {
      await paste(page, view, earlier);
      await page.click(calc);
    }
    await paste(page, view, column);
    await page.click(calc);
    await page.waitForSelector(`${progress}:not([hidden])`);
    const bar = await page.$eval(`${progress} progress`, (element) => [element.value, element.max]);
    assert.ok(bar[0] > 0 && bar[0] < LINES && bar[1] === LINES, `${view}: progress ${bar}`);
    assert.match(await page.textContent(`${progress} span`), locale === 'zh' ? /^已计算 \d+ \/ 100000 行$/ : /^\d+ of 100000 lines done$/);
    // The page still answers while the batch runs: the field takes what is typed.
    await page.fill(VIEWS[view].input, '12');
    assert.equal(await page.inputValue(VIEWS[view].input), '12');

    await page.click(cancel);
    await page.evaluate(() => window.nextPiece?.());
    assert.equal(await page.isHidden(progress), true);
    assert.equal(await page.textContent(VIEWS[view].status), status);
    assert.equal(await page.isHidden(box), rowsLeft.length === 0);
    assert.deepEqual(await drawnRows(page, view), rowsLeft);
    assert.equal(await page.evaluate(() => document.activeElement?.id), calc.slice(1));

    // The next batch runs to its end and takes the status line away.
    const shorter = column.split('\n').slice(0, 10_000).join('\n');
    await paste(page, view, shorter);
    await page.click(calc);
    await finishPieces(page, view);
    assert.equal(await page.isHidden(VIEWS[view].status), true);
    assert.equal(await page.getAttribute(`${box} table`, 'aria-rowcount'), '10001');
    assert.deepEqual(page.errors, []);
  }
});

test('printing a batch table puts every row on paper, not only those in view', async (t) => {
  const page = await app.open(t, { view: 'format' });
  await VIEWS.format.open(page);
  await paste(page, 'format', column.split('\n').slice(0, 130).join('\n'));
  await page.click(VIEWS.format.calc);
  const printed = await page.evaluate(async () => {
    const { preparePrintBlocks, PRINT_BLOCK_ROWS } = await import('/assets/shell/print-view.js');
    const restore = preparePrintBlocks();
    const blocks = [...document.querySelectorAll('#view-format .print-block tbody')].map((body) => [...body.rows]);
    restore();
    return { size: PRINT_BLOCK_ROWS, first: blocks.map((rows) => rows[0].cells[0].textContent), rows: blocks.flat().length,
      last: blocks.at(-1).at(-1).cells[2].textContent };
  });
  assert.equal(printed.rows, 130);
  assert.deepEqual(printed.first, Array.from({ length: Math.ceil(130 / printed.size) }, (_, block) => String(block * printed.size + 1)));
  assert.equal(printed.last, '130.00');
});
