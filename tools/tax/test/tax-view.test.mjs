// The price–tax view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const openTax = (t) => app.open(t, { view: 'tax' });

// The custom rate is typed when `rate` is not one of the select's values.
async function chooseRate(page, rate) {
  const values = await page.$$eval('#taxRateSelect option', (options) => options.map((option) => option.value));
  if (values.includes(rate)) {
    await page.selectOption('#taxRateSelect', rate);
    return;
  }
  await page.selectOption('#taxRateSelect', 'custom');
  await page.fill('#taxCustomRate', rate);
}

const resultRows = (page) => page.$$eval('#taxResultRows .meta-row', (rows) => rows.map((row) => {
  const [label, value] = row.children;
  return [label.textContent, value.textContent, value.classList.contains('tf-highlight')];
}));

const errorText = (page) => page.$eval('#taxError', (line) => (line.hidden ? null : line.textContent));

const rateOptions = (page) => page.$$eval('#taxRateSelect option', (options) => options.map((option) => [option.value, option.textContent]));

// Empties the toast stack, so the next toast read is the one the next step shows.
const dropToasts = (page) => page.evaluate(() => document.getElementById('toastStack').replaceChildren());

async function nextToast(page) {
  const toast = await page.waitForSelector('.toast');
  const shown = { text: await toast.textContent(), error: await toast.evaluate((node) => node.classList.contains('toast-error')) };
  await dropToasts(page);
  return shown;
}

const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

const batchRows = (page) => page.$$eval('#taxBatchBody tr', (rows) => rows.map((row) => [...row.cells].map((cell) => (
  cell.colSpan > 1 ? { text: cell.textContent, colSpan: cell.colSpan, className: cell.className } : cell.textContent))));

test('the rate select lists the table with 13% chosen, and the version beside the subtitle', async (t) => {
  const page = await openTax(t);
  assert.deepEqual(await rateOptions(page), [
    ['0.13', '13%（一般纳税人常见）'],
    ['0.09', '9%（交通运输、建筑等）'],
    ['0.06', '6%（现代服务、金融等）'],
    ['0.03', '3%（小规模征收率）'],
    ['0.01', '1%（小规模优惠征收率）'],
    ['custom', '自定义…'],
  ]);
  assert.equal(await page.inputValue('#taxRateSelect'), '0.13');
  assert.equal(await page.textContent('#taxRateVersion'), '税率版本：2026');
  assert.equal(await page.isHidden('#taxCustomRateField'), true);
  await page.selectOption('#taxRateSelect', 'custom');
  assert.equal(await page.isVisible('#taxCustomRateField'), true);
  await page.selectOption('#taxRateSelect', '0.09');
  assert.equal(await page.isHidden('#taxCustomRateField'), true);
});

test('a single amount splits by direction and rate into five rows, the input echoed as typed', async (t) => {
  const page = await openTax(t);
  const cases = [
    ['inclusive', '0.13', '1130', '13%', '1000.00', '130.00', '1130.00'],
    ['inclusive', '0.13', '1,130.00', '13%', '1000.00', '130.00', '1130.00'],
    ['inclusive', '0.13', '0.01', '13%', '0.01', '0.00', '0.01'],
    ['inclusive', '0.13', '-1130', '13%', '-1000.00', '-130.00', '-1130.00'],
    ['inclusive', '0.06', '1000', '6%', '943.40', '56.60', '1000.00'],
    ['inclusive', '0.01', '1000', '1%', '990.10', '9.90', '1000.00'],
    ['exclusive', '0.13', '1000', '13%', '1000.00', '130.00', '1130.00'],
    ['exclusive', '0.09', '1000', '9%', '1000.00', '90.00', '1090.00'],
    ['exclusive', ' 6 % ', '1000', '6%', '1000.00', '60.00', '1060.00'],
    ['exclusive', '13％', '1000', '13%', '1000.00', '130.00', '1130.00'],
    ['exclusive', '6.5', '1000', '6.5%', '1000.00', '65.00', '1065.00'],
    ['exclusive', '0.1234567', '100', '12.3457%', '100.00', '12.35', '112.35'],
    ['inclusive', '100', '300', '100%', '150.00', '150.00', '300.00'],
  ];
  for (const [mode, rate, typed, rateText, excl, tax, incl] of cases) {
    await page.click(`[data-tax-mode="${mode}"]`);
    await chooseRate(page, rate);
    await page.fill('#taxAmount', typed);
    await page.press('#taxAmount', 'Enter');
    assert.deepEqual(await resultRows(page), [
      [mode === 'inclusive' ? '输入（含税）' : '输入（不含税）', typed, false],
      ['税率', rateText, false],
      ['不含税金额', excl, true],
      ['税额', tax, true],
      ['含税金额', incl, true],
    ], `${mode} ${rate} ${typed}`);
    assert.equal(await errorText(page), null);
  }
});

