// The start page loaded again by the host after its web process ended, in Chromium: the
// address carries the host's mark, "#restarted" or "#stopped".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';
import { routeFakeHost } from './fake-host.mjs';

const app = useApp();

// Opens the app, then loads it again the way the host does, with `mark` on the address;
// in the app's window unless `inBrowser`.
async function reopenWith(t, mark, storage, { inBrowser = false } = {}) {
  const page = await app.open(t, { storage, prepare: inBrowser ? undefined : routeFakeHost });
  await page.goto(`${app.url}${mark}`);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  return page;
}

const state = (page) => page.evaluate(() => ({
  address: location.pathname + location.hash,
  toasts: [...document.querySelectorAll('#toastStack .toast')].map((toast) => toast.textContent),
  notice: !document.getElementById('recoveryNotice').hidden,
  inert: [...document.querySelectorAll('.sidebar, .main')].map((part) => part.inert),
  focused: document.activeElement === document.body ? 'body' : document.activeElement.id,
}));

test('after one end the app starts as usual, in its stored language, and says it was restarted', async (t) => {
  const page = await reopenWith(t, '#restarted', { 'tallyfold-locale': 'en' });
  assert.deepEqual(await state(page), {
    address: '/',
    toasts: ['The view stopped unexpectedly and was reloaded. Your settings and holiday data are back; fields need to be filled in again.'],
    notice: false, inert: [false, false], focused: 'body',
  });
});

test('after a second end only the message shows, and its button loads the app afresh', async (t) => {
  const page = await reopenWith(t, '#stopped');
  assert.deepEqual(await state(page), { address: '/', toasts: [], notice: true, inert: [true, true], focused: 'recoveryReload' });
  assert.deepEqual(await page.$eval('#recoveryNotice', (notice) => notice.innerText.split('\n').filter(Boolean)), [
    '界面再次意外停止', '一分钟内已停止两次，因此没有自动重新载入。设置与节假日数据均已保存，重新载入后仍然有效。', '重新载入',
  ]);
  // Nothing under the notice can be reached; the title bar stays for moving and closing.
  await page.keyboard.press('Shift+Tab');
  assert.equal(await page.evaluate(() => document.activeElement.closest('.titlebar') !== null), true);

  await Promise.all([page.waitForEvent('load'), page.click('#recoveryReload')]);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  assert.deepEqual(await state(page), { address: '/', toasts: [], notice: false, inert: [false, false], focused: 'body' });
});

test('any other address fragment, or a mark in a plain browser, is an ordinary start and stays', async (t) => {
  for (const [mark, options] of [['#about', {}], ['#stopped', { inBrowser: true }], ['#restarted', { inBrowser: true }]]) {
    const page = await reopenWith(t, mark, {}, options);
    assert.deepEqual(await state(page), { address: `/${mark}`, toasts: [], notice: false, inert: [false, false], focused: 'body' }, mark);
  }
});
