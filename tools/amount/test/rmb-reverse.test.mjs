// The reverse check view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const openReverse = (t) => app.open(t, { view: 'rmb-reverse' });

// What the user sees: the two fields, the number, the verdict (with its colour class)
// and the error line; hidden lines are null.
const view = (page) => page.evaluate(() => {
  const byId = (id) => document.getElementById(id);
  const verdict = byId('rmbRevVerify');
  const error = byId('rmbRevError');
  return {
    reference: byId('rmbRevAmount').value,
    uppercase: byId('rmbRevInput').value,
    result: byId('rmbRevResult').textContent,
    verdict: verdict.hidden ? null : `${['match', 'mismatch', 'is-nonstandard']
      .filter((name) => verdict.classList.contains(name)).map((name) => name.replace('is-', '')).join(' ')}: ${verdict.textContent}`,
    error: error.hidden ? null : error.textContent,
  };
});

// The line under the number that flags a non-standard writing; null while hidden.
const writingWarning = (page) => page.$eval('#rmbRevWarning', (line) => (line.hidden ? null : line.textContent));

test('typing the uppercase last reads it and words the verdict against the reference', async (t) => {
  const page = await openReverse(t);
  const cases = [
    ['1234.56', '壹仟贰佰叁拾肆圆伍角陆分', '1234.56', 'match: ✓ 与左侧金额 1234.56 一致'],
    ['100', '壹佰零壹圆', '101.00', 'mismatch: ✗ 不一致：大写对应 101，左侧为 100'],
    ['1.005', '壹圆整', '1.00', 'match: ✓ 与左侧金额 1 一致'],
    ['-0.004', '零圆整', '0.00', 'match: ✓ 与左侧金额 0 一致'],
    ['-100', '负壹佰圆整', '-100.00', 'match: ✓ 与左侧金额 -100 一致'],
    ['', '壹佰圆整', '100.00', null],
  ];
  for (const [reference, uppercase, result, verdict] of cases) {
    await page.fill('#rmbRevAmount', reference);
    await page.fill('#rmbRevInput', uppercase);
    assert.deepEqual(await view(page), { reference, uppercase, result, verdict, error: null }, `${reference} / ${uppercase}`);
  }
  assert.equal(await page.$eval('#rmbRevResult', (result) => result.classList.contains('tallyfold-result-ok')), true);
});

test('editing the reference last gives the pair wording and never touches the number', async (t) => {
  const page = await openReverse(t);
  await page.fill('#rmbRevAmount', '100');
  await page.fill('#rmbRevInput', '壹佰零壹圆');
  const steps = [
    // The amounts agree, but 壹佰零壹圆 lacks its 整: no plain match.
    ['101', 'nonstandard: ⚠ 金额一致（101），但大写写法不规范，规范写法：「壹佰零壹圆整」'],
    ['100', 'mismatch: ✗ 不一致：标准大写为「壹佰圆整」'],
    // Not an amount, or too large: the verdict stays as it was, with no message.
    ['abc', 'mismatch: ✗ 不一致：标准大写为「壹佰圆整」'],
    ['1e16', 'mismatch: ✗ 不一致：标准大写为「壹佰圆整」'],
    // Emptying the reference keeps the last verdict.
    ['', 'mismatch: ✗ 不一致：标准大写为「壹佰圆整」'],
  ];
  for (const [reference, verdict] of steps) {
    await page.fill('#rmbRevAmount', reference);
    assert.deepEqual(await view(page), { reference, uppercase: '壹佰零壹圆', result: '101.00', verdict, error: null }, reference);
  }
  // The next parse step, with no reference, hides it.
  await page.press('#rmbRevInput', 'Enter');
  assert.equal((await view(page)).verdict, null);
});

test('uppercase that is not the standard writing of its amount is flagged and never a plain match', async (t) => {
  const page = await openReverse(t);
  const cases = [
    ['20', '壹拾拾圆整', '20.00', '大写写法不规范，规范写法：贰拾圆整', 'nonstandard: ⚠ 金额与左侧 20 一致，但大写写法不规范'],
    ['0.55', '伍分伍角', '0.55', '大写写法不规范，规范写法：伍角伍分', 'nonstandard: ⚠ 金额与左侧 0.55 一致，但大写写法不规范'],
    ['2', '壹圆壹圆', '1.00', '大写写法不规范，规范写法：壹圆整', 'mismatch: ✗ 不一致：大写对应 1，左侧为 2'],
    ['0', '圆整', '0.00', '大写写法不规范，规范写法：零圆整', 'nonstandard: ⚠ 金额与左侧 0 一致，但大写写法不规范'],
    ['1000000000000', '壹万亿圆整', '1000000000000.00', '大写写法不规范，规范写法：壹兆圆整',
      'nonstandard: ⚠ 金额与左侧 1000000000000 一致，但大写写法不规范'],
    ['', '壹万贰仟亿', '1200000000000.00', '大写写法不规范，规范写法：壹兆贰仟亿圆整', null],
    // Written as the standard, give or take 元 for 圆, 正 for 整 and 人民币.
    ['100', '壹佰元正', '100.00', null, 'match: ✓ 与左侧金额 100 一致'],
    ['¥100', '人民币壹佰圆整', '100.00', null, 'match: ✓ 与左侧金额 100 一致'],
  ];
  for (const [reference, uppercase, result, warning, verdict] of cases) {
    await page.fill('#rmbRevAmount', reference);
    await page.fill('#rmbRevInput', uppercase);
    const shown = await view(page);
    assert.deepEqual([shown.result, await writingWarning(page), shown.verdict], [result, warning, verdict], uppercase);
  }
  // An unreadable text takes the warning away with the number.
  await page.fill('#rmbRevInput', '两元');
  assert.equal(await writingWarning(page), null);
  await page.selectOption('#localeSelect', 'en');
  await page.fill('#rmbRevAmount', '20');
  await page.fill('#rmbRevInput', '壹拾拾圆整');
  assert.deepEqual([await writingWarning(page), (await view(page)).verdict], ['Non-standard uppercase; standard form: 贰拾圆整',
    'nonstandard: ⚠ Amount matches reference 20, but the uppercase is non-standard']);
});

