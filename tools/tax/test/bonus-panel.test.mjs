// The year-end bonus tab of the income tax view in Chromium, through the page's engine.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { takeToasts, useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

async function openBonus(t, options = {}) {
  const page = await app.open(t, { view: 'iit', ...options });
  await page.click('[data-iit-tab="bonus"]');
  return page;
}

const FIELDS = { bonus: '#iitBonus', salary: '#iitBonusSalary', social: '#iitBonusSocial', additional: '#iitBonusAdditional',
  other: '#iitBonusOther' };

async function calculate(page, values) {
  for (const [name, selector] of Object.entries(FIELDS)) await page.fill(selector, values[name] ?? '');
  await page.click('#iitBonusCalc');
}

// What the result card shows: its rows (highlighted values marked "*"), the trap line,
// the comparison and its verdict, the error line; hidden parts are null.
const shown = (page) => page.evaluate(() => {
  const rows = (id) => [...document.querySelectorAll(`#${id} .meta-row`)].map((row) => {
    const [label, value] = row.children;
    return `${label.textContent}: ${value.textContent}${value.classList.contains('tf-highlight') ? '*' : ''}`;
  });
  const line = (id) => {
    const element = document.getElementById(id);
    return element.hidden ? null : element.textContent;
  };
  const compare = document.getElementById('iitBonusCompareBlock');
  return {
    rows: rows('iitBonusRows'),
    trap: line('iitBonusTrap'),
    comparison: compare.hidden ? null : [...rows('iitBonusCompareRows'), document.getElementById('iitBonusVerdict').textContent],
    error: line('iitBonusError'),
  };
});

test('a bonus alone shows its rate, quick deduction, tax and net, and the policy\'s end date', async (t) => {
  const page = await openBonus(t);
  assert.equal(await page.textContent('#iitBonusPolicy'),
    '全年一次性奖金单独计税政策适用于 2027-12-31 前发放的奖金（财政部 税务总局公告 2023 年第 30 号）；并入综合所得时每年减除费用 60000 元');
  await calculate(page, { bonus: '144,000' });
  assert.deepEqual(await shown(page), {
    rows: ['全年一次性奖金: 144000.00', '适用税率: 10%', '速算扣除数: 210.00', '应纳税额: 14190.00*', '税后奖金: 129810.00*'],
    trap: null,
    comparison: null,
    error: null,
  });
});

test('a bonus in a trap says how much more the employee keeps at the bound, in either language', async (t) => {
  const page = await openBonus(t);
  // Which bonuses fall in a trap, and what paying the bound gains, is the engine's own
  // test's table.
  const cases = [
    ['38566.66', '多发少得：发放 36000.00 实得多 0.01 元'],
    ['38566.67', null],
  ];
  for (const [bonus, trap] of cases) {
    await calculate(page, { bonus });
    assert.equal((await shown(page)).trap, trap, bonus);
  }
  await calculate(page, { bonus: '160499.99' });
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await shown(page), {
    rows: ['Year-end bonus: 160499.99', 'Applicable rate: 20%', 'Quick deduction: 1410.00', 'Tax: 30690.00*',
      'Bonus after tax: 129809.99*'],
    trap: 'Bonus trap: paying 144000.00 leaves the employee 0.01 more',
    comparison: null,
    error: null,
  });
  assert.match(await page.textContent('#iitBonusPolicy'), /^Separate taxation applies to bonuses paid by 2027-12-31 /);
});

