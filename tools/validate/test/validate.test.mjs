// The ID card and bank card view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const openValidate = (t) => app.open(t, { view: 'validate' });

// One side as drawn: its label/value rows (the emphasised value marked "*"), the closing
// line, the warning lines under it and the error line (null while hidden).
const side = (page, prefix) => page.evaluate((name) => {
  const rows = document.getElementById(`${name}Rows`);
  const error = document.getElementById(`${name}Error`);
  return {
    rows: [...rows.querySelectorAll('.meta-row')].map((row) => {
      const value = row.querySelector('.meta-value');
      return [row.querySelector('.meta-label').textContent, `${value.textContent}${value.classList.contains('tf-highlight') ? '*' : ''}`];
    }),
    ok: rows.querySelector('.val-ok-hint')?.textContent ?? null,
    warnings: [...rows.querySelectorAll('.val-warning')].map((line) => line.textContent),
    error: error.hidden ? null : error.textContent,
  };
}, prefix);

async function checkId(page, text) {
  await page.fill('#validateIdInput', text);
  await page.click('#validateIdBtn');
  return side(page, 'validateId');
}

async function checkCard(page, text) {
  await page.click('[data-val-tab="bank"]');
  await page.fill('#validateBankInput', text);
  await page.click('#validateBankBtn');
  return side(page, 'validateBank');
}

async function checkCredit(page, text) {
  await page.click('[data-val-tab="credit"]');
  await page.fill('#validateCreditInput', text);
  await page.click('#validateCreditBtn');
  return creditSide(page);
}

const creditSide = (page) => side(page, 'validateCredit');

async function copiedAfter(page, buttonId) {
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await page.click(`#${buttonId}`);
  await page.waitForSelector('.toast');
  const toast = await page.textContent('.toast');
  await page.evaluate(() => document.getElementById('toastStack').replaceChildren());
  return { toast, clipboard: await page.evaluate(() => navigator.clipboard.readText()) };
}

const UNKNOWN_00 = '前两位 00 不是省级行政区代码，请核对号码';

test('a valid ID shows its number, birth date, age, gender and region, normalised', async (t) => {
  const page = await openValidate(t);
  const cases = [
    ['000000200001010013', '000000200001010013', '2000-01-01', '26 岁', '男'],
    ['00000019991231002X', '00000019991231002X', '1999-12-31', '26 岁', '女'],
    ['  000000 19991231 002x ', '00000019991231002X', '1999-12-31', '26 岁', '女'],
  ];
  for (const [typed, id, birth, age, gender] of cases) {
    assert.deepEqual(await checkId(page, typed), {
      rows: [['身份证号', `${id}*`], ['出生日期', birth], ['年龄', age], ['性别', gender], ['地区', '000000']],
      ok: '✓ 身份证格式与校验码正确',
      warnings: [UNKNOWN_00],
      error: null,
    }, typed);
  }
  assert.deepEqual(await copiedAfter(page, 'validateIdCopy'), { toast: '已复制到剪贴板', clipboard: '00000019991231002X' });
});

// Today is 12 June 2026. The numbers end in the check characters their first 17 digits demand.
test('the age counts whole years to today; a later birth date and an unknown region are warned about', async (t) => {
  const page = await openValidate(t);
  const cases = [
    // [number, age, region, warnings]
    ['110105200006130017', '25 岁', '北京市（110105）', []],
    ['110105200006120011', '26 岁', '北京市（110105）', []],
    ['440304202606120015', '0 岁', '广东省（440304）', []],
    ['540102202606130010', null, '西藏自治区（540102）', ['出生日期晚于今天，请核对号码']],
    ['820000210001010015', null, '澳门特别行政区（820000）', ['出生日期晚于今天，请核对号码']],
    ['99010519800101001X', '46 岁', '990105', ['前两位 99 不是省级行政区代码，请核对号码']],
  ];
  for (const [number, age, region, warnings] of cases) {
    const shown = await checkId(page, number);
    assert.equal(shown.error, null, number);
    assert.equal(shown.ok, '✓ 身份证格式与校验码正确', number);
    assert.deepEqual(shown.rows.find(([label]) => label === '年龄')?.[1] ?? null, age, number);
    assert.deepEqual(shown.rows.at(-1), ['地区', region], number);
    assert.deepEqual(shown.warnings, warnings, number);
  }
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await side(page, 'validateId'), {
    rows: [['ID number', '99010519800101001X*'], ['Birth date', '1980-01-01'], ['Age', '46 years'], ['Gender', 'Male'],
      ['Region', '990105']],
    ok: '✓ Valid ID format and checksum',
    warnings: ['The first two digits, 99, name no province-level region; check the number'],
    error: null,
  });
  assert.deepEqual((await checkId(page, '540102202606130010')).warnings, ['The birth date is after today; check the number']);
  assert.deepEqual((await checkId(page, '110105200006120011')).rows.slice(2), [['Age', '26 years'], ['Gender', 'Male'], ['Region', 'Beijing (110105)']]);
  assert.deepEqual((await checkId(page, '110105202506120017')).rows[2], ['Age', '1 year']);
});

