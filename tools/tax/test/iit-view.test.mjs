// The salary tax view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const openIit = (t) => app.open(t, { view: 'iit' });

async function calculate(page, { month = '1', gross = '', social = '', additional = '' }) {
  await page.selectOption('#iitMonth', month);
  await page.fill('#iitGross', gross);
  await page.fill('#iitSocial', social);
  await page.fill('#iitAdditional', additional);
  await page.click('#iitCalc');
}

const resultRows = (page) => page.$$eval('#iitResultRows .meta-row', (rows) => rows.map((row) => {
  const [label, value] = row.children;
  return [label.textContent, value.textContent, value.classList.contains('tallyfold-highlight')];
}));

const values = async (page) => (await resultRows(page)).map((row) => row[1]);

const errorText = (page) => page.$eval('#iitError', (line) => (line.hidden ? null : line.textContent));

const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

// Copy without a held result, then a real copy: copies finish in order, so the real
// copy's toast being the only one shows the first did nothing.
async function assertCopyDoesNothing(page) {
  await page.click('#iitCopy');
  await calculate(page, { month: '1', gross: '15000', social: '2000', additional: '2000' });
  await page.click('#iitCopy');
  await page.waitForSelector('.toast');
  assert.deepEqual(await page.$$eval('.toast', (toasts) => toasts.map((toast) => toast.textContent)), ['已复制到剪贴板']);
}

test('the view offers months 1 to 12 and names the rate table', async (t) => {
  const page = await openIit(t);
  const months = await page.$$eval('#iitMonth option', (options) => options.map((option) => [option.value, option.textContent]));
  assert.deepEqual(months, Array.from({ length: 12 }, (_, i) => [String(i + 1), String(i + 1)]));
  assert.equal(await page.inputValue('#iitMonth'), '1');
  assert.equal(await page.textContent('#iitRateVersion'), '税率版本：2025');
});

test('a calculation shows the eight rows, month tax and net pay highlighted', async (t) => {
  const page = await openIit(t);
  await calculate(page, { month: '1', gross: '15000', social: '2000', additional: '2000' });
  assert.deepEqual(await resultRows(page), [
    ['税前月工资', '15000.00', false],
    ['专项扣除（社保公积金等）', '2000.00', false],
    ['专项附加扣除', '2000.00', false],
    ['累计应纳税所得额', '6000.00', false],
    ['适用税率', '3%', false],
    ['本月应预扣税额', '180.00', true],
    ['本月实发（估算）', '12820.00', true],
    ['累计应预扣税额', '180.00', false],
  ]);
  assert.equal(await errorText(page), null);
});

test('the worked examples give their figures', async (t) => {
  const page = await openIit(t);
  const cases = [
    [{ month: '12', gross: '15000', social: '2000', additional: '2000' },
      ['15000.00', '2000.00', '2000.00', '72000.00', '10%', '600.00', '12400.00', '4680.00']],
    [{ month: '4', gross: '20000' }, ['20000.00', '0.00', '0.00', '60000.00', '10%', '1500.00', '18500.00', '3480.00']],
    [{ month: '12', gross: '20000' }, ['20000.00', '0.00', '0.00', '180000.00', '20%', '3000.00', '17000.00', '19080.00']],
    [{ month: '12', gross: '100,000' }, ['100000.00', '0.00', '0.00', '1140000.00', '45%', '42750.00', '57250.00', '331080.00']],
    [{ month: '1', gross: '5000' }, ['5000.00', '0.00', '0.00', '0.00', '3%', '0.00', '5000.00', '0.00']],
    [{ month: '1', gross: '8000', social: '5000' }, ['8000.00', '5000.00', '0.00', '0.00', '3%', '0.00', '3000.00', '0.00']],
    [{ month: '1', gross: '3000', social: '4000' }, ['3000.00', '4000.00', '0.00', '0.00', '3%', '0.00', '-1000.00', '0.00']],
  ];
  for (const [input, expected] of cases) {
    await calculate(page, input);
    assert.deepEqual(await values(page), expected, JSON.stringify(input));
  }
});

test('bad input shows its message, empties the list and leaves Copy nothing', async (t) => {
  const page = await openIit(t);
  const cases = [
    [{ gross: '' }, '请输入有效金额'],
    [{ gross: '-1' }, '请输入有效金额'],
    [{ gross: '(100)' }, '请输入有效金额'],
    [{ gross: '<img src=x onerror=alert(1)>' }, '请输入有效金额'],
    [{ gross: '10000', social: '   ' }, '请输入有效专项扣除'],
    [{ gross: '10000', social: '-5' }, '请输入有效专项扣除'],
    [{ gross: '10000', additional: 'abc' }, '请输入有效专项附加扣除'],
  ];
  for (const [input, message] of cases) {
    await calculate(page, { month: '12', gross: '20000' });
    await calculate(page, input);
    assert.deepEqual([await resultRows(page), await errorText(page)], [[], message], JSON.stringify(input));
  }
  assert.equal(await page.$$eval('#view-iit img', (images) => images.length), 0);
  await assertCopyDoesNothing(page);
});

test('Copy gives the month tax and net pay in the current language', async (t) => {
  const page = await openIit(t);
  await calculate(page, { month: '1', gross: '15000', social: '2000', additional: '2000' });
  await page.click('#iitCopy');
  await page.waitForSelector('.toast');
  assert.equal(await clipboard(page), '本月税额：180.00，实发：12820.00');
  await page.selectOption('#localeSelect', 'en');
  await page.click('#iitCopy');
  await page.waitForFunction(() => document.querySelectorAll('.toast').length === 2);
  assert.equal(await clipboard(page), 'Tax: 180.00, net: 12820.00');
});

test('a language switch redraws the held rows with the same numbers', async (t) => {
  const page = await openIit(t);
  await calculate(page, { month: '4', gross: '20000' });
  const numbers = await values(page);
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual((await resultRows(page)).map((row) => row[0]), [
    'Monthly gross pay', 'Special deductions (insurance, etc.)', 'Additional deductions',
    'Cumulative taxable income', 'Applicable rate', 'Tax this month', 'Net pay (est.)', 'Cumulative tax',
  ]);
  assert.deepEqual(await values(page), numbers);
  assert.equal(await page.textContent('#iitRateVersion'), 'Rate table: 2025');

  await page.click('#iitClear');
  await page.selectOption('#localeSelect', 'zh');
  assert.deepEqual(await resultRows(page), []);
});

test('Clear empties the amounts and the result but keeps the month', async (t) => {
  const page = await openIit(t);
  await calculate(page, { month: '7', gross: '9000', social: '1000', additional: '500' });
  await calculate(page, { month: '7', gross: '9000', social: 'x' });
  await page.click('#iitClear');
  const state = await page.evaluate(() => ({
    fields: ['iitMonth', 'iitGross', 'iitSocial', 'iitAdditional'].map((id) => document.getElementById(id).value),
    rows: document.getElementById('iitResultRows').childElementCount,
    errorHidden: document.getElementById('iitError').hidden,
  }));
  assert.deepEqual(state, { fields: ['7', '', '', ''], rows: 0, errorHidden: true });
  await calculate(page, { month: '7', gross: '9000' });
  await page.click('#iitClear');
  await assertCopyDoesNothing(page);
});

test('Enter in a field does not calculate', async (t) => {
  const page = await openIit(t);
  await page.fill('#iitGross', '15000');
  await page.press('#iitGross', 'Enter');
  assert.deepEqual(await resultRows(page), []);
  assert.deepEqual(page.errors, []);
});
