// The salary tax view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { takeToasts, useApp } from '../../../tests/page/harness.mjs';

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
  return [label.textContent, value.textContent, value.classList.contains('tf-highlight')];
}));

const values = async (page) => (await resultRows(page)).map((row) => row[1]);

const errorText = (page) => page.$eval('#iitError', (line) => (line.hidden ? null : line.textContent));

const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

// Copy without a held result says there is none and copies nothing; then a real copy:
// copies finish in order, so the two toasts in this order show the first did nothing.
async function assertCopyDoesNothing(page) {
  await page.click('#iitCopy');
  await calculate(page, { month: '1', gross: '15000', social: '2000', additional: '2000' });
  await page.click('#iitCopy');
  await page.waitForFunction(() => document.querySelectorAll('.toast').length === 2);
  assert.deepEqual(await page.$$eval('.toast', (toasts) => toasts.map((toast) => toast.textContent)),
    ['暂无结果', '已复制到剪贴板']);
}

const monthOptions = (page) => page.$$eval('#iitMonth option', (options) => options.map((option) => [option.value, option.textContent]));

test('the month select names the months in the language shown and starts at today\'s month', async (t) => {
  const cases = [['2026-03-15', '3'], ['2026-12-31T23:30:00', '12'], ['2027-01-01T00:10:00', '1']];
  for (const [today, month] of cases) {
    const page = await app.open(t, { view: 'iit', today });
    assert.equal(await page.inputValue('#iitMonth'), month, today);
  }
  const page = await app.open(t, { view: 'iit', today: '2026-03-15' });
  assert.deepEqual(await monthOptions(page), Array.from({ length: 12 }, (_, i) => [String(i + 1), `${i + 1}月`]));
  assert.equal(await page.textContent('#iitRateVersion'), '税率版本：2025');
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual((await monthOptions(page)).map(([, text]) => text),
    ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec']);
  assert.equal(await page.inputValue('#iitMonth'), '3');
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

test('the month chosen is the month withheld for', async (t) => {
  const page = await openIit(t);
  // The figures of other months and pays are the engine's own test's table.
  await calculate(page, { month: '12', gross: '20000' });
  assert.deepEqual(await values(page), ['20000.00', '0.00', '0.00', '180000.00', '20%', '3000.00', '17000.00', '19080.00']);
});

test('bad input shows its message, empties the list and leaves Copy nothing', async (t) => {
  const page = await openIit(t);
  // One input for each of the engine's codes, an empty field and markup; which inputs it
  // refuses is its own test's table.
  const cases = [
    [{ gross: '' }, '请输入有效金额'],
    [{ gross: '<img src=x onerror=alert(1)>' }, '请输入有效金额'],
    [{ gross: '10000', social: '   ' }, '请输入有效专项扣除'],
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

// The year table as drawn: every row's cells, the totals row marked "*".
const yearTable = (page) => page.evaluate(() => {
  const wrap = document.getElementById('iitYearTableWrap');
  const error = document.getElementById('iitYearError');
  return {
    card: !document.getElementById('iitYearCard').hidden,
    rows: wrap.hidden ? null : [...document.querySelectorAll('#iitYearBody tr')].map((row) => [
      ...[...row.cells].map((cell) => cell.textContent), ...(row.classList.contains('batch-summary') ? ['*'] : []),
    ]),
    error: error.hidden ? null : error.textContent,
  };
});

// Every toast shown since the last call, then none: the clock is paused, so none leaves by itself.
const YEAR_TSV = ['月份\t累计应纳税所得额\t税率\t本月个税\t税后工资',
  '1月\t15000.00\t3%\t450.00\t19550.00', '2月\t30000.00\t3%\t450.00\t19550.00',
  '3月\t45000.00\t10%\t1080.00\t18920.00', '4月\t60000.00\t10%\t1500.00\t18500.00',
  '5月\t75000.00\t10%\t1500.00\t18500.00', '6月\t90000.00\t10%\t1500.00\t18500.00',
  '7月\t105000.00\t10%\t1500.00\t18500.00', '8月\t120000.00\t10%\t1500.00\t18500.00',
  '9月\t135000.00\t10%\t1500.00\t18500.00', '10月\t150000.00\t20%\t2100.00\t17900.00',
  '11月\t165000.00\t20%\t3000.00\t17000.00', '12月\t180000.00\t20%\t3000.00\t17000.00',
  '合计\t\t\t19080.00\t220920.00'].join('\n');

test('Whole year draws the twelve months and the totals from the same fields, and copies the table', async (t) => {
  const page = await app.open(t, { view: 'iit', clock: 'paused' });
  assert.deepEqual(await yearTable(page), { card: false, rows: null, error: null });
  await page.fill('#iitGross', '20,000');
  await page.click('#iitYearCalc');
  const drawn = await yearTable(page);
  assert.deepEqual(drawn.rows, [
    ...YEAR_TSV.split('\n').slice(1, 13).map((line) => line.split('\t')),
    ['合计', '', '', '19080.00', '220920.00', '*'],
  ]);
  assert.equal(drawn.error, null);
  // The monthly result is its own: the year leaves it as it was.
  assert.deepEqual(await resultRows(page), []);

  await page.click('#iitYearCopy');
  assert.deepEqual(await takeToasts(page), ['已复制到剪贴板']);
  assert.equal(await clipboard(page), YEAR_TSV);

  await page.selectOption('#localeSelect', 'en');
  const english = (await yearTable(page)).rows;
  assert.deepEqual(english.map((row) => row[0]), ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov',
    'Dec', 'Total']);
  assert.deepEqual(english.map((row) => row.slice(1)), drawn.rows.map((row) => row.slice(1)));
  assert.deepEqual(await page.$$eval('#iitYearTable th', (cells) => cells.map((cell) => cell.textContent)),
    ['Month', 'Cumulative taxable income', 'Rate', 'Tax', 'Net pay']);
  // The copied table reads the same in both languages.
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await page.click('#iitYearCopy');
  assert.equal(await clipboard(page), YEAR_TSV);
});

test('Whole year with a field it cannot read shows the message instead of the table', async (t) => {
  const page = await app.open(t, { view: 'iit', clock: 'paused' });
  const cases = [
    [{ gross: '' }, '请输入有效金额'],
    [{ gross: '10000', social: '   ' }, '请输入有效专项扣除'],
    [{ gross: '10000', additional: '-1' }, '请输入有效专项附加扣除'],
  ];
  for (const [{ gross = '', social = '', additional = '' }, message] of cases) {
    await page.fill('#iitGross', '10000');
    await page.fill('#iitSocial', '');
    await page.fill('#iitAdditional', '');
    await page.click('#iitYearCalc');
    await page.fill('#iitGross', gross);
    await page.fill('#iitSocial', social);
    await page.fill('#iitAdditional', additional);
    await page.click('#iitYearCalc');
    assert.deepEqual(await yearTable(page), { card: true, rows: null, error: message }, message);
  }
  await page.click('#iitYearCopy');
  assert.deepEqual(await takeToasts(page), ['暂无结果']);
  await page.selectOption('#localeSelect', 'en');
  await page.click('#iitYearCalc');
  assert.deepEqual(await yearTable(page), { card: true, rows: null, error: 'Enter valid additional deductions' });

  await page.click('#iitClear');
  assert.deepEqual(await yearTable(page), { card: false, rows: null, error: null });
});

test('the tabs show one panel and its subtitle at a time, each keeping its fields', async (t) => {
  const page = await openIit(t);
  const shown = () => page.evaluate(() => ({
    tab: document.querySelector('#view-iit .tab.active[data-iit-tab]').dataset.iitTab,
    panels: [...document.querySelectorAll('#view-iit [data-iit-panel]')]
      .filter((element) => !element.hidden).map((element) => `${element.tagName.toLowerCase()}:${element.dataset.iitPanel}`),
  }));
  assert.deepEqual(await shown(), { tab: 'salary', panels: ['span:salary', 'div:salary'] });
  await page.fill('#iitGross', '15000');
  for (const name of ['bonus', 'labor', 'salary']) {
    await page.click(`[data-iit-tab="${name}"]`);
    assert.deepEqual(await shown(), { tab: name, panels: [`span:${name}`, `div:${name}`] });
  }
  assert.equal(await page.inputValue('#iitGross'), '15000');
  assert.equal(await page.textContent('#view-iit .view-subtitle span:not([hidden])'), '综合所得累计预扣预缴（假定每月收入与扣除相同）');
});