test('Calculate computes too; Shift+Enter and typing alone do not', async (t) => {
  const page = await openTax(t);
  await page.fill('#taxAmount', '100');
  await page.press('#taxAmount', 'Shift+Enter');
  assert.deepEqual(await resultRows(page), []);
  await page.click('#taxCalc');
  assert.deepEqual((await resultRows(page)).slice(2).map((row) => row[1]), ['88.50', '11.50', '100.00']);
});

test('a bad amount shows its message, empties the list and drops the held result', async (t) => {
  const page = await openTax(t);
  await page.fill('#taxAmount', '1130');
  await page.press('#taxAmount', 'Enter');
  // An empty field and markup; which amounts the engine refuses is its own test's table.
  for (const typed of ['', '<img src=x onerror=alert(1)>']) {
    await page.fill('#taxAmount', typed);
    await page.press('#taxAmount', 'Enter');
    assert.deepEqual([await resultRows(page), await errorText(page)], [[], '请输入有效金额'], typed);
  }
  assert.equal(await page.$$eval('#view-tax img', (images) => images.length), 0);
  await page.click('#taxCopyAll');
  assert.deepEqual(await nextToast(page), { text: '请先计算', error: true });
});

test('a rejected custom rate is reported in the error line and takes the earlier result away', async (t) => {
  const page = await openTax(t);
  // An empty field and one that does not read; which rates the engine refuses is its own
  // test's table.
  for (const rate of ['', 'abc']) {
    await chooseRate(page, '0.13');
    await page.fill('#taxAmount', '1130');
    await page.press('#taxAmount', 'Enter');
    assert.equal((await resultRows(page)).length, 5);
    await chooseRate(page, rate);
    await page.fill('#taxAmount', '500');
    await page.press('#taxAmount', 'Enter');
    assert.deepEqual([await resultRows(page), await errorText(page)], [[], '请选择或输入有效税率'], JSON.stringify(rate));
  }
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await dropToasts(page);
  await page.click('#taxCopyExcl');
  assert.deepEqual(await nextToast(page), { text: '请先计算', error: true });
  assert.equal(await clipboard(page), 'before');
});

test('a custom rate of 1 or less says it was read as a fraction, and how to type a percentage', async (t) => {
  const page = await openTax(t);
  const note = () => page.$eval('#taxRateNote', (line) => (line.hidden ? null : line.textContent));
  await chooseRate(page, '0.95');
  await page.fill('#taxAmount', '1950');
  await page.press('#taxAmount', 'Enter');
  assert.deepEqual((await resultRows(page))[1], ['税率', '95%', false]);
  assert.equal(await note(), '0.95 按 95% 计算；如指 0.95%，请输入 0.95%');
  // Which typed rates get a note is the engine's own test's table.
  await chooseRate(page, '0.95%');
  await page.press('#taxAmount', 'Enter');
  assert.equal(await note(), null);
  // The listed rates are fractions by choice, not by reading.
  await chooseRate(page, '0.06');
  await page.press('#taxAmount', 'Enter');
  assert.equal(await note(), null);
  await page.selectOption('#localeSelect', 'en');
  await chooseRate(page, '1');
  await page.press('#taxAmount', 'Enter');
  assert.equal(await note(), '1 was read as 100%; for 1% type 1%');
  await page.click('[data-tax-tab="batch"]');
  await page.fill('#taxBatchInput', '1000');
  await page.click('#taxBatchCalc');
  assert.equal(await page.textContent('#taxBatchRateNote'), '1 was read as 100%; for 1% type 1%');
  assert.equal(await page.isVisible('#taxBatchRateNote'), true);
});

