// The RMB uppercase view in Chromium, end to end through the page's engine module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const openRmb = (t) => app.open(t, { view: 'rmb' });

const view = (page) => page.evaluate(() => ({
  field: document.getElementById('rmbInput').value,
  result: document.getElementById('rmbResult').textContent,
  error: document.getElementById('rmbError').hidden ? null : document.getElementById('rmbError').textContent,
}));

test('an amount and Enter show its uppercase', async (t) => {
  const page = await openRmb(t);
  const cases = [
    ['1234.56', '壹仟贰佰叁拾肆圆伍角陆分'],
    ['1,234.56', '壹仟贰佰叁拾肆圆伍角陆分'],
    ['(12.3)', '负壹拾贰圆叁角'],
    ['－5', '负伍圆整'],
    ['-0.004', '负零圆整'],
    ['100000123', '壹亿零壹佰贰拾叁圆整'],
  ];
  for (const [typed, uppercase] of cases) {
    await page.fill('#rmbInput', typed);
    await page.press('#rmbInput', 'Enter');
    assert.deepEqual(await view(page), { field: typed, result: uppercase, error: null }, typed);
  }
  assert.equal(await page.$eval('#rmbResult', (result) => result.classList.contains('tallyfold-result-ok')), true);
});

test('the Convert button converts; typing alone and Shift+Enter do not', async (t) => {
  const page = await openRmb(t);
  await page.fill('#rmbInput', '10.5');
  await page.press('#rmbInput', 'Shift+Enter');
  assert.equal((await view(page)).result, '');
  await page.click('#rmbCalc');
  assert.equal((await view(page)).result, '壹拾圆伍角');
});

test('a bad amount shows its message and empties the result', async (t) => {
  const page = await openRmb(t);
  await page.fill('#rmbInput', '1234.56');
  await page.press('#rmbInput', 'Enter');
  // One amount for each of the engine's codes (its own test holds the table of amounts),
  // and the empty field.
  const cases = [
    ['abc', '请输入有效的金额数字'],
    ['', '请输入有效的金额数字'],
    ['10000000000000000', '金额过大，暂不支持'],
  ];
  for (const [typed, message] of cases) {
    await page.fill('#rmbInput', typed);
    await page.press('#rmbInput', 'Enter');
    assert.deepEqual(await view(page), { field: typed, result: '', error: message }, typed);
  }
  await page.fill('#rmbInput', '0.05');
  await page.press('#rmbInput', 'Enter');
  assert.deepEqual(await view(page), { field: '0.05', result: '伍分', error: null });
});

test('Copy puts the shown uppercase on the clipboard with one toast', async (t) => {
  const page = await openRmb(t);
  await page.fill('#rmbInput', '1234.56');
  await page.press('#rmbInput', 'Enter');
  await page.click('#rmbCopy');
  await page.waitForSelector('.toast');
  assert.deepEqual(await page.$$eval('.toast', (toasts) => toasts.map((toast) => toast.textContent)), ['已复制到剪贴板']);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '壹仟贰佰叁拾肆圆伍角陆分');
});

test('Escape clears the field and the result; Clear also returns the focus', async (t) => {
  const page = await openRmb(t);
  await page.fill('#rmbInput', '15');
  await page.press('#rmbInput', 'Enter');
  await page.press('#rmbInput', 'Escape');
  assert.deepEqual(await view(page), { field: '', result: '', error: null });

  await page.fill('#rmbInput', 'x');
  await page.press('#rmbInput', 'Enter');
  await page.click('#rmbClear');
  assert.deepEqual(await view(page), { field: '', result: '', error: null });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'rmbInput');
});

test('typed markup is kept as text and never runs', async (t) => {
  const page = await openRmb(t);
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss();
  });
  const typed = '<img src=x onerror=alert(1)>';
  await page.fill('#rmbInput', typed);
  await page.press('#rmbInput', 'Enter');
  assert.deepEqual(await view(page), { field: typed, result: '', error: '请输入有效的金额数字' });
  assert.equal(await page.$$eval('#view-rmb img', (images) => images.length), 0);
  assert.deepEqual(dialogs, []);
});

test('in English the failures read in English', async (t) => {
  const page = await openRmb(t);
  await page.selectOption('#localeSelect', 'en');
  for (const [typed, message] of [['abc', 'Enter a valid amount'], ['10000000000000000', 'Amount too large to write in uppercase']]) {
    await page.fill('#rmbInput', typed);
    await page.press('#rmbInput', 'Enter');
    assert.deepEqual(await view(page), { field: typed, result: '', error: message }, typed);
  }
});

test('the view speaks English while the uppercase stays Chinese', async (t) => {
  const page = await openRmb(t);
  await page.fill('#rmbInput', '1001');
  await page.press('#rmbInput', 'Enter');
  await page.selectOption('#localeSelect', 'en');
  const texts = await page.evaluate(() => ({
    title: document.querySelector('#view-rmb .view-title').textContent,
    buttons: ['rmbCalc', 'rmbCopy', 'rmbClear'].map((id) => document.getElementById(id).textContent),
    heading: document.querySelector('#view-rmb .card-section-title').textContent,
    result: document.getElementById('rmbResult').textContent,
  }));
  assert.deepEqual(texts, {
    title: 'RMB Uppercase',
    buttons: ['Convert', 'Copy result', 'Clear'],
    heading: 'Uppercase amount',
    result: '壹仟零壹圆整',
  });
  await page.click('#rmbClear');
  await page.click('#rmbCopy');
  await page.waitForSelector('.toast');
  assert.equal(await page.textContent('.toast'), 'Nothing to copy');
});