test('the pair check does nothing while the uppercase field is blank', async (t) => {
  const page = await openReverse(t);
  await page.fill('#rmbRevInput', '无法');
  await page.fill('#rmbRevInput', ' ');
  await page.fill('#rmbRevAmount', '5');
  assert.deepEqual(await view(page), { reference: '5', uppercase: ' ', result: '', verdict: null, error: '无法识别的大写格式' });
});

test('unreadable uppercase shows the engine\'s text and empties the number; deleting the text keeps it', async (t) => {
  const page = await openReverse(t);
  await page.fill('#rmbRevAmount', '12');
  await page.fill('#rmbRevInput', '壹拾贰圆整');
  await page.fill('#rmbRevInput', '<b>壹</b>');
  assert.deepEqual(await view(page), { reference: '12', uppercase: '<b>壹</b>', result: '', verdict: null, error: '无法识别的大写格式' });
  assert.equal(await page.$$eval('#view-rmb-reverse b', (bold) => bold.length), 0);

  await page.fill('#rmbRevInput', '壹拾贰圆整');
  assert.equal((await view(page)).verdict, 'match: ✓ 与左侧金额 12 一致');
  await page.fill('#rmbRevInput', '');
  assert.deepEqual(await view(page), { reference: '12', uppercase: '', result: '12.00', verdict: null, error: null });
  // Enter and Parse run the parse step even on an empty field.
  await page.click('#rmbRevCalc');
  assert.deepEqual(await view(page), { reference: '12', uppercase: '', result: '', verdict: null, error: '请输入大写金额' });
});

test('Generate writes the reference\'s uppercase and reads it; a bad reference reads what is there', async (t) => {
  const page = await openReverse(t);
  await page.fill('#rmbRevAmount', '1234.5');
  await page.click('#rmbRevSuggest');
  assert.deepEqual(await view(page), {
    reference: '1234.5', uppercase: '壹仟贰佰叁拾肆圆伍角', result: '1234.50', verdict: 'match: ✓ 与左侧金额 1234.5 一致', error: null,
  });
  await page.fill('#rmbRevAmount', 'abc');
  await page.click('#rmbRevSuggest');
  assert.deepEqual(await view(page), {
    reference: 'abc', uppercase: '壹仟贰佰叁拾肆圆伍角', result: '1234.50', verdict: 'match: ✓ 与左侧金额 1234.5 一致', error: null,
  });
  await page.fill('#rmbRevInput', '');
  await page.click('#rmbRevSuggest');
  assert.deepEqual(await view(page), { reference: 'abc', uppercase: '', result: '', verdict: null, error: '请输入大写金额' });
});

test('Escape and Clear empty both fields and every line; Clear focuses the uppercase field', async (t) => {
  const page = await openReverse(t);
  const empty = { reference: '', uppercase: '', result: '', verdict: null, error: null };
  for (const action of [() => page.press('#rmbRevInput', 'Escape'), () => page.click('#rmbRevClear')]) {
    await page.fill('#rmbRevAmount', '5');
    await page.fill('#rmbRevInput', '伍圆整');
    await action();
    assert.deepEqual(await view(page), empty);
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'rmbRevInput');
  await page.fill('#rmbRevInput', 'x');
  await page.press('#rmbRevInput', 'Escape');
  assert.deepEqual(await view(page), empty);
});

test('Copy takes the shown number; with nothing shown it says so', async (t) => {
  const page = await openReverse(t);
  await page.click('#rmbRevCopy');
  await page.waitForSelector('.toast-error');
  assert.equal(await page.textContent('.toast-error'), '没有可复制的内容');

  await page.fill('#rmbRevInput', '人民币壹万元整');
  await page.click('#rmbRevCopy');
  await page.waitForSelector('.toast-info');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '10000.00');
});

test('in English the reader\'s failures read in English', async (t) => {
  const page = await openReverse(t);
  await page.selectOption('#localeSelect', 'en');
  await page.fill('#rmbRevInput', '两元');
  assert.equal((await view(page)).error, 'Not a readable uppercase amount');
  await page.fill('#rmbRevInput', '');
  await page.click('#rmbRevCalc');
  assert.equal((await view(page)).error, 'Enter an uppercase amount');
});

test('a language switch relabels the view and leaves the verdict\'s wording until the next check', async (t) => {
  const page = await openReverse(t);
  await page.fill('#rmbRevAmount', '100');
  await page.fill('#rmbRevInput', '壹佰零壹圆');
  await page.selectOption('#localeSelect', 'en');
  assert.equal((await view(page)).verdict, 'mismatch: ✗ 不一致：大写对应 101，左侧为 100');
  assert.equal(await page.textContent('#rmbRevSuggest'), 'Generate from amount');
  await page.fill('#rmbRevAmount', '101');
  assert.equal((await view(page)).verdict,
    'nonstandard: ⚠ Amount matches (101), but the uppercase is non-standard; standard form: 「壹佰零壹圆整」');
  await page.fill('#rmbRevInput', '壹佰零壹圆整');
  assert.equal((await view(page)).verdict, 'match: ✓ Matches reference amount 101');
  await page.fill('#rmbRevInput', '壹佰圆');
  assert.equal((await view(page)).verdict, 'mismatch: ✗ Mismatch: uppercase parses as 100, reference is 101');
});