test('the copy buttons copy the held parts; before a calculation each says to calculate first', async (t) => {
  const page = await openTax(t);
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  for (const id of ['#taxCopyExcl', '#taxCopyTax', '#taxCopyIncl']) await page.click(id);
  await page.click('#taxCopyAll');
  await page.waitForSelector('.toast');
  assert.deepEqual(await page.$$eval('.toast', (toasts) => toasts.map((toast) => toast.textContent)),
    ['请先计算', '请先计算', '请先计算', '请先计算']);
  await dropToasts(page);
  assert.equal(await clipboard(page), 'before');

  await page.fill('#taxAmount', '100');
  await page.press('#taxAmount', 'Enter');
  const copies = [
    ['#taxCopyAll', '不含税金额：88.50\n税额：11.50\n含税金额：100.00'],
    ['#taxCopyExcl', '88.50'],
    ['#taxCopyTax', '11.50'],
    ['#taxCopyIncl', '100.00'],
  ];
  for (const [id, text] of copies) {
    await page.click(id);
    assert.deepEqual(await nextToast(page), { text: '已复制到剪贴板', error: false }, id);
    assert.equal(await clipboard(page), text, id);
  }
  await page.selectOption('#localeSelect', 'en');
  await page.click('#taxCopyAll');
  await nextToast(page);
  assert.equal(await clipboard(page), 'Exclusive: 88.50\nTax: 11.50\nInclusive: 100.00');
});

test('Clear empties the amount, the custom rate and the result; rate, direction and batch stay', async (t) => {
  const page = await openTax(t);
  await page.click('[data-tax-mode="exclusive"]');
  await chooseRate(page, '6');
  await page.click('[data-tax-tab="batch"]');
  await page.fill('#taxBatchInput', '1000');
  await page.click('#taxBatchCalc');
  await page.click('[data-tax-tab="single"]');
  await page.fill('#taxAmount', 'x');
  await page.press('#taxAmount', 'Enter');
  await page.click('#taxClear');
  const state = await page.evaluate(() => ({
    amount: document.getElementById('taxAmount').value,
    custom: document.getElementById('taxCustomRate').value,
    rows: document.getElementById('taxResultRows').childElementCount,
    errorHidden: document.getElementById('taxError').hidden,
    focus: document.activeElement.id,
    select: document.getElementById('taxRateSelect').value,
    mode: document.querySelector('[data-tax-mode].active').dataset.taxMode,
    batch: document.getElementById('taxBatchInput').value,
  }));
  assert.deepEqual(state, {
    amount: '', custom: '', rows: 0, errorHidden: true, focus: 'taxAmount', select: 'custom', mode: 'exclusive', batch: '1000',
  });
  await page.click('#taxCopyAll');
  assert.deepEqual(await nextToast(page), { text: '请先计算', error: true });
  await page.click('[data-tax-tab="batch"]');
  assert.deepEqual(await batchRows(page), [['1', '1000', '1000.00', '60.00', '1060.00', '6%']]);
});

