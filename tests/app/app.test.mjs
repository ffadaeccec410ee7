// The real app, driven through WebKitWebDriver on a throw-away X desktop.
// TALLYFOLD_APP_TEST_BINARY names the test build (tallyfold-test), TALLYFOLD_APP_BINARY
// the product build (tallyfold).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { once } from 'node:events';
import { access, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import {
  appWindow, late, managerFrame, pageArea, processGone, screen, unlessLate, useDesktopApp, waitUntil, windowPid,
  windowState,
} from './desktop.mjs';

const testBinary = process.env.TALLYFOLD_APP_TEST_BINARY;
const productBinary = process.env.TALLYFOLD_APP_BINARY;
const hostWindowModule = '/assets/shell/host-window.js';
const opening = { width: 1100, height: 760 };
// GTK takes a press within twice its double-click time (400 ms) of a double click's first
// press for a third click, and the page then sees no second double click: wait that out.
const doubleClickPauseS = 0.9;
const minimum = { width: 880, height: 560 };

function pngSize(bytes) {
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

describe('the app window', { timeout: 600_000 }, () => {
  const app = useDesktopApp();

  // Runs a function body in the page with HostWindow in scope.
  function withHostWindow(body) {
    return app.executeAsync(`const { HostWindow } = await import('${hostWindowModule}'); ${body}`);
  }

  const { xdotool } = app;

  const doubleClick = (at) => xdotool('mousemove', at.x, at.y, 'sleep', doubleClickPauseS, 'click', '--repeat', 2,
    '--delay', 120, 1);

  test('the entry module runs from the private secure origin and the engine answers once the pointer heads for a tool', async () => {
    const page = await app.execute(`return {
      ready: document.documentElement.dataset.ready,
      engineCheck: document.documentElement.dataset.engineCheck ?? null,
      origin: location.origin,
      secure: isSecureContext,
      charset: document.characterSet,
    }`);
    assert.deepEqual(page, {
      ready: '1', engineCheck: null, origin: 'app://localhost', secure: true, charset: 'UTF-8',
    });
    const [[x, y]] = await app.screenPoints(['.sidebar [data-view="loan"]']);
    await xdotool('mousemove', x, y + 6, 'sleep', 0.1, 'mousemove', x, y);
    await app.expectEventually(() => app.execute('return document.documentElement.dataset.engineCheck ?? null'),
      '0.30000000000000004', 'the engine\'s answer');
  });

  test('the window opens at 1100 x 760, centred, with the page as its whole face', async () => {
    const area = await pageArea(app.desktop, app.windowId);
    assert.deepEqual({ width: area.width, height: area.height }, opening);
    assert.deepEqual(await app.execute('return [innerWidth, innerHeight]'), [opening.width, opening.height]);
    // Client-side shadows are uneven top to bottom, so allow a few pixels.
    assert.ok(Math.abs(area.x - (screen.width - opening.width) / 2) <= 4, `x ${area.x}`);
    assert.ok(Math.abs(area.y - (screen.height - opening.height) / 2) <= 6, `y ${area.y}`);
    assert.deepEqual(await managerFrame(app.desktop, app.windowId), [0, 0, 0, 0], 'the window manager draws no frame');
    const shadow = await app.x('xprop', '-id', app.windowId, '_GTK_FRAME_EXTENTS');
    assert.match(shadow, /= [1-9]\d*, [1-9]\d*, [1-9]\d*, [1-9]\d*$/m, 'the window draws its own shadow');
    assert.match(await app.x('xprop', '-id', app.windowId, '_NET_WM_ICON'), /Icon \(32 x 32\)/);

    // What the screen shows inside the window is the page itself: no native title bar.
    const page = await app.session.screenshot();
    assert.deepEqual(pngSize(page), opening);
    const pagePng = path.join(app.desktop.home, 'page.png');
    const screenPng = path.join(app.desktop.home, 'screen.png');
    await writeFile(pagePng, page);
    await app.x('import', '-window', 'root', '-crop', `${area.width}x${area.height}+${area.x}+${area.y}`,
      '+repage', screenPng);
    const differing = await app.x('compare', '-metric', 'AE', '-fuzz', '10%', pagePng, screenPng, 'null:')
      .then(() => 0, (error) => Number(String(error.stderr).trim()));
    assert.ok(differing < 0.01 * opening.width * opening.height, `${differing} pixels differ from the page`);
  });

  test('the window cannot be made smaller than 880 x 560', async () => {
    const before = await app.x('xwininfo', '-id', app.windowId);
    const size = (label) => Number(before.match(new RegExp(`${label}:\\s+(\\d+)`))[1]);
    await xdotool('windowsize', '--sync', app.windowId, 400, 300).catch(() => {});
    await waitUntil(async () => (await app.execute('return innerWidth')) < opening.width,
      { timeoutMs: 5_000, what: 'the window to shrink' });
    await sleep(300);
    const [width, height] = await app.execute('return [innerWidth, innerHeight]');
    assert.deepEqual({ width, height }, minimum);
    await xdotool('windowsize', '--sync', app.windowId, size('Width'), size('Height')).catch(() => {});
    await waitUntil(async () => (await app.execute('return innerWidth')) === opening.width,
      { timeoutMs: 5_000, what: 'the window to grow back' });
  });

  test('maximize, isMaximized and unmaximize work through HostWindow and report resizes', async () => {
    const outcome = await withHostWindow(`
      const until = async (check) => {
        for (const deadline = Date.now() + 8000; !(await check());) {
          if (Date.now() > deadline) return false;
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        return true;
      };
      let resizes = 0;
      const stop = HostWindow.onResized(() => { resizes += 1; });
      const steps = [];
      await HostWindow.maximize();
      // The window manager passes through a size with the shadow margins on the way.
      steps.push(await until(async () => resizes >= 1 && (await HostWindow.isMaximized()) === true
        && innerWidth === ${screen.width}), innerWidth, innerHeight);
      await HostWindow.unmaximize();
      steps.push(await until(async () => resizes >= 2 && (await HostWindow.isMaximized()) === false
        && innerWidth === ${opening.width}), innerWidth, innerHeight);
      stop();
      return steps;`);
    assert.deepEqual(outcome, [true, screen.width, screen.height, true, opening.width, opening.height]);
  });

  test('requests outside the window operations are refused and change nothing', async () => {
    const answers = await app.executeAsync(`
      const post = (message) => window.webkit.messageHandlers.host.postMessage(message)
        .then((value) => ({ value }), (error) => ({ error: String(error?.message ?? error) }));
      return [
        await post({ op: 'setTitle' }),
        await post({ op: 'setSize' }),
        await post({ op: 'setTitle', title: 'Changed' }),
        await post('minimize'),
        await post({}),
        await post(null),
        await post([{ op: 'minimize' }]),
        await post({ op: 'minimize', extra: true }),
      ];`);
    assert.deepEqual(answers, [
      { error: 'unknown operation' }, { error: 'unknown operation' }, { error: 'malformed request' },
      { error: 'malformed request' }, { error: 'malformed request' }, { error: 'malformed request' },
      { error: 'malformed request' }, { error: 'malformed request' },
    ]);
    assert.match(await app.x('xprop', '-id', app.windowId, 'WM_NAME'), /"Tallyfold"/);
    assert.doesNotMatch(await windowState(app.desktop, app.windowId), /HIDDEN/);
    assert.deepEqual(await app.execute('return [innerWidth, innerHeight]'), [opening.width, opening.height]);
  });

  // Where the page is once the window manager has finished moving the window: the same
  // place read twice, 250 ms apart.
  async function settledPageArea() {
    let last = await pageArea(app.desktop, app.windowId);
    return waitUntil(async () => {
      await sleep(250);
      const now = await pageArea(app.desktop, app.windowId);
      const settled = now.x === last.x && now.y === last.y && now.width === last.width && now.height === last.height;
      last = now;
      return settled ? now : null;
    }, { timeoutMs: 5_000, what: 'the window to settle' });
  }

  test('a drag region moves the window, its double click toggles maximise, a button inside does neither', async () => {
    await app.execute(`
      const region = document.createElement('div');
      region.setAttribute('data-drag-region', '');
      Object.assign(region.style, { position: 'fixed', left: '400px', top: '300px', width: '240px',
        height: '80px', zIndex: 2147483647, background: '#888' });
      const button = document.createElement('button');
      button.textContent = 'B';
      Object.assign(button.style, { position: 'absolute', left: '180px', top: '20px', width: '40px', height: '40px' });
      region.append(button);
      document.body.append(region);`);
    await sleep(200);
    const start = await pageArea(app.desktop, app.windowId);
    const bare = { x: start.x + 460, y: start.y + 340 };
    const drag = (from, dx, dy) => xdotool('mousemove', from.x, from.y, 'sleep', 0.2, 'mousedown', 1, 'sleep', 0.3,
      'mousemove', from.x + dx / 4, from.y + dy / 4, 'sleep', 0.1, 'mousemove', from.x + dx / 2, from.y + dy / 2,
      'sleep', 0.1, 'mousemove', from.x + dx, from.y + dy, 'sleep', 0.3, 'mouseup', 1);

    await drag(bare, 120, 60);
    const moved = await waitUntil(async () => {
      const area = await pageArea(app.desktop, app.windowId);
      return area.x !== start.x || area.y !== start.y ? area : null;
    }, { timeoutMs: 5_000, what: 'the window to move' });
    await sleep(300);
    const after = await pageArea(app.desktop, app.windowId);
    assert.ok(Math.abs(after.x - start.x - 120) <= 4 && Math.abs(after.y - start.y - 60) <= 4,
      `moved from ${start.x},${start.y} to ${after.x},${after.y} (first seen ${moved.x},${moved.y})`);

    const button = { x: after.x + 600, y: after.y + 340 };
    await drag(button, 100, 50);
    await sleep(500);
    assert.deepEqual(await pageArea(app.desktop, app.windowId), after, 'a press on the button moved the window');

    const isMaximized = () => withHostWindow('return HostWindow.isMaximized();');
    await doubleClick({ x: after.x + 460, y: after.y + 340 });
    await waitUntil(isMaximized, { timeoutMs: 5_000, what: 'a double click to maximise' });
    const maximized = await settledPageArea();
    await doubleClick({ x: maximized.x + 460, y: maximized.y + 340 });
    await waitUntil(async () => (await isMaximized()) === false, { timeoutMs: 5_000, what: 'a double click to restore' });
    await waitUntil(async () => (await app.execute('return innerWidth')) === opening.width,
      { timeoutMs: 5_000, what: 'the restored size' });
    await sleep(300);
    const restored = await pageArea(app.desktop, app.windowId);
    assert.deepEqual({ x: restored.x, y: restored.y }, { x: after.x, y: after.y }, 'double clicks moved the window');
    await app.execute(`document.querySelector('[data-drag-region][style]')?.remove()`);
  });

  test('the page\'s own title bar drags the window and maximises on a double click', async () => {
    // A bare point of the first drag region (the title bar), found from its right end.
    const bareTitleBarPoint = () => app.execute(`
      const bar = document.querySelector('[data-drag-region]').getBoundingClientRect();
      const y = Math.round(bar.top + bar.height / 2);
      for (let x = Math.round(bar.right) - 2; x > bar.left; x -= 8) {
        if (document.elementFromPoint(x, y)?.hasAttribute('data-drag-region')) return [x, y];
      }
      return null;`);
    const point = await bareTitleBarPoint();
    assert.ok(point, 'the title bar has a bare spot');
    const start = await pageArea(app.desktop, app.windowId);
    const at = { x: start.x + point[0], y: start.y + point[1] };
    await xdotool('mousemove', at.x, at.y, 'sleep', 0.2, 'mousedown', 1, 'sleep', 0.3, 'mousemove', at.x - 20, at.y + 10,
      'sleep', 0.1, 'mousemove', at.x - 80, at.y + 40, 'sleep', 0.3, 'mouseup', 1);
    await waitUntil(async () => (await pageArea(app.desktop, app.windowId)).x === start.x - 80,
      { timeoutMs: 5_000, what: 'the window to follow the title bar' });

    const isMaximized = () => withHostWindow('return HostWindow.isMaximized();');
    const moved = await pageArea(app.desktop, app.windowId);
    await doubleClick({ x: moved.x + point[0], y: moved.y + point[1] });
    await waitUntil(isMaximized, { timeoutMs: 5_000, what: 'a double click to maximise' });
    const maximized = await settledPageArea();
    const maximizedPoint = await bareTitleBarPoint();
    await doubleClick({ x: maximized.x + maximizedPoint[0], y: maximized.y + maximizedPoint[1] });
    await waitUntil(async () => (await isMaximized()) === false, { timeoutMs: 5_000, what: 'a double click to restore' });
    await waitUntil(async () => (await app.execute('return innerWidth')) === opening.width,
      { timeoutMs: 5_000, what: 'the restored size' });
  });

  test('zoom keys and ctrl+wheel leave the page at its size', async () => {
    await xdotool('windowactivate', '--sync', app.windowId).catch(() => {});
    const centre = await pageArea(app.desktop, app.windowId);
    await xdotool('mousemove', centre.x + 700, centre.y + 400, 'key', '--clearmodifiers', 'ctrl+plus', 'ctrl+equal',
      'ctrl+plus', 'ctrl+minus', 'ctrl+minus', 'ctrl+minus', 'keydown', 'ctrl', 'click', 4, 'click', 5, 'click', 5,
      'keyup', 'ctrl');
    await sleep(500);
    assert.deepEqual(await app.execute('return [innerWidth, innerHeight, devicePixelRatio]'),
      [opening.width, opening.height, 1]);
  });

  test('minimize hides the window until it is activated again', async () => {
    await withHostWindow('await HostWindow.minimize();');
    await waitUntil(async () => /HIDDEN/.test(await windowState(app.desktop, app.windowId)),
      { timeoutMs: 5_000, what: 'the window to be minimised' });
    await xdotool('windowactivate', '--sync', app.windowId).catch(() => {});
    await waitUntil(async () => !/HIDDEN/.test(await windowState(app.desktop, app.windowId)),
      { timeoutMs: 5_000, what: 'the window to come back' });
  });

  test('the page\'s local storage survives a restart', async () => {
    await app.execute(`localStorage.setItem('tallyfold-app-test', 'kept')`);
    await app.stop();
    await access(path.join(app.desktop.env.XDG_DATA_HOME, 'com.vormelt.tallyfold'));
    await app.start();
    assert.equal(await app.execute(`return localStorage.getItem('tallyfold-app-test')`), 'kept');
  });

  test('HostWindow.close() ends the app', async () => {
    const pid = await windowPid(app.desktop, app.windowId);
    // Closed a moment after this script has answered the driver.
    await app.execute(`setTimeout(() => import('${hostWindowModule}').then(({ HostWindow }) => HostWindow.close()), 300);`);
    await waitUntil(() => processGone(pid), { timeoutMs: 15_000, what: 'the app to end' });
    await app.session.delete().catch(() => {});
    app.forget();
  });

  test('started directly, the test build reports its start-up and exits 0 when the window is closed', async () => {
    const started = app.desktop.start(testBinary, [], { stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    started.stdout.on('data', (chunk) => { output += chunk; });
    const exit = once(started, 'exit');
    await waitUntil(() => /^startup-ms \d+$/m.test(output), { timeoutMs: 60_000, what: 'the start-up report' });
    await app.x('wmctrl', '-i', '-c', await appWindow(app.desktop));
    const ended = await unlessLate(exit, 15_000);
    assert.equal(ended === late ? 'still running' : ended[0], 0);
  });

  test('without a display the app says so and exits with failure', async () => {
    const { DISPLAY, ...env } = app.desktop.env;
    const result = await new Promise((resolve) => {
      execFile(testBinary, [], { env, timeout: 20_000 }, (error, stdout, stderr) => resolve({ code: error?.code ?? 0, stderr }));
    });
    assert.equal(result.code, 1);
    assert.match(result.stderr, /cannot open a display/);
  });

  test('only the test build can be driven by automation', async () => {
    assert.ok(productBinary, 'TALLYFOLD_APP_BINARY must name the tallyfold executable');
    const hook = 'webkit_web_context_set_automation_allowed';
    assert.ok((await readFile(testBinary)).includes(hook));
    assert.ok(!(await readFile(productBinary)).includes(hook), 'the product build links the automation switch');
  });
});
