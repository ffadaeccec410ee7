// Export and print from the page's side in Chromium: what the page hands the host (a
// stand-in for the host's "host" message handler answers), what it tells the user, and
// how a view looks on paper.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { showView, useApp } from '../../tests/page/harness.mjs';
import { installFakeHandler } from './fake-host.mjs';

const app = useApp();

async function openLoan(t, { withHost = true } = {}) {
  const page = await app.open(t, {
    today: '2026-12-15',
    prepare: withHost ? (opened) => opened.addInitScript(installFakeHandler) : async () => {},
  });
  await showView(page, 'loan');
  await page.fill('#loanPrincipal', '10000');
  await page.fill('#loanRate', '6');
  await page.fill('#loanMonths', '12');
  await page.click('#loanCalc');
  return page;
}

const toasts = (page) => page.$$eval('#toastStack .toast', (all) => all.map((toast) => toast.textContent));
const saveMessages = (page) => page.evaluate(() => window.hostMessages.filter((message) => message.op === 'saveTable'));

async function exportAs(page, format) {
  await page.click('#loanExport [data-export-trigger]');
  await page.click(`#loanExport [data-export-format="${format}"]`);
}

test('Export hands the host the copied schedule as typed cells, the summary as a second sheet, under today\'s name', async (t) => {
  const page = await openLoan(t);
  await page.evaluate(() => { window.hostAnswers.saveTable = 'saved'; });
  await exportAs(page, 'xlsx');
  await page.waitForFunction(() => document.querySelector('#toastStack .toast')?.textContent === '已导出');
  const [message] = await saveMessages(page);
  assert.equal(message.format, 'xlsx');
  assert.equal(message.name, '贷款还款计划-2026-12-15');
  assert.equal(message.title, '导出表格');
  const [schedule, summary] = message.sheets;
  assert.equal(schedule.name, '还款计划');
  assert.deepEqual(schedule.header, ['期数', '月供', '本金', '利息', '剩余本金']);
  // Twelve periods and the year's subtotal line, as the copy has them.
  assert.equal(schedule.rows.length, 13);
  assert.equal(typeof schedule.rows[12][0], 'string', JSON.stringify(schedule.rows[12]));
  assert.deepEqual(schedule.rows[12].slice(1),
    [{ n: 10327.96, d: 2 }, { n: 10000, d: 2 }, { n: 327.96, d: 2 }, { n: 0, d: 2 }]);
  assert.deepEqual(schedule.rows[0],
    [{ n: 1, d: 0 }, { n: 860.66, d: 2 }, { n: 810.66, d: 2 }, { n: 50, d: 2 }, { n: 9189.34, d: 2 }]);
  assert.deepEqual(schedule.rows[11][4], { n: 0, d: 2 });
  assert.equal(summary.name, '试算摘要');
  assert.deepEqual(summary.header, []);
  assert.deepEqual(summary.rows.slice(0, 3), [['还款方式', '等额本息'], ['贷款本金', { n: 10000, d: 2 }], ['年利率', '6%']]);
  // The menu closes once a format is picked.
  assert.equal(await page.isHidden('#loanExport [role="menu"]'), true);
});

test('English pages export English headers and names', async (t) => {
  const page = await openLoan(t);
  await page.selectOption('.sidebar-locale select', 'en');
  await exportAs(page, 'csv');
  await page.waitForFunction(() => window.hostMessages.some((message) => message.op === 'saveTable'));
  const [message] = await saveMessages(page);
  assert.equal(message.format, 'csv');
  assert.equal(message.name, 'Loan schedule-2026-12-15');
  assert.deepEqual(message.sheets.map((sheet) => sheet.name), ['Schedule', 'Summary']);
  assert.equal(message.sheets[0].header[0], 'Period');
});

test('the host\'s answer becomes the user\'s message; a cancelled dialog says nothing', async (t) => {
  const cases = [
    { answer: 'cancelled', toast: null },
    { answer: { reject: 'table too large' }, toast: '表格过大，无法导出（最多 200,000 行）' },
    { answer: { reject: 'write failed: Permission denied' }, toast: '导出失败：Permission denied' },
    { answer: { reject: 'malformed request' }, toast: '导出失败：请求被拒绝（malformed request）' },
  ];
  const page = await openLoan(t);
  for (const { answer, toast } of cases) {
    await page.evaluate((value) => {
      window.hostAnswers.saveTable = value;
      window.hostMessages.length = 0;
      document.getElementById('toastStack').replaceChildren();
    }, answer);
    await exportAs(page, 'xlsx');
    await page.waitForFunction(() => window.hostMessages.length === 1);
    // A message, when there is one, comes within the same turn of the answer.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    assert.deepEqual(await toasts(page), toast ? [toast] : [], JSON.stringify(answer));
  }
});