test('the direction tabs relabel the amount field without recomputing', async (t) => {
  const page = await openTax(t);
  const field = () => page.evaluate(() => ({
    label: document.getElementById('taxAmountLabel').textContent,
    placeholder: document.getElementById('taxAmount').placeholder,
    active: [...document.querySelectorAll('[data-tax-mode].active')].map((tab) => tab.dataset.taxMode),
  }));
  assert.deepEqual(await field(), { label: '含税金额', placeholder: '例如 1130.00', active: ['inclusive'] });
  await page.fill('#taxAmount', '1130');
  await page.press('#taxAmount', 'Enter');
  const shown = await resultRows(page);
  await page.click('[data-tax-mode="exclusive"]');
  assert.deepEqual(await field(), { label: '不含税金额', placeholder: '例如 1000.00', active: ['exclusive'] });
  assert.deepEqual(await resultRows(page), shown);
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await field(), { label: 'Tax-exclusive amount', placeholder: 'e.g. 1000.00', active: ['exclusive'] });
});

test('a language switch refills the rate texts and keeps the chosen rate', async (t) => {
  const page = await openTax(t);
  await page.selectOption('#taxRateSelect', '0.06');
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await rateOptions(page), [
    ['0.13', '13%（General VAT）'],
    ['0.09', '9%（Transport, construction, etc.）'],
    ['0.06', '6%（Modern services, finance, etc.）'],
    ['0.03', '3%（Small-scale levy）'],
    ['0.01', '1%（Small-scale preferential）'],
    ['custom', 'Custom…'],
  ]);
  assert.equal(await page.inputValue('#taxRateSelect'), '0.06');
  assert.equal(await page.textContent('#taxRateVersion'), 'Rate table: 2026');

  await chooseRate(page, '9');
  await page.selectOption('#localeSelect', 'zh');
  assert.equal(await page.inputValue('#taxRateSelect'), 'custom');
  assert.equal(await page.isVisible('#taxCustomRateField'), true);
  await page.fill('#taxAmount', '1090');
  await page.press('#taxAmount', 'Enter');
  assert.deepEqual((await resultRows(page)).slice(1).map((row) => row[1]), ['9%', '1000.00', '90.00', '1090.00']);
});

test('the tabs show one card each; the batch table only with held rows', async (t) => {
  const page = await openTax(t);
  const shown = () => page.evaluate(() => Object.fromEntries(
    ['taxSingle', 'taxBatch', 'taxResultCard', 'taxBatchTable'].map((id) => [id, !document.getElementById(id).hidden]),
  ));
  assert.deepEqual(await shown(), { taxSingle: true, taxBatch: false, taxResultCard: true, taxBatchTable: false });
  await page.click('[data-tax-tab="batch"]');
  assert.deepEqual(await shown(), { taxSingle: false, taxBatch: true, taxResultCard: false, taxBatchTable: false });
  assert.equal(await page.$eval('[data-tax-tab="batch"]', (tab) => tab.classList.contains('active')), true);
  await page.fill('#taxBatchInput', '1130');
  await page.click('#taxBatchCalc');
  assert.equal((await shown()).taxBatchTable, true);
  await page.click('[data-tax-tab="single"]');
  assert.deepEqual(await shown(), { taxSingle: true, taxBatch: false, taxResultCard: true, taxBatchTable: false });
  await page.click('[data-tax-tab="batch"]');
  assert.equal((await shown()).taxBatchTable, true);
  await page.fill('#taxBatchInput', '\n  \n');
  await page.click('#taxBatchCalc');
  assert.equal((await shown()).taxBatchTable, false);
  await page.click('#taxBatchCopy');
  assert.deepEqual(await nextToast(page), { text: '暂无结果', error: true });
});