test('a failed ID check shows only its first failure and drops the held result', async (t) => {
  const page = await openValidate(t);
  const cases = [
    ['000000199912310020', '校验码不正确'],
    ['000000189912310010', '出生日期无效'],
    ['000000210101010010', '出生日期无效'],
    ['000000200013010010', '出生日期无效'],
    ['000000200002300010', '出生日期无效'],
    ['000000200001010', '须为 18 位身份证号'],
    ['00000020000101001A', '须为 18 位身份证号'],
    ['０００００００２０００１０１００１３', '须为 18 位身份证号'],
    ['<b>1</b>', '须为 18 位身份证号'],
    ['   ', '请输入内容'],
  ];
  for (const [typed, message] of cases) {
    await checkId(page, '000000200001010013');
    assert.deepEqual(await checkId(page, typed), { rows: [], ok: null, warnings: [], error: message }, typed);
    assert.deepEqual(await copiedAfter(page, 'validateIdCopy'), { toast: '没有可复制的内容', clipboard: 'before' }, typed);
  }
  assert.equal(await page.inputValue('#validateIdInput'), '   ');
});

test('a valid card shows the masked number and its length; Copy takes every digit', async (t) => {
  const page = await openValidate(t);
  const cases = [
    ['1234 5678 9012 3452', '1234 **** **** 3452*', '16 位'],
    ['1234-5678-9012-3452', '1234 **** **** 3452*', '16 位'],
    ['000000000018', '0000 **** **** 0018*', '12 位'],
  ];
  for (const [typed, masked, length] of cases) {
    assert.deepEqual(await checkCard(page, typed), {
      rows: [['卡号', masked], ['位数', length]],
      ok: '✓ 通过 Luhn 校验',
      warnings: [],
      error: null,
    }, typed);
  }
  await checkCard(page, '1234-5678-9012-3452');
  assert.deepEqual(await copiedAfter(page, 'validateBankCopy'), { toast: '已复制到剪贴板', clipboard: '1234567890123452' });
});

test('a failed card check shows its message and leaves nothing to copy', async (t) => {
  const page = await openValidate(t);
  const cases = [
    ['1234 5678 9012 3453', '未通过 Luhn 校验'],
    // One digit throughout passes Luhn for 0 and is no card number for any digit.
    ['0000 0000 0000 0000', '不是银行卡号（所有数字相同）'],
    ['6666666666666666666', '不是银行卡号（所有数字相同）'],
    ['00000000000', '须为 12–19 位数字'],
    ['00000000000000000000', '须为 12–19 位数字'],
    ['1234abcd90123452', '须为 12–19 位数字'],
    ['', '请输入内容'],
  ];
  for (const [typed, message] of cases) {
    await checkCard(page, '000000000018');
    assert.deepEqual(await checkCard(page, typed), { rows: [], ok: null, warnings: [], error: message }, typed);
    assert.deepEqual(await copiedAfter(page, 'validateBankCopy'), { toast: '没有可复制的内容', clipboard: 'before' }, typed);
  }
});