test('with no result yet Export says so and asks the host nothing', async (t) => {
  const page = await app.open(t, { view: 'loan', prepare: (opened) => opened.addInitScript(installFakeHandler) });
  await page.click('#loanExport [data-export-trigger]');
  assert.deepEqual(await toasts(page), ['暂无结果']);
  assert.equal(await page.isHidden('#loanExport [role="menu"]'), true);
  assert.deepEqual(await saveMessages(page), []);
});

test('Print and Ctrl+P ask the host to print; in a plain browser Export is not offered', async (t) => {
  const page = await openLoan(t);
  await page.evaluate(() => { window.hostAnswers.print = 'printed'; });
  await page.click('#view-loan [data-print]');
  await page.keyboard.press('Control+p');
  await page.waitForFunction(() => window.hostMessages.filter((message) => message.op === 'print').length === 2);
  assert.deepEqual(await toasts(page), []);

  const plain = await openLoan(t, { withHost: false });
  assert.equal(await plain.isHidden('#loanExport'), true);
  assert.equal(await plain.isVisible('#view-loan [data-print]'), true);
});

test('every tool that shows a result offers Print beside its buttons, and it asks the host to print', async (t) => {
  const page = await app.open(t, { prepare: (opened) => opened.addInitScript(installFakeHandler) });
  await page.evaluate(() => { window.hostAnswers.print = 'printed'; });
  const views = ['rmb', 'rmb-reverse', 'check-date', 'format', 'tax', 'date-calc', 'interest', 'loan', 'depreciation',
    'allocate', 'iit', 'validate'];
  for (const [index, view] of views.entries()) {
    await showView(page, view);
    const button = page.locator(`#view-${view} [data-print]:visible`).first();
    assert.equal(await button.textContent(), '打印', view);
    await button.click();
    await page.waitForFunction((count) => window.hostMessages.filter((message) => message.op === 'print').length === count,
      index + 1);
  }
});

test('on paper either theme is dark on white, the frame and buttons go, and the schedule runs on with its header', async (t) => {
  const page = await openLoan(t);
  await page.emulateMedia({ media: 'print' });
  for (const theme of ['dark', 'light']) {
    const look = await page.evaluate((chosen) => {
      document.documentElement.dataset.theme = chosen;
      const style = (selector) => getComputedStyle(document.querySelector(selector));
      return {
        background: style('body').backgroundColor,
        text: style('.view.active .view-title').color,
        sidebar: style('.sidebar').display,
        titlebar: style('.titlebar').display,
        buttons: style('#loanCalc').display,
        header: style('#loanScheduleTable thead').display,
        wrap: [style('.tallyfold-schedule-wrap').maxHeight, style('.tallyfold-schedule-wrap').overflow],
        row: style('#loanScheduleTable tbody tr').breakInside,
      };
    }, theme);
    assert.deepEqual(look, {
      background: 'rgb(255, 255, 255)',
      text: 'rgb(0, 0, 0)',
      sidebar: 'none',
      titlebar: 'none',
      buttons: 'none',
      header: 'table-header-group',
      wrap: ['none', 'visible'],
      row: 'avoid',
    }, theme);
  }
});

test('a copied text becomes a number only where the column holds numbers and the text is a plain decimal', async (t) => {
  const page = await app.open(t);
  const cases = [
    ['1234.50', true, { n: 1234.5, d: 2 }],
    ['-3', true, { n: -3, d: 0 }],
    ['0.1', true, { n: 0.1, d: 1 }],
    ['1234.50', false, '1234.50'],   // a pasted input stays as typed
    ['007', false, '007'],
    ['1,234.50', true, '1,234.50'],  // grouped: formatted text, not the engine's plain number
    ['4.35%', true, '4.35%'],
    ['1e5', true, '1e5'],
    ['0.12345678901', true, '0.12345678901'],  // more decimals than a format shows
    ['无法解析为数字', true, '无法解析为数字'],
    ['', true, null],
  ];
  const typed = await page.evaluate(async (all) => {
    const { typedCell } = await import('/assets/shell/table-export.js');
    return all.map(([text, numeric]) => typedCell(text, numeric));
  }, cases);
  assert.deepEqual(typed, cases.map(([, , expected]) => expected));
});

