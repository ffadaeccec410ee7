// The first real use, in the real app: open the RMB view, convert 1234.56, copy the
// uppercase into the clipboard, clear, quit. Driven with real pointer and keys on a
// throw-away X desktop. TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { appWindow, pageArea, startDesktop, startDriver, waitUntil } from './desktop.mjs';
import { newSession } from './webdriver.mjs';

const testBinary = process.env.TALLYFOLD_APP_TEST_BINARY;

// Gone, or a zombie that only waits for its parent (the driver) to reap it.
function processGone(pid) {
  return readFile(`/proc/${pid}/stat`, 'utf8').then((stat) => stat.slice(stat.lastIndexOf(')') + 2)[0] === 'Z', () => true);
}

describe('the RMB road in the app window', { timeout: 300_000 }, () => {
  let desktop;
  let session;
  let windowId;

  const xdotool = (...args) => desktop.x('xdotool', ...args.flat().map(String));
  const state = () => session.execute(`return {
    view: document.querySelector('.view.active').id,
    navItems: [...document.querySelectorAll('.nav-item.active')].map((item) => item.dataset.view),
    field: document.getElementById('rmbInput').value,
    result: document.getElementById('rmbResult').textContent,
    toasts: [...document.querySelectorAll('#toastStack .toast')].map((toast) => toast.textContent),
  }`);

  // Screen points of elements, measured in one go; hidden menu popups are shown for the measure.
  async function screenPoints(selectors) {
    const area = await pageArea(desktop, windowId);
    const points = await session.execute(`
      const popups = [...document.querySelectorAll('.menu-popup[hidden]')];
      for (const popup of popups) popup.hidden = false;
      const points = arguments[0].map((selector) => {
        const box = document.querySelector(selector).getBoundingClientRect();
        return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
      });
      for (const popup of popups) popup.hidden = true;
      return points;`, selectors);
    return points.map(([x, y]) => [area.x + x, area.y + y]);
  }

  async function click(selector) {
    const [[x, y]] = await screenPoints([selector]);
    await xdotool('mousemove', x, y, 'sleep', 0.1, 'click', 1);
  }

  before(async () => {
    assert.ok(testBinary, 'TALLYFOLD_APP_TEST_BINARY must name the tallyfold-test executable');
    desktop = await startDesktop();
    const driverUrl = await startDriver(desktop);
    session = await newSession(driverUrl, { 'webkitgtk:browserOptions': { binary: testBinary, args: [] } });
    await session.setScriptTimeout(20_000);
    await waitUntil(async () => (await session.execute('return document.documentElement.dataset.ready')) === '1',
      { timeoutMs: 60_000, intervalMs: 200, what: 'the page to mark itself ready' });
    windowId = await appWindow(desktop);
    await xdotool('windowactivate', '--sync', windowId).catch(() => {});
  }, { timeout: 120_000 });

  after(async () => {
    await session?.delete().catch(() => {});
    await desktop?.stop();
  }, { timeout: 60_000 });

  test('home shows at start', async () => {
    const shown = await state();
    assert.equal(shown.view, 'view-home');
    assert.deepEqual(shown.navItems, ['home']);
  });

  test('sidebar, Tools menu and a data-goto link in quick succession bind the view once', async () => {
    await session.execute(`
      const link = document.createElement('button');
      link.id = 'gotoProbe';
      link.dataset.goto = 'rmb';
      link.textContent = '→';
      Object.assign(link.style, { position: 'fixed', left: '700px', top: '600px', width: '60px', height: '40px',
        zIndex: 2147483647 });
      link.addEventListener('click', () => { link.dataset.clicked = '1'; });
      document.body.append(link);`);
    const [sidebar, tools, entry, link] = await screenPoints(
      ['.sidebar [data-view="rmb"]', '.menu-trigger[data-i18n="menuTools"]', '.menu-popup [data-view="rmb"]', '#gotoProbe']);
    await xdotool(
      'mousemove', ...sidebar, 'click', 1, 'sleep', 0.05,
      'mousemove', ...tools, 'click', 1, 'sleep', 0.1,
      'mousemove', ...entry, 'click', 1, 'sleep', 0.05,
      'mousemove', ...link, 'click', 1);
    // xdotool returns once the events are sent; a busy page may still be handling them.
    await waitUntil(() => session.execute(`return document.getElementById('gotoProbe').dataset.clicked === '1'`),
      { timeoutMs: 15_000, what: 'the page to handle the four clicks' });
    const shown = await state();
    assert.equal(shown.view, 'view-rmb');
    assert.deepEqual(shown.navItems, ['rmb']);
    assert.equal(await session.execute(`return document.querySelectorAll('.menu-root.open').length`), 0);
    await session.executeAsync(`await (await import('/assets/shell/views.js')).ensureToolLoaded('rmb');`);
    await session.execute(`document.getElementById('gotoProbe').remove()`);

    await click('#rmbCopy');
    await waitUntil(async () => (await state()).toasts.length > 0, { timeoutMs: 5_000, what: 'a toast' });
    await sleep(300);
    assert.deepEqual((await state()).toasts, ['没有可复制的内容']);
    await waitUntil(async () => (await state()).toasts.length === 0, { timeoutMs: 8_000, what: 'the toast to leave' });
  });

  test('1234.56 and Enter show the uppercase; Copy puts it on the clipboard', async () => {
    await click('#rmbInput');
    await xdotool('type', '--delay', 40, '1234.56');
    await xdotool('key', 'Return');
    await waitUntil(async () => (await state()).result !== '', { timeoutMs: 15_000, what: 'the result' });
    assert.equal((await state()).result, '壹仟贰佰叁拾肆圆伍角陆分');

    await click('#rmbCopy');
    await waitUntil(async () => (await state()).toasts.length > 0, { timeoutMs: 5_000, what: 'a toast' });
    assert.deepEqual((await state()).toasts, ['已复制到剪贴板']);
    assert.equal(await desktop.x('xclip', '-selection', 'clipboard', '-o'), '壹仟贰佰叁拾肆圆伍角陆分');
    await waitUntil(async () => (await state()).toasts.length === 0, { timeoutMs: 6_000, what: 'the toast to leave' });
  });

  test('Escape clears the field and the result', async () => {
    await click('#rmbInput');
    await xdotool('key', 'Escape');
    await waitUntil(async () => (await state()).field === '', { timeoutMs: 5_000, what: 'the field to clear' });
    assert.equal((await state()).result, '');
  });

  test('the maximise glyph follows a double click on the title bar and the button', async () => {
    const glyph = () => session.execute(`return document.getElementById('winMaximize').textContent`);
    const [[x, y]] = await screenPoints(['.titlebar-drag']);
    await xdotool('mousemove', x, y, 'sleep', 0.2, 'click', '--repeat', 2, '--delay', 120, 1);
    await waitUntil(async () => (await glyph()) === '❐', { timeoutMs: 8_000, what: 'the maximised glyph' });
    await sleep(300);
    await click('#winMaximize');
    await waitUntil(async () => (await glyph()) === '□', { timeoutMs: 8_000, what: 'the restored glyph' });
    await sleep(300);
  });

  test('Quit in the File menu ends the app', async () => {
    const pid = Number((await desktop.x('xprop', '-id', windowId, '_NET_WM_PID')).match(/=\s*(\d+)/)[1]);
    await click('.menu-trigger[data-i18n="menuFile"]');
    await click('#menuQuit');
    await waitUntil(() => processGone(pid), { timeoutMs: 15_000, what: 'the app to end' });
    await session.delete().catch(() => {});
    session = null;
  });
});