test('emptying the batch field takes its table and rate note away, and Copy then says there are no results', async (t) => {
  const page = await openTax(t);
  await chooseRate(page, '1');
  await page.click('[data-tax-tab="batch"]');
  await page.fill('#taxBatchInput', '1000');
  await page.click('#taxBatchCalc');
  assert.equal((await batchRows(page)).length, 1);
  assert.equal(await page.isVisible('#taxBatchRateNote'), true);
  // A column of blank lines is still a column: only an empty field drops the result.
  await page.fill('#taxBatchInput', '\n ');
  assert.equal((await batchRows(page)).length, 1);
  await page.fill('#taxBatchInput', '');
  assert.deepEqual(await batchRows(page), []);
  assert.deepEqual(await page.evaluate(() => ['taxBatchTable', 'taxBatchRateNote'].map((id) => document.getElementById(id).hidden)),
    [true, true]);
  assert.equal(await page.getAttribute('#taxBatchTable table', 'aria-rowcount'), null);
  await page.click('#taxBatchCopy');
  assert.deepEqual(await nextToast(page), { text: '暂无结果', error: true });
});

const PASTED = '1130\r\n1000,6%\r\n2000\t13%\r\nabc\r\n1000,\r\n1,130\r\n500;9\r\n1000，0.06\r\n\r\n300 ; 1';

test('a pasted column gives one table row per line, failures spanning four columns', async (t) => {
  const page = await openTax(t);
  await page.click('[data-tax-tab="batch"]');
  await page.fill('#taxBatchInput', PASTED);
  await page.click('#taxBatchCalc');
  const failed = (text) => ({ text, colSpan: 4, className: 'batch-err' });
  assert.deepEqual(await batchRows(page), [
    ['1', '1130', '1000.00', '130.00', '1130.00', '13%'],
    ['2', '1000,6%', '943.40', '56.60', '1000.00', '6%'],
    ['3', '2000\t13%', '1769.91', '230.09', '2000.00', '13%'],
    ['4', 'abc', failed('请输入有效金额')],
    ['5', '1000,', failed('请输入有效税率（如 13 或 13%）')],
    ['6', '1,130', '1000.00', '130.00', '1130.00', '13%'],
    ['7', '500;9', '458.72', '41.28', '500.00', '9%'],
    ['8', '1000，0.06', '943.40', '56.60', '1000.00', '6%'],
    ['10', '300 ; 1', '150.00', '150.00', '300.00', '100%'],
  ]);
});

test('a spreadsheet column reads by cells, grouped numbers whole, and rates above 100% are marked', async (t) => {
  const page = await openTax(t);
  await page.click('[data-tax-tab="batch"]');
  // Ended by a line break, as a spreadsheet's column is: it opens no row.
  await page.fill('#taxBatchInput', '1,130.00\t13%\n\n22,600.00\n¥200\n1000,150\n');
  await page.click('#taxBatchCalc');
  assert.deepEqual(await batchRows(page), [
    ['1', '1,130.00\t13%', '1000.00', '130.00', '1130.00', '13%'],
    ['3', '22,600.00', '20000.00', '2600.00', '22600.00', '13%'],
    ['4', '¥200', '176.99', '23.01', '200.00', '13%'],
    ['5', '1000,150', '400.00', '600.00', '1000.00', '⚠ 150%'],
  ]);
  assert.deepEqual(await page.$eval('#taxBatchBody tr:last-child td:last-child', (cell) => [cell.className, cell.title]),
    ['tf-batch-warn', '税率超过 100%，可能读错了该行']);
  assert.equal(await page.textContent('#taxBatchRateWarning'), '⚠ 标记的行税率超过 100%，请核对是否读错');
  assert.equal(await page.isVisible('#taxBatchRateWarning'), true);
  await page.click('#taxBatchCopy');
  await nextToast(page);
  // One line per pasted line, the empty one too, so the copy lines up beside the column.
  assert.equal(await clipboard(page), '输入\t不含税\t税额\t含税\t税率\n'
    + '1,130.00 13%\t1000.00\t130.00\t1130.00\t13%\n'
    + '\n'
    + '22,600.00\t20000.00\t2600.00\t22600.00\t13%\n'
    + '¥200\t176.99\t23.01\t200.00\t13%\n'
    + '1000,150\t400.00\t600.00\t1000.00\t150%');
  await page.fill('#taxBatchInput', '1000');
  await page.click('#taxBatchCalc');
  assert.equal(await page.isHidden('#taxBatchRateWarning'), true);
});