test('the price-tax batch exports its copied table: the input as typed, the amounts as numbers', async (t) => {
  const page = await app.open(t, { view: 'tax', prepare: (opened) => opened.addInitScript(installFakeHandler) });
  await page.click('[data-tax-tab="batch"]');
  await page.fill('#taxBatchInput', '113\n\nabc');
  await page.click('#taxBatchCalc');
  await page.click('#taxBatchExport [data-export-trigger]');
  await page.click('#taxBatchExport [data-export-format="csv"]');
  await page.waitForFunction(() => window.hostMessages.some((message) => message.op === 'saveTable'));
  const [{ name, sheets: [sheet] }] = await saveMessages(page);
  assert.equal(name, '价税分离-2026-06-12');
  assert.deepEqual(sheet.header, ['输入', '不含税', '税额', '含税', '税率']);
  assert.deepEqual(sheet.rows[0].slice(0, 4), ['113', { n: 100, d: 2 }, { n: 13, d: 2 }, { n: 113, d: 2 }]);
  assert.deepEqual(sheet.rows[1], [null]);
  assert.equal(sheet.rows[2][0], 'abc');
  assert.equal(typeof sheet.rows[2][1], 'string');
});

test('a long table prints as blocks of rows, each under its own header, and the blocks go after printing', async (t) => {
  const page = await openLoan(t);
  await page.fill('#loanMonths', '120');
  await page.click('#loanCalc');
  const blocks = await page.evaluate(async () => {
    const { preparePrintBlocks, PRINT_BLOCK_ROWS } = await import('/assets/shell/print-view.js');
    const restore = preparePrintBlocks();
    const printed = [...document.querySelectorAll('#view-loan .print-block table')].map((table) => ({
      header: table.tHead.rows[0].cells[0].textContent,
      rows: table.tBodies[0].rows.length,
      first: table.tBodies[0].rows[0].cells[0].textContent,
    }));
    const replaced = document.querySelector('#loanScheduleTable').closest('.print-replaced') !== null;
    // The heading goes on paper inside the first block, so it is never left alone at a page's foot.
    const headings = [...document.querySelectorAll('#loanScheduleCard .card-section-title')].map((heading) => [
      heading.textContent, heading.closest('.print-block') ? 'first block' : heading.classList.contains('print-replaced') ? 'replaced' : 'shown',
    ]);
    const headedBlocks = [...document.querySelectorAll('#view-loan .print-block')].map((block) => block.querySelector('.card-section-title') !== null);
    restore();
    return { size: PRINT_BLOCK_ROWS, printed, replaced, headings, headedBlocks, left: document.querySelectorAll('.print-blocks, .print-replaced').length };
  });
  // The shown rows: 120 months, each year closed by its subtotal row.
  const shown = await page.$$eval('#loanScheduleTable tbody tr', (rows) => rows.map((row) => row.cells[0].textContent));
  assert.equal(shown.length, 130);
  const starts = [];
  for (let first = 0; first < shown.length; first += blocks.size) starts.push(shown[first]);
  assert.deepEqual(blocks.printed.map((block) => block.first), starts);
  assert.ok(blocks.printed.every((block) => block.header === '期数' && block.rows <= blocks.size));
  assert.equal(blocks.printed.reduce((sum, block) => sum + block.rows, 0), shown.length);
  assert.equal(blocks.replaced, true);
  assert.deepEqual(blocks.headings, [['还款计划', 'replaced'], ['还款计划', 'first block']]);
  assert.deepEqual(blocks.headedBlocks, [true, false, false, false]);
  assert.equal(blocks.left, 0);
});

test('depreciation exports both copied tables under their shown headers and its results', async (t) => {
  const page = await app.open(t, { view: 'depreciation', prepare: (opened) => opened.addInitScript(installFakeHandler) });
  await page.fill('#deprCost', '12000');
  await page.fill('#deprSalvage', '0');
  await page.fill('#deprYears', '1');
  await page.fill('#deprStartMonth', '2026-04');
  await page.click('#deprCalc');
  await page.click('#deprExport [data-export-trigger]');
  await page.click('#deprExport [data-export-format="xlsx"]');
  await page.waitForFunction(() => window.hostMessages.some((message) => message.op === 'saveTable'));
  const [{ sheets: [years, months, results] }] = await saveMessages(page);
  assert.deepEqual([years.name, months.name, results.name], ['按年折旧', '按月折旧', '折旧结果']);
  assert.equal(years.header.length, years.rows[0].length);
  assert.equal(months.header.length, months.rows[0].length);
  assert.equal(months.rows.length, 12);
  // With a start month the month column is the calendar month, which stays text.
  assert.deepEqual(months.rows[0].slice(0, 3), [{ n: 1, d: 0 }, { n: 1, d: 0 }, '2026-04']);
  assert.deepEqual(months.rows[0].slice(-3), [{ n: 1000, d: 2 }, { n: 1000, d: 2 }, { n: 11000, d: 2 }]);
  assert.ok(results.rows.some(([, value]) => value?.n === 1000 && value.d === 2));
});
