// Toasts on a fake clock, and clipboard copies with their messages, in Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';

const app = useApp();

// Paused: time moves only by runFor, so every timer fires exactly when asked.
const openPage = (t) => app.open(t, { today: '2026-01-05T09:00:00', clock: 'paused' });

const toasts = (page) => page.$$eval('#toastStack .toast', (elements) =>
  elements.map((element) => ({ text: element.textContent, classes: element.className })));

function showToast(page, message, options) {
  return page.evaluate(async ([text, toastOptions]) => {
    (await import('/assets/shell/helpers.js')).showToast(text, toastOptions);
  }, [message, options]);
}

function copyText(page, text, options) {
  return page.evaluate(async ([value, copyOptions]) =>
    (await import('/assets/shell/helpers.js')).copyText(value, copyOptions), [text, options]);
}

test('a toast fades in, stays 3000 ms and leaves the document 280 ms after it starts to fade', async (t) => {
  const page = await openPage(t);
  await showToast(page, 'saved');
  assert.deepEqual(await toasts(page), [{ text: 'saved', classes: 'toast toast-info' }]);
  await page.clock.runFor(50);
  assert.deepEqual(await toasts(page), [{ text: 'saved', classes: 'toast toast-info show' }]);
  await page.clock.runFor(2949);
  assert.equal((await toasts(page))[0].classes, 'toast toast-info show');
  await page.clock.runFor(1);
  assert.deepEqual(await toasts(page), [{ text: 'saved', classes: 'toast toast-info' }]);
  await page.clock.runFor(279);
  assert.equal((await toasts(page)).length, 1);
  await page.clock.runFor(1);
  assert.deepEqual(await toasts(page), []);
});

test('toasts stack newest last, each on its own timer and type', async (t) => {
  const page = await openPage(t);
  await showToast(page, 'first', { type: 'error', duration: 500 });
  await showToast(page, 'second');
  await showToast(page, 'third', { type: 'warning' });
  assert.deepEqual((await toasts(page)).map(({ text, classes }) => `${text}:${classes}`),
    ['first:toast toast-error', 'second:toast toast-info', 'third:toast toast-info']);
  await page.clock.runFor(780);
  assert.deepEqual((await toasts(page)).map(({ text }) => text), ['second', 'third']);
});

test('a toast shows its message as plain text', async (t) => {
  const page = await openPage(t);
  await showToast(page, '<img src=x onerror=alert(1)>');
  assert.deepEqual((await toasts(page)).map(({ text }) => text), ['<img src=x onerror=alert(1)>']);
  assert.equal(await page.$$eval('#toastStack img', (images) => images.length), 0);
});

test('without the toast stack nothing is shown and nothing fails', async (t) => {
  const page = await openPage(t);
  await page.evaluate(() => document.getElementById('toastStack').remove());
  await showToast(page, 'lost');
  assert.equal(await copyText(page, ''), false);
  assert.deepEqual(page.errors, []);
});

test('copyText writes the clipboard and shows "已复制到剪贴板" for 2000 ms', async (t) => {
  const page = await openPage(t);
  assert.equal(await copyText(page, '壹仟贰佰叁拾肆圆伍角陆分'), true);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '壹仟贰佰叁拾肆圆伍角陆分');
  assert.deepEqual(await toasts(page), [{ text: '已复制到剪贴板', classes: 'toast toast-info' }]);
  await page.clock.runFor(1999);
  assert.equal((await toasts(page))[0].classes, 'toast toast-info show');
  await page.clock.runFor(1);
  assert.equal((await toasts(page))[0].classes, 'toast toast-info');
});

test('copyText of nothing shows an error toast and leaves the clipboard alone', async (t) => {
  const page = await openPage(t);
  await page.evaluate(() => navigator.clipboard.writeText('kept'));
  const cases = [
    ['', undefined, '没有可复制的内容'],
    [undefined, undefined, '没有可复制的内容'],
    ['', { emptyMsg: '请先计算' }, '请先计算'],
  ];
  for (const [text, options, message] of cases) {
    assert.equal(await copyText(page, text, options), false);
    assert.deepEqual((await toasts(page)).at(-1), { text: message, classes: 'toast toast-error' });
  }
  await page.evaluate(async () => (await import('/assets/shell/locale.js')).setLocale('en'));
  await copyText(page, '');
  assert.equal((await toasts(page)).at(-1).text, 'Nothing to copy');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'kept');
});

test('a silent copy shows nothing either way', async (t) => {
  const page = await openPage(t);
  assert.equal(await copyText(page, '', { silent: true }), false);
  assert.equal(await copyText(page, 'quiet', { silent: true }), true);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'quiet');
  assert.deepEqual(await toasts(page), []);
});

test('a refused clipboard write goes through the copy command instead', async (t) => {
  const page = await openPage(t);
  await page.evaluate(() => {
    window.readClipboard = navigator.clipboard.readText.bind(navigator.clipboard);
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));
  });
  assert.equal(await copyText(page, '1,234.56'), true);
  assert.equal(await page.evaluate(() => window.readClipboard()), '1,234.56');
  assert.deepEqual(await toasts(page), [{ text: '已复制到剪贴板', classes: 'toast toast-info' }]);
});

test('without the clipboard API a copy goes through the copy command and gives the field back its focus and selection', async (t) => {
  const page = await openPage(t);
  await page.click('.sidebar [data-view="rmb"]');
  await page.fill('#rmbInput', '1234.56');
  await page.evaluate(() => {
    window.readClipboard = navigator.clipboard.readText.bind(navigator.clipboard);
    Object.defineProperty(navigator, 'clipboard', { value: undefined });
    document.getElementById('rmbInput').setSelectionRange(1, 3);
  });
  assert.equal(await copyText(page, '壹仟贰佰叁拾肆圆伍角陆分'), true);
  assert.equal(await page.evaluate(() => window.readClipboard()), '壹仟贰佰叁拾肆圆伍角陆分');
  assert.deepEqual(await page.evaluate(() => {
    const field = document.activeElement;
    return [field.id, field.selectionStart, field.selectionEnd, document.querySelectorAll('.clipboard-scratch').length];
  }), ['rmbInput', 1, 3, 0]);
});

test('a refused clipboard write whose copy command fails too reports "复制失败"', async (t) => {
  const page = await openPage(t);
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));
    document.execCommand = () => false;
  });
  assert.equal(await copyText(page, 'x'), false);
  assert.deepEqual(await toasts(page), [{ text: '复制失败', classes: 'toast toast-error' }]);
});
