// The first real use, in the real app: open the RMB view, convert 1234.56, copy the
// uppercase into the clipboard, clear, quit. Driven with real pointer and keys on a
// throw-away X desktop. TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { processGone, useDesktopApp, windowPid } from './desktop.mjs';

describe('the RMB road in the app window', { timeout: 300_000 }, () => {
  const app = useDesktopApp();
  const { screenPoints, waitUntil, xdotool } = app;
  // This road goes by the desktop's own pointer.
  const click = app.pointerClick;
  const state = () => app.execute(`return {
    view: document.querySelector('.view.active').id,
    navItems: [...document.querySelectorAll('.nav-item.active')].map((item) => item.dataset.view),
    field: document.getElementById('rmbInput').value,
    result: document.getElementById('rmbResult').textContent,
    toasts: [...document.querySelectorAll('#toastStack .toast')].map((toast) => toast.textContent),
  }`);

  before(() => xdotool('windowactivate', '--sync', app.windowId).catch(() => {}));

  test('home shows at start', async () => {
    const shown = await state();
    assert.equal(shown.view, 'view-home');
    assert.deepEqual(shown.navItems, ['home']);
  });

  test('sidebar, Tools menu and a data-goto link in quick succession bind the view once', async () => {
    await app.execute(`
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
    await waitUntil(() => app.execute(`return document.getElementById('gotoProbe').dataset.clicked === '1'`),
      { timeoutMs: 15_000, what: 'the page to handle the four clicks' });
    const shown = await state();
    assert.equal(shown.view, 'view-rmb');
    assert.deepEqual(shown.navItems, ['rmb']);
    assert.equal(await app.execute(`return document.querySelectorAll('.menu-root.open').length`), 0);
    await app.executeAsync(`await (await import('/assets/shell/views.js')).ensureToolLoaded('rmb');`);
    await app.execute(`document.getElementById('gotoProbe').remove()`);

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
    assert.equal(await app.x('xclip', '-selection', 'clipboard', '-o'), '壹仟贰佰叁拾肆圆伍角陆分');
    await waitUntil(async () => (await state()).toasts.length === 0, { timeoutMs: 6_000, what: 'the toast to leave' });
  });

  test('Escape clears the field and the result', async () => {
    await click('#rmbInput');
    await xdotool('key', 'Escape');
    await waitUntil(async () => (await state()).field === '', { timeoutMs: 5_000, what: 'the field to clear' });
    assert.equal((await state()).result, '');
  });

  test('the maximise glyph follows a double click on the title bar and the button', async () => {
    const glyph = () => app.execute(`return document.getElementById('winMaximize').textContent`);
    const [[x, y]] = await screenPoints(['.titlebar-drag']);
    await xdotool('mousemove', x, y, 'sleep', 0.2, 'click', '--repeat', 2, '--delay', 120, 1);
    await waitUntil(async () => (await glyph()) === '❐', { timeoutMs: 8_000, what: 'the maximised glyph' });
    await sleep(300);
    await click('#winMaximize');
    await waitUntil(async () => (await glyph()) === '□', { timeoutMs: 8_000, what: 'the restored glyph' });
    await sleep(300);
  });

  test('Quit in the File menu ends the app', async () => {
    const pid = await windowPid(app.desktop, app.windowId);
    await click('.menu-trigger[data-i18n="menuFile"]');
    await click('#menuQuit');
    await waitUntil(() => processGone(pid), { timeoutMs: 15_000, what: 'the app to end' });
    await app.session.delete().catch(() => {});
    app.forget();
  });
});
