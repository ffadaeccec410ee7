// The loan schedule saved as an Excel workbook and as CSV, and printed, in the real app.
// The test build answers the save dialog with a scratch folder and prints to a PDF file
// instead of showing the print dialog; the files are read back with the tools a user's
// machine would open them with (openpyxl for the workbook, poppler for the PDF).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { useDesktopApp } from './desktop.mjs';
import { Keys } from './webdriver.mjs';

const execFileAsync = promisify(execFile);
const here = path.dirname(fileURLToPath(import.meta.url));
const xlsxReader = path.join(here, '../../host/test/read_xlsx.py');

// Set before the desktop starts: the driver, and the app it starts, inherit them.
const scratch = await mkdtemp(path.join(os.tmpdir(), 'tallyfold-export-'));
const printedPdf = path.join(scratch, 'printed.pdf');
process.env.TALLYFOLD_TEST_SAVE_DIR = scratch;
process.env.TALLYFOLD_TEST_PRINT_PDF = printedPdf;

describe('exporting and printing the loan schedule', { timeout: 300_000 }, () => {
  const app = useDesktopApp({ today: '2026-12-15' });
  const toasts = () => app.execute(`return [...document.querySelectorAll('#toastStack .toast')]
    .map((toast) => toast.textContent)`);
  const fileSize = (file) => stat(file).then(({ size }) => size, () => 0);

  after(() => rm(scratch, { recursive: true, force: true }));

  async function calculate(months) {
    await app.open('loan');
    await app.type('#loanPrincipal', '10000');
    await app.type('#loanRate', '6');
    await app.type('#loanMonths', String(months));
    await app.click('#loanCalc');
  }

  async function exportAs(format) {
    await app.click('#loanExport [data-export-trigger]');
    await app.click(`#loanExport [data-export-format="${format}"]`);
    const file = path.join(scratch, `贷款还款计划-2026-12-15.${format}`);
    await app.waitUntil(async () => (await toasts()).includes('已导出'), { timeoutMs: 20_000, what: 'the export' });
    return file;
  }

  test('Excel: the schedule as numbers with their formats, the summary on a second sheet', async () => {
    await calculate(12);
    const file = await exportAs('xlsx');
    const { stdout } = await execFileAsync('/usr/bin/python3', [xlsxReader, file]);
    const [schedule, summary] = JSON.parse(stdout).sheets;

    assert.equal(schedule.name, '还款计划');
    assert.equal(schedule.frozen, 'A2');
    assert.deepEqual(schedule.rows[0].map((cell) => [cell.value, cell.bold]),
      [['期数', true], ['月供', true], ['本金', true], ['利息', true], ['剩余本金', true]]);
    const row = (index) => schedule.rows[index].map((cell) => [cell.value, cell.type, cell.format]);
    assert.deepEqual(row(1), [[1, 'n', '#,##0'], [860.66, 'n', '#,##0.00'], [810.66, 'n', '#,##0.00'],
      [50, 'n', '#,##0.00'], [9189.34, 'n', '#,##0.00']]);
    assert.deepEqual(row(12).map(([value]) => value), [12, 860.7, 856.42, 4.28, 0]);
    // The year's subtotal line closes the table, as in the copy.
    assert.deepEqual(row(13).slice(1).map(([value, type]) => [value, type]),
      [[10327.96, 'n'], [10000, 'n'], [327.96, 'n'], [0, 'n']]);
    assert.equal(schedule.rows.length, 14);

    assert.equal(summary.name, '试算摘要');
    const pairs = Object.fromEntries(summary.rows.map(([label, value]) => [label.value, [value.value, value.type]]));
    assert.deepEqual(pairs['还款方式'], ['等额本息', 's']);
    assert.deepEqual(pairs['年利率'], ['6%', 's']);
    assert.deepEqual(pairs['总利息'], [327.96, 'n']);
  });

  test('CSV: UTF-8 with a byte-order mark, CR LF lines, the copied numbers', async () => {
    const file = await exportAs('csv');
    const text = await readFile(file, 'utf8');
    assert.ok(text.startsWith('\uFEFF期数,月供,本金,利息,剩余本金\r\n1,860.66,810.66,50.00,9189.34\r\n'), text.slice(0, 80));
    assert.ok(text.includes('\r\n12,860.70,856.42,4.28,0.00\r\n'));
    // The summary follows the table after an empty line.
    assert.match(text, /\r\n\r\n还款方式,等额本息\r\n/);
    assert.equal(text.split('\r\n').filter((line) => line.includes('\n')).length, 0);
  });

  test('Ctrl+P prints the view to paper: a long schedule over pages, each with its header row', async () => {
    await calculate(120);
    await app.pressKeys([Keys.control, 'p']);
    await app.waitUntil(async () => (await fileSize(printedPdf)) > 0 && (await execFileAsync('pdfinfo', [printedPdf])
      .then(() => true, () => false)), { timeoutMs: 60_000, what: 'the printed PDF' });
    const { stdout: info } = await execFileAsync('pdfinfo', [printedPdf]);
    const pages = Number(info.match(/^Pages:\s+(\d+)/m)[1]);
    assert.ok(pages >= 3, `120 rows take several pages, not ${pages}`);
    // pdftotext reads some of the CJK font's glyphs back as other code points (月 as the
    // radical ⽉) or not at all, so the checks hold to figures and characters it keeps.
    const { stdout: all } = await execFileAsync('pdftotext', ['-layout', printedPdf, '-']);
    assert.match(all, /13322\.42/);
    assert.match(all, /^\s*1\s+111\.02\s+61\.02\s+50\.00\s+9938\.98\s*$/m);
    assert.match(all, /^\s*120\s+111\.04\s+110\.49\s+0\.55\s+0\.00\s*$/m);
    // No sidebar, title bar or buttons on paper.
    assert.doesNotMatch(all, /Tallyfold|校验|复制|清空|导出|打印/);
    const texts = [];
    for (let page = 1; page <= pages; page += 1) {
      const { stdout } = await execFileAsync('pdftotext', ['-layout', '-f', String(page), '-l', String(page), printedPdf, '-']);
      texts.push(stdout);
    }
    for (let page = 2; page <= pages; page += 1) {
      // The header's 月供 (month's payment) appears on no page but in the header row.
      assert.match(texts[page - 1], /供/, `page ${page} repeats the header row`);
    }
    // The schedule's heading (还款计划, read back without its 款) is printed over the first
    // rows it names, not alone at the foot of the page before them.
    const firstRows = texts.findIndex((text) => /^\s*1\s+111\.02\s/m.test(text));
    assert.match(texts[firstRows], /^\s*还\S*\s*计划\s*$/m, `page ${firstRows + 1} of ${pages}`);
    assert.deepEqual((await toasts()).filter((toast) => toast.startsWith('打印失败')), []);
  });
});