test('in English the failures read in English, in the error line and in the table', async (t) => {
  const page = await openTax(t);
  await page.selectOption('#localeSelect', 'en');
  await page.fill('#taxAmount', 'abc');
  await page.click('#taxCalc');
  assert.equal(await errorText(page), 'Enter a valid amount');
  await page.click('[data-tax-tab="batch"]');
  await page.fill('#taxBatchInput', 'abc\n1000,x');
  await page.click('#taxBatchCalc');
  const failed = (text) => ({ text, colSpan: 4, className: 'batch-err' });
  assert.deepEqual(await batchRows(page), [
    ['1', 'abc', failed('Enter a valid amount')],
    ['2', '1000,x', failed('Enter a valid tax rate (e.g. 13 or 13%)')],
  ]);
  await page.click('#taxBatchCopy');
  await nextToast(page);
  assert.equal(await clipboard(page), '输入\t不含税\t税额\t含税\t税率\nabc\t请输入有效金额\n1000,x\t请输入有效税率（如 13 或 13%）');
});

test('Copy as TSV gives the rows under a Chinese header in both languages', async (t) => {
  const page = await openTax(t);
  await page.click('[data-tax-tab="batch"]');
  await page.click('#taxBatchCopy');
  assert.deepEqual(await nextToast(page), { text: '暂无结果', error: true });

  await page.click('[data-tax-mode="exclusive"]');
  await page.fill('#taxBatchInput', '1000\n2000\t6%\nabc');
  await page.click('#taxBatchCalc');
  const tsv = '输入\t不含税\t税额\t含税\t税率\n'
    + '1000\t1000.00\t130.00\t1130.00\t13%\n'
    + '2000 6%\t2000.00\t120.00\t2120.00\t6%\n'
    + 'abc\t请输入有效金额';
  await page.click('#taxBatchCopy');
  assert.deepEqual(await nextToast(page), { text: '已复制到剪贴板', error: false });
  assert.equal(await clipboard(page), tsv);
  await page.selectOption('#localeSelect', 'en');
  await page.click('#taxBatchCopy');
  assert.deepEqual(await nextToast(page), { text: 'Copied to clipboard', error: false });
  assert.equal(await clipboard(page), tsv);
});

test('a batch without a valid rate toasts and takes the earlier table away', async (t) => {
  const page = await openTax(t);
  await page.click('[data-tax-tab="batch"]');
  await page.fill('#taxBatchInput', '1130');
  await page.click('#taxBatchCalc');
  assert.equal((await batchRows(page)).length, 1);
  await chooseRate(page, 'abc');
  await page.fill('#taxBatchInput', '500\n600');
  await page.click('#taxBatchCalc');
  assert.deepEqual(await nextToast(page), { text: '请选择或输入有效税率', error: true });
  assert.deepEqual(await batchRows(page), []);
  assert.equal(await page.isHidden('#taxBatchTable'), true);
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await page.click('#taxBatchCopy');
  assert.deepEqual(await nextToast(page), { text: '暂无结果', error: true });
  assert.equal(await clipboard(page), 'before');
});

test('pasted markup stays text in the table', async (t) => {
  const page = await openTax(t);
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss();
  });
  await page.click('[data-tax-tab="batch"]');
  await page.fill('#taxBatchInput', '<img src=x onerror=alert(1)>\n<b>5</b>,13');
  await page.click('#taxBatchCalc');
  assert.deepEqual((await batchRows(page)).map((row) => row[1]), ['<img src=x onerror=alert(1)>', '<b>5</b>,13']);
  assert.equal(await page.$$eval('#view-tax img, #view-tax b', (nodes) => nodes.length), 0);
  assert.deepEqual(dialogs, []);
  assert.deepEqual(page.errors, []);
});
