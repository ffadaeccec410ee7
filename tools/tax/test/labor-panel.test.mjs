// The one-off payments tab of the income tax view in Chromium, through the page's engine.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { takeToasts, useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

async function openLabor(t, options = {}) {
  const page = await app.open(t, { view: 'iit', ...options });
  await page.click('[data-iit-tab="labor"]');
  return page;
}

async function calculate(page, kind, income) {
  await page.selectOption('#iitLaborKind', kind);
  await page.fill('#iitLaborIncome', income);
  await page.click('#iitLaborCalc');
}

const shown = (page) => page.evaluate(() => {
  const error = document.getElementById('iitLaborError');
  return {
    rows: [...document.querySelectorAll('#iitLaborRows .meta-row')].map((row) => {
      const [label, value] = row.children;
      return `${label.textContent}: ${value.textContent}${value.classList.contains('tf-highlight') ? '*' : ''}`;
    }),
    error: error.hidden ? null : error.textContent,
  };
});

const batchTable = (page) => page.evaluate(() => (document.getElementById('iitLaborBatchTable').hidden ? null
  : [...document.querySelectorAll('#iitLaborBatchBody tr')].map((row) => [...row.cells].map((cell) => cell.textContent))));

const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

test('one payment of each kind shows its base, rate, quick deduction, tax and net', async (t) => {
  const page = await openLabor(t);
  assert.deepEqual(await page.$$eval('#iitLaborKind option', (options) => options.map((option) => option.textContent)),
    ['劳务报酬', '稿酬', '特许权使用费']);
  const cases = [
    ['labor', '3000', ['每次收入（税前）: 3000.00', '应纳税所得额: 2200.00', '预扣率: 20%', '速算扣除数: 0.00',
      '应预扣税额: 440.00*', '税后收入: 2560.00*']],
    ['author', '5000', ['每次收入（税前）: 5000.00', '应纳税所得额: 2800.00', '预扣率: 20%', '速算扣除数: 0.00',
      '应预扣税额: 560.00*', '税后收入: 4440.00*']],
    ['royalty', '800', ['每次收入（税前）: 800.00', '应纳税所得额: 0.00', '预扣率: 20%', '速算扣除数: 0.00',
      '应预扣税额: 0.00*', '税后收入: 800.00*']],
  ];
  for (const [kind, income, rows] of cases) {
    await calculate(page, kind, income);
    assert.deepEqual(await shown(page), { rows, error: null }, `${kind} ${income}`);
  }
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await shown(page), { rows: ['Payment (before tax): 800.00', 'Taxable amount: 0.00',
    'Withholding rate: 20%', 'Quick deduction: 0.00', 'Tax to withhold: 0.00*', 'After tax: 800.00*'], error: null });
  assert.deepEqual(await page.$$eval('#iitLaborKind option', (options) => options.map((option) => option.textContent)),
    ['Labour services', 'Authorship', 'Royalties']);
});

test('Enter in the payment field calculates, as in the other one-field tools', async (t) => {
  const page = await openLabor(t);
  await page.selectOption('#iitLaborKind', 'labor');
  await page.fill('#iitLaborIncome', '4000');
  await page.press('#iitLaborIncome', 'Enter');
  assert.deepEqual((await shown(page)).rows.slice(-2), ['应预扣税额: 640.00*', '税后收入: 3360.00*']);
});

test('a payment that is not above zero shows the message and removes the last result', async (t) => {
  const page = await openLabor(t);
  // An empty field and markup; which payments the engine refuses is its own test's table.
  for (const income of ['', '<i>5</i>']) {
    await calculate(page, 'labor', '5000');
    await calculate(page, 'labor', income);
    assert.deepEqual(await shown(page), { rows: [], error: '请输入大于 0 的有效金额' }, income);
  }
  await page.selectOption('#localeSelect', 'en');
  await page.click('#iitLaborCalc');
  assert.deepEqual(await shown(page), { rows: [], error: 'Enter a valid amount above 0' });
  assert.equal(await page.$$eval('#view-iit i', (elements) => elements.length), 0);
});

test('Copy gives the tax and net in the language shown; without a result it says so', async (t) => {
  const page = await openLabor(t, { clock: 'paused' });
  await page.click('#iitLaborCopy');
  assert.deepEqual(await takeToasts(page), ['没有可复制的内容']);
  await calculate(page, 'labor', '30000');
  await page.click('#iitLaborCopy');
  assert.deepEqual(await takeToasts(page), ['已复制到剪贴板']);
  assert.equal(await clipboard(page), '应预扣税额：5200.00，税后收入：24800.00');
  await page.selectOption('#localeSelect', 'en');
  await page.click('#iitLaborCopy');
  assert.equal(await clipboard(page), 'Tax to withhold: 5200.00, after tax: 24800.00');
  await page.click('#iitLaborClear');
  assert.deepEqual([await shown(page), await page.inputValue('#iitLaborIncome')], [{ rows: [], error: null }, '']);
});

