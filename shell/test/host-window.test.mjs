// The page half of the window bridge in Chromium, against a stand-in for the host's
// "host" message handler (and without one, as in a plain browser).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';
import { installFakeHandler } from './fake-host.mjs';

const app = useApp();

async function openBlank(t, { withHost }) {
  const context = await app.newContext(t, { viewport: { width: 800, height: 600 } });
  await context.route('**/host-window-test.html', (route) =>
    route.fulfill({ contentType: 'text/html', body: '<!doctype html><meta charset="utf-8"><body></body>' }));
  if (withHost) await context.addInitScript(installFakeHandler);
  const page = await context.newPage();
  await page.goto(new URL('host-window-test.html', app.url).href);
  await page.evaluate(async () => { window.hostWindow = await import('/assets/shell/host-window.js'); });
  return page;
}

const operations = ['minimize', 'maximize', 'unmaximize', 'toggleMaximize', 'isMaximized', 'close', 'startDragging'];

test('in a plain browser there is no host bridge, every HostWindow request fails, and reportStartup only marks the time', async (t) => {
  const page = await openBlank(t, { withHost: false });
  const outcomes = await page.evaluate(async (names) => {
    const { HostWindow, hasHostBridge, reportStartup } = window.hostWindow;
    const settled = await Promise.allSettled(names.map((name) => HostWindow[name]()));
    return { bridge: hasHostBridge(), statuses: settled.map((result) => result.status), report: reportStartup() };
  }, operations);
  assert.equal(outcomes.bridge, false);
  assert.deepEqual(outcomes.statuses, operations.map(() => 'rejected'));
  assert.equal(outcomes.report, undefined);
  await page.waitForFunction(() => performance.getEntriesByName('tallyfold-home-painted').length === 1);
});

test('with the host\'s handler installed the page knows it has a host bridge', async (t) => {
  const page = await openBlank(t, { withHost: true });
  assert.equal(await page.evaluate(() => window.hostWindow.hasHostBridge()), true);
});

test('HostWindow sends each operation by name and gives back the host\'s answer', async (t) => {
  const page = await openBlank(t, { withHost: true });
  const outcome = await page.evaluate(async (names) => {
    const { HostWindow } = window.hostWindow;
    window.hostAnswers.isMaximized = true;
    const results = [];
    for (const name of names) results.push(await HostWindow[name]());
    window.hostAnswers.isMaximized = false;
    results.push(await HostWindow.isMaximized());
    return { results, messages: window.hostMessages };
  }, operations);
  assert.deepEqual(outcome.results, [undefined, undefined, undefined, undefined, true, undefined, undefined, false]);
  assert.deepEqual(outcome.messages, [...operations, 'isMaximized'].map((op) => ({ op })));
});

test('rememberBackground sends the colour with the operation, and fails in a plain browser', async (t) => {
  const withHost = await openBlank(t, { withHost: true });
  const sent = await withHost.evaluate(async () => {
    const result = await window.hostWindow.HostWindow.rememberBackground('#eef0f4');
    return { result, messages: window.hostMessages };
  });
  assert.deepEqual(sent, { result: undefined, messages: [{ op: 'rememberBackground', color: '#eef0f4' }] });
  const plain = await openBlank(t, { withHost: false });
  assert.equal(await plain.evaluate(() => window.hostWindow.HostWindow.rememberBackground('#eef0f4')
    .then(() => 'resolved', () => 'rejected')), 'rejected');
});

test('a refusal or an answer of the wrong kind fails the request', async (t) => {
  const page = await openBlank(t, { withHost: true });
  const errors = await page.evaluate(async () => {
    const { HostWindow } = window.hostWindow;
    window.hostAnswers.close = { reject: 'unknown operation' };
    window.hostAnswers.isMaximized = 'yes';
    const failure = (promise) => promise.then(() => 'resolved', (error) => error.message);
    return [await failure(HostWindow.close()), await failure(HostWindow.isMaximized())];
  });
  assert.deepEqual(errors, ['unknown operation', 'unexpected host answer']);
});

test('reportStartup tells the host once, only after the next frame', async (t) => {
  const page = await openBlank(t, { withHost: true });
  const sent = await page.evaluate(async () => {
    const { reportStartup } = window.hostWindow;
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    reportStartup();
    const atOnce = window.hostMessages.length;
    await Promise.resolve();
    const afterMicrotasks = window.hostMessages.length;
    await frame();
    await frame();
    return { atOnce, afterMicrotasks, messages: window.hostMessages };
  });
  assert.equal(sent.atOnce, 0);
  assert.equal(sent.afterMicrotasks, 0);
  assert.deepEqual(sent.messages, [{ op: 'reportStartup' }]);
});

test('onResized calls its handler for every resize notice until unsubscribed', async (t) => {
  const page = await openBlank(t, { withHost: true });
  const calls = await page.evaluate(() => {
    const { HostWindow } = window.hostWindow;
    let count = 0;
    const stop = HostWindow.onResized(() => { count += 1; });
    const notice = () => document.dispatchEvent(new CustomEvent('tallyfold-host-resized'));
    notice();
    notice();
    stop();
    notice();
    return count;
  });
  assert.equal(calls, 2);
});

test('bindDragRegions drags from marked elements only, toggles on double click and unbinds', async (t) => {
  const page = await openBlank(t, { withHost: true });
  await page.evaluate(() => {
    document.body.innerHTML = `
      <header id="bar" data-drag-region style="position:fixed;left:0;top:0;width:600px;height:60px">
        <span id="name" data-drag-region style="position:absolute;left:20px;top:10px;width:80px;height:40px">name</span>
        <button id="button" style="position:absolute;left:200px;top:10px;width:80px;height:40px">b</button>
        <span id="plain" style="position:absolute;left:320px;top:10px;width:80px;height:40px">plain</span>
      </header>`;
    window.unbindDrag = window.hostWindow.bindDragRegions();
    window.pressesPrevented = [];
    document.addEventListener('mousedown', (event) => window.pressesPrevented.push(event.defaultPrevented));
  });
  const sent = async (action) => {
    await page.evaluate(() => { window.hostMessages.length = 0; });
    await action();
    await page.waitForTimeout(50);
    return page.evaluate(() => window.hostMessages.map((message) => message.op));
  };
  const press = (x, y, button = 'left') => async () => {
    await page.mouse.move(x, y);
    await page.mouse.down({ button });
    await page.mouse.up({ button });
  };

  assert.deepEqual(await sent(press(500, 30)), ['startDragging'], 'bare bar');
  assert.deepEqual(await sent(press(60, 30)), ['startDragging'], 'marked child');
  assert.deepEqual(await sent(press(240, 30)), [], 'button');
  assert.deepEqual(await sent(press(360, 30)), [], 'unmarked child');
  assert.deepEqual(await sent(press(500, 30, 'right')), [], 'right button');
  assert.deepEqual(await page.evaluate(() => window.pressesPrevented), [true, true, false, false, false]);
  assert.deepEqual(await sent(() => page.mouse.dblclick(500, 30)), ['startDragging', 'toggleMaximize']);
  assert.deepEqual(await sent(() => page.mouse.dblclick(240, 30)), []);

  await page.evaluate(() => window.unbindDrag());
  assert.deepEqual(await sent(press(500, 30)), []);
  assert.deepEqual(await sent(() => page.mouse.dblclick(500, 30)), []);
});