test('the sides are independent: tabs hide one side, Clear empties only its own', async (t) => {
  const page = await openValidate(t);
  const shown = () => page.evaluate(() => ['validateIdPanel', 'validateIdResult', 'validateBankPanel', 'validateBankResult',
    'validateCreditPanel', 'validateCreditResult'].map((id) => !document.getElementById(id).hidden));
  assert.deepEqual(await shown(), [true, true, false, false, false, false]);
  await checkId(page, '000000200001010013');
  await checkCredit(page, '91350100M000100Y43');
  assert.deepEqual(await shown(), [false, false, false, false, true, true]);
  await checkCard(page, '000000000018');
  assert.deepEqual(await shown(), [false, false, true, true, false, false]);
  assert.deepEqual(await page.$$eval('[data-val-tab]', (tabs) => tabs.map((tab) => tab.classList.contains('active'))),
    [false, true, false]);

  await page.click('#validateBankClear');
  assert.deepEqual(await side(page, 'validateBank'), { rows: [], ok: null, warnings: [], error: null });
  assert.equal(await page.inputValue('#validateBankInput'), '');
  assert.deepEqual(await copiedAfter(page, 'validateBankCopy'), { toast: '没有可复制的内容', clipboard: 'before' });

  await page.click('[data-val-tab="credit"]');
  assert.equal((await creditSide(page)).rows.length, 5);
  await page.click('[data-val-tab="id"]');
  assert.deepEqual(await shown(), [true, true, false, false, false, false]);
  assert.equal((await side(page, 'validateId')).rows.length, 5);
  await checkId(page, 'x');
  await page.click('#validateIdClear');
  assert.deepEqual(await side(page, 'validateId'), { rows: [], ok: null, warnings: [], error: null });
  assert.equal(await page.inputValue('#validateIdInput'), '');
});

test('a language switch redraws both held results; later failures speak the new language', async (t) => {
  const page = await openValidate(t);
  await checkId(page, '00000019991231002x');
  await checkCard(page, '1234 5678 9012 3452');
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await side(page, 'validateId'), {
    rows: [['ID number', '00000019991231002X*'], ['Birth date', '1999-12-31'], ['Age', '26 years'], ['Gender', 'Female'],
      ['Region', '000000']],
    ok: '✓ Valid ID format and checksum',
    warnings: ['The first two digits, 00, name no province-level region; check the number'],
    error: null,
  });
  assert.deepEqual(await side(page, 'validateBank'), {
    rows: [['Card number', '1234 **** **** 3452*'], ['Length', '16 digits']],
    ok: '✓ Passed Luhn check',
    warnings: [],
    error: null,
  });
  assert.deepEqual(await checkCard(page, '1'), { rows: [], ok: null, warnings: [], error: 'Must be 12–19 digits' });
  assert.equal((await checkCard(page, '000000000000')).error, 'Not a card number (every digit the same)');
});

test('nothing typed is stored or logged', async (t) => {
  const page = await openValidate(t);
  const logged = [];
  // Chromium notes at verbose level when something (here the test driver's own checks)
  // looks into a view left, whose contents it skips; that note is the browser's, not the page's.
  const browserNote = 'Rendering was performed in a subtree hidden by content-visibility.';
  page.on('console', (message) => {
    if (message.type() !== 'verbose' || message.text() !== browserNote) logged.push(message.text());
  });
  const before = await page.evaluate(() => JSON.stringify({ ...localStorage }));
  await checkId(page, '000000200001010013');
  await checkCard(page, '1234 5678 9012 3452');
  assert.equal(await page.evaluate(() => JSON.stringify({ ...localStorage })), before);
  assert.equal(await page.evaluate(() => JSON.stringify({ ...sessionStorage }).includes('3452')), false);
  assert.deepEqual(logged, []);
});