test('with the year\'s salary, both ways are totalled and the lower one named', async (t) => {
  const page = await openBonus(t);
  const cases = [
    [{ bonus: '36000', salary: '120000', social: '24000', additional: '12000' },
      ['综合所得应纳税所得额（不含奖金）: 24000.00', '综合所得税额（不含奖金）: 720.00', '单独计税：全年税额合计: 1800.00',
        '并入综合所得：全年税额合计: 3480.00', '单独计税税额更低，少缴 1680.00 元']],
    [{ bonus: '36000', salary: '40000' },
      ['综合所得应纳税所得额（不含奖金）: -20000.00', '综合所得税额（不含奖金）: 0.00', '单独计税：全年税额合计: 1080.00',
        '并入综合所得：全年税额合计: 480.00', '并入综合所得税额更低，少缴 600.00 元']],
    [{ bonus: '0', salary: '60000' },
      ['综合所得应纳税所得额（不含奖金）: 0.00', '综合所得税额（不含奖金）: 0.00', '单独计税：全年税额合计: 0.00',
        '并入综合所得：全年税额合计: 0.00', '两种方式税额相同']],
  ];
  for (const [values, comparison] of cases) {
    await calculate(page, values);
    assert.deepEqual((await shown(page)).comparison, comparison, JSON.stringify(values));
  }
  await calculate(page, cases[1][0]);
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual((await shown(page)).comparison, ['Taxable income without the bonus: -20000.00', 'Tax on it: 0.00',
    'Bonus on its own: tax for the year: 1080.00', 'Bonus with the salary: tax for the year: 480.00',
    'Adding the bonus to the salary costs 600.00 less']);
});

test('each field it cannot use shows its own message and removes the last result', async (t) => {
  const page = await openBonus(t);
  // One input for each of the engine's codes, an empty field and markup; which inputs it
  // refuses is its own test's table.
  const cases = [
    [{ bonus: '' }, '请输入有效奖金金额（不小于 0）', 'Enter a valid bonus (0 or more)'],
    [{ bonus: '<b>1</b>' }, '请输入有效奖金金额（不小于 0）', 'Enter a valid bonus (0 or more)'],
    [{ bonus: '1000', social: '12000' }, '请输入有效的全年工资收入（填写扣除时须填写）',
      'Enter a valid salary income for the year (needed with deductions)'],
    [{ bonus: '1000', salary: '100000', social: '-1' }, '请输入有效专项扣除', 'Enter valid special deductions'],
    [{ bonus: '1000', salary: '100000', additional: ' ' }, '请输入有效专项附加扣除', 'Enter valid additional deductions'],
    [{ bonus: '1000', salary: '100000', other: 'x' }, '请输入有效其他扣除', 'Enter valid other deductions'],
  ];
  for (const [values, message, english] of cases) {
    await calculate(page, { bonus: '38566.66', salary: '100000' });
    await calculate(page, values);
    assert.deepEqual(await shown(page), { rows: [], trap: null, comparison: null, error: message }, JSON.stringify(values));
    await page.selectOption('#localeSelect', 'en');
    await page.click('#iitBonusCalc');
    assert.equal((await shown(page)).error, english);
    await page.selectOption('#localeSelect', 'zh');
  }
  assert.equal(await page.$$eval('#view-iit b', (elements) => elements.length), 0);
});

test('Copy gives the bonus tax and net in the language shown; without a result it says so', async (t) => {
  const page = await openBonus(t, { clock: 'paused' });
  await page.click('#iitBonusCopy');
  assert.deepEqual(await takeToasts(page), ['没有可复制的内容']);
  await calculate(page, { bonus: '36000' });
  await page.click('#iitBonusCopy');
  assert.deepEqual(await takeToasts(page), ['已复制到剪贴板']);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '年终奖税额：1080.00，税后奖金：34920.00');
  await page.selectOption('#localeSelect', 'en');
  await page.click('#iitBonusCopy');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'Bonus tax: 1080.00, after tax: 34920.00');

  await page.click('#iitBonusClear');
  assert.deepEqual(await shown(page), { rows: [], trap: null, comparison: null, error: null });
  assert.deepEqual(await page.$$eval('#view-iit [data-iit-panel="bonus"] input', (inputs) => inputs.map((input) => input.value)),
    ['', '', '', '', '']);
  await takeToasts(page);
  await page.click('#iitBonusCopy');
  assert.deepEqual(await takeToasts(page), ['Nothing to copy']);
});