const PASTED = '5000\r\n\r\n25000.01\nabc\n张三\t800\n \n62,500.01\n';

test('a pasted column gives a row per payment numbered by its pasted line, and a copy aligned line for line', async (t) => {
  const page = await openLabor(t, { clock: 'paused' });
  await page.click('[data-iit-labor-tab="batch"]');
  assert.equal(await batchTable(page), null);
  await page.click('#iitLaborBatchCopy');
  assert.deepEqual(await takeToasts(page), ['暂无结果']);

  await page.fill('#iitLaborBatchInput', PASTED);
  await page.click('#iitLaborBatchCalc');
  assert.deepEqual(await batchTable(page), [
    ['1', '5000', '4000.00', '20%', '0.00', '800.00', '4200.00'],
    ['3', '25000.01', '20000.01', '30%', '2000.00', '4000.00', '21000.01'],
    ['4', 'abc', '请输入大于 0 的有效金额'],
    ['5', '张三\t800', '该行有多列，请只粘贴一列'],
    ['7', '62,500.01', '50000.01', '40%', '7000.00', '13000.00', '49500.01'],
  ]);
  await page.click('#iitLaborBatchCopy');
  assert.deepEqual(await takeToasts(page), ['已复制到剪贴板']);
  const copied = [
    '输入\t应纳税所得额\t税率\t速算扣除数\t应扣税额\t税后收入',
    '5000\t4000.00\t20%\t0.00\t800.00\t4200.00',
    '',
    '25000.01\t20000.01\t30%\t2000.00\t4000.00\t21000.01',
    'abc\t请输入大于 0 的有效金额',
    '张三\t800\t该行有多列，请只粘贴一列',
    '',
    '62,500.01\t50000.01\t40%\t7000.00\t13000.00\t49500.01',
    '',
  ].join('\n');
  assert.equal(await clipboard(page), copied);
  // One line per pasted line after the header.
  assert.equal(copied.split('\n').length - 1, PASTED.split('\n').length);

  // English words the drawn errors; the copy stays as the spreadsheet column reads in Chinese.
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual((await batchTable(page)).slice(2, 4).map((row) => row[2]),
    ['Enter a valid amount above 0', 'This line has several columns; paste one column']);
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await page.click('#iitLaborBatchCopy');
  assert.equal(await clipboard(page), copied);
});

test('a batch of another kind, and a batch of empty lines, replace the last table', async (t) => {
  const page = await openLabor(t, { clock: 'paused' });
  await page.click('[data-iit-labor-tab="batch"]');
  await page.selectOption('#iitLaborKind', 'author');
  await page.fill('#iitLaborBatchInput', '5000\n20000');
  await page.click('#iitLaborBatchCalc');
  assert.deepEqual(await batchTable(page), [
    ['1', '5000', '2800.00', '20%', '0.00', '560.00', '4440.00'],
    ['2', '20000', '11200.00', '20%', '0.00', '2240.00', '17760.00'],
  ]);
  await page.fill('#iitLaborBatchInput', '\n  \n');
  await page.click('#iitLaborBatchCalc');
  assert.equal(await batchTable(page), null);
  await page.click('#iitLaborBatchCopy');
  assert.deepEqual(await takeToasts(page), ['暂无结果']);
  // The single payment's card stays behind its own tab.
  assert.deepEqual(await page.evaluate(() => ['iitLaborSingle', 'iitLaborResultCard', 'iitLaborBatch']
    .map((id) => document.getElementById(id).hidden)), [true, true, false]);
});

test('emptying the batch field takes the table away, and Copy then says there are no results', async (t) => {
  const page = await openLabor(t, { clock: 'paused' });
  await page.click('[data-iit-labor-tab="batch"]');
  await page.fill('#iitLaborBatchInput', '5000');
  await page.click('#iitLaborBatchCalc');
  assert.equal((await batchTable(page)).length, 1);
  await page.fill('#iitLaborBatchInput', '');
  assert.equal(await batchTable(page), null);
  await page.click('#iitLaborBatchCopy');
  assert.deepEqual(await takeToasts(page), ['暂无结果']);
});