test('a valid credit code shows its authority, category, region and organisation code, normalised', async (t) => {
  const page = await openValidate(t);
  const cases = [
    [' 9135-0100 m000 100y 43 ', [['统一社会信用代码', '91350100M000100Y43*'], ['登记管理部门', '工商/市场监管'],
      ['机构类别', '企业'], ['登记地区', '福建省（350100）'], ['组织机构代码', 'M000100Y-4']], []],
    ['121000004000041150', [['统一社会信用代码', '121000004000041150*'], ['登记管理部门', '机构编制'],
      ['机构类别', '事业单位'], ['登记地区', '国家级（100000）'], ['组织机构代码', '40000411-5']], []],
    ['81320583MA1N0R0B3D', [['统一社会信用代码', '81320583MA1N0R0B3D*'], ['登记管理部门', '其他登记管理部门'],
      ['登记地区', '江苏省（320583）'], ['组织机构代码', 'MA1N0R0B-3']], []],
    // Characters 3-4 that name no region, and an organisation code whose own check fails:
    // warnings under a passing check.
    ['91990000123456788C', [['统一社会信用代码', '91990000123456788C*'], ['登记管理部门', '工商/市场监管'],
      ['机构类别', '企业'], ['登记地区', '未知（990000）'], ['组织机构代码', '12345678-8']],
    ['第 3–4 位“99”不是省级行政区划代码，请核对']],
    ['91110108710921460K', [['统一社会信用代码', '91110108710921460K*'], ['登记管理部门', '工商/市场监管'],
      ['机构类别', '企业'], ['登记地区', '北京市（110108）'], ['组织机构代码', '71092146-0']],
    ['组织机构代码的校验位不符（GB 11714），请核对']],
  ];
  for (const [typed, rows, warnings] of cases) {
    assert.deepEqual(await checkCredit(page, typed),
      { rows, ok: '✓ 统一社会信用代码格式与校验码正确', error: null, warnings }, typed);
  }
  await checkCredit(page, ' 9135-0100 m000 100y 43 ');
  assert.deepEqual(await copiedAfter(page, 'validateCreditCopy'), { toast: '已复制到剪贴板', clipboard: '91350100M000100Y43' });

  await checkCredit(page, '91990000123456788C');
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await creditSide(page), {
    rows: [['Credit code', '91990000123456788C*'], ['Registering authority', 'Market regulation (industry and commerce)'],
      ['Category', 'Enterprise'], ['Region', 'Unknown (990000)'], ['Organisation code', '12345678-8']],
    ok: '✓ Valid credit code format and check character',
    error: null,
    warnings: ['Characters 3–4 ("99") name no province-level region; please check'],
  });
  assert.deepEqual((await checkCredit(page, '91350100M000100Y43')).rows.slice(1, 4),
    [['Registering authority', 'Market regulation (industry and commerce)'], ['Category', 'Enterprise'],
      ['Region', 'Fujian (350100)']]);
});

test('a failed credit code check shows its message and leaves nothing to copy', async (t) => {
  const page = await openValidate(t);
  const cases = [
    ['91350100M000100Y44', '校验码不正确', 'Invalid check character'],
    ['91350100O000100Y43', '须为 18 位数字或大写字母（不含 I、O、S、V、Z）', 'Must be 18 digits or capital letters (no I, O, S, V or Z)'],
    ['91350100M000100Y4', '须为 18 位数字或大写字母（不含 I、O、S、V、Z）', 'Must be 18 digits or capital letters (no I, O, S, V or Z)'],
    ['<b>91350100M000100Y43</b>', '须为 18 位数字或大写字母（不含 I、O、S、V、Z）',
      'Must be 18 digits or capital letters (no I, O, S, V or Z)'],
    [' - ', '请输入内容', 'Enter a value'],
  ];
  for (const [typed, message, english] of cases) {
    await checkCredit(page, '91350100M000100Y43');
    assert.deepEqual(await checkCredit(page, typed), { rows: [], ok: null, error: message, warnings: [] }, typed);
    assert.deepEqual(await copiedAfter(page, 'validateCreditCopy'), { toast: '没有可复制的内容', clipboard: 'before' }, typed);
    await page.selectOption('#localeSelect', 'en');
    await page.click('#validateCreditBtn');
    assert.equal((await creditSide(page)).error, english);
    await page.selectOption('#localeSelect', 'zh');
  }
  assert.equal(await page.$$eval('#view-validate b', (elements) => elements.length), 0);
  await page.click('#validateCreditClear');
  assert.deepEqual(await creditSide(page), { rows: [], ok: null, error: null, warnings: [] });
  assert.equal(await page.inputValue('#validateCreditInput'), '');
});
