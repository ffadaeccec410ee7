// A throw-away X desktop for the real-app tests: Xvfb, the xfwm4 window manager
// with its compositor (for client-side shadows), WebKitWebDriver, and a private
// home for the app's data. Each process runs in its own process group, which
// stop() ends; every wait is bounded.
//
// A test file's suite calls useDesktopApp() once and drives the app through it:
//
//   describe('…', { timeout: 600_000 }, () => {
//     const app = useDesktopApp({ today: '2026-11-15' });
//     test('…', async () => {
//       await app.open('rmb');
//       await app.type('#rmbInput', '1234.56');
//       await app.click('#rmbCopy');
//       await app.expectEventually(() => app.execute('return …'), expected, 'what is awaited');
//     });
//   });
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { chmod, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { isDeepStrictEqual, promisify } from 'node:util';

import { driverReady, newSession } from './webdriver.mjs';

const execFileAsync = promisify(execFile);

export const screen = { width: 1920, height: 1080 };

export async function waitUntil(check, { timeoutMs = 10_000, intervalMs = 100, what = 'condition' } = {}) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const result = await check();
    if (result) return result;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await sleep(intervalMs);
  }
}

/** Waits until read() gives expected; the page may still be drawing, so a failure shows the last value read. */
export async function expectEventually(read, expected, what, { timeoutMs = 10_000 } = {}) {
  let last;
  await waitUntil(async () => {
    last = await read();
    return isDeepStrictEqual(last, expected);
  }, { timeoutMs, what }).catch(() => {});
  assert.deepEqual(last, expected, what);
}

function startGroup(command, args, options) {
  const child = spawn(command, args, { ...options, detached: true });
  child.on('error', () => {});  // a missing program shows up as a timeout with a clear message
  return child;
}

function running(child) {
  return child.exitCode === null && child.signalCode === null;
}

async function stopGroup(child) {
  if (!child?.pid || !running(child)) return;
  const exited = once(child, 'exit');
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch {
      // already gone
    }
  };
  signal('SIGTERM');
  if ((await unlessLate(exited, 5_000)) === late) {
    signal('SIGKILL');
    await unlessLate(exited, 2_000);
  }
}

export const late = Symbol('late');

/**
 * Resolves as `promise` does, or to `late` after timeoutMs. The timer is cleared as soon
 * as either settles: a pending one would keep the test file's process alive that long
 * after its last test.
 */
export async function unlessLate(promise, timeoutMs) {
  const done = new AbortController();
  try {
    return await Promise.race([promise, sleep(timeoutMs, late, { signal: done.signal })]);
  } finally {
    done.abort();
  }
}

function firstLine(stream, timeoutMs) {
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('Xvfb did not report its display')), timeoutMs);
    stream.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        clearTimeout(timer);
        resolve(text.trim());
      }
    });
  });
}

/** A TCP port on 127.0.0.1 that nothing listens on now, for a server the test starts. */
export function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export async function startDesktop() {
  const home = await mkdtemp(path.join(os.tmpdir(), 'tallyfold-app-test-'));
  const processes = [];
  const desktop = {
    home,
    env: null,
    /** Runs an X tool on this display and gives its standard output. */
    async x(command, ...args) {
      const { stdout } = await execFileAsync(command, args, { env: desktop.env, timeout: 10_000 });
      return stdout;
    },
    start(command, args, options = {}) {
      const child = startGroup(command, args, { env: desktop.env, stdio: 'ignore', ...options });
      processes.push(child);
      return child;
    },
    stopProcess: stopGroup,
    async stop() {
      for (const child of processes.reverse()) await stopGroup(child);
      // The app's web processes may still be writing their shader cache as they go.
      await rm(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    },
  };
  try {
    const xvfb = desktop.start('Xvfb', ['-displayfd', '3', '-screen', '0', `${screen.width}x${screen.height}x24`,
      '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = `:${await firstLine(xvfb.stdio[3], 15_000)}`;
    for (const folder of ['data', 'cache', 'config', 'runtime']) await mkdir(path.join(home, folder), { mode: 0o700 });
    const { WAYLAND_DISPLAY, ...inherited } = process.env;
    desktop.env = {
      ...inherited,
      DISPLAY: display,
      GDK_BACKEND: 'x11',
      NO_AT_BRIDGE: '1',
      XDG_DATA_HOME: path.join(home, 'data'),
      XDG_CACHE_HOME: path.join(home, 'cache'),
      XDG_CONFIG_HOME: path.join(home, 'config'),
      XDG_RUNTIME_DIR: path.join(home, 'runtime'),
      // No bus: nothing may start a session bus that outlives the test.
      DBUS_SESSION_BUS_ADDRESS: `unix:path=${path.join(home, 'no-bus')}`,
    };
    // xfwm4 keeps its settings on a session bus of its own.
    const { DBUS_SESSION_BUS_ADDRESS, ...wmEnv } = desktop.env;
    desktop.start('dbus-run-session', ['--', 'xfwm4', '--compositor=on'], { env: wmEnv });
    // On a loaded machine the bus and xfwm4 have taken more than 15 s to come up.
    await waitUntil(async () => (await desktop.x('xprop', '-root', '_NET_SUPPORTING_WM_CHECK')).includes('window id'),
      { timeoutMs: 60_000, what: 'the xfwm4 window manager' });
    return desktop;
  } catch (error) {
    await desktop.stop();
    throw error;
  }
}

/** Starts WebKitWebDriver on the desktop; resolves to its base URL. */
export async function startDriver(desktop) {
  const port = await freePort();
  desktop.start('WebKitWebDriver', [`--port=${port}`]);
  const url = `http://127.0.0.1:${port}/`;
  await waitUntil(() => driverReady(url), { timeoutMs: 15_000, what: 'WebKitWebDriver' });
  return url;
}

/**
 * Watches the screen pixel at (x, y), by default the centre, where the app's centred
 * window shows its page, with build/bench/startup/tallyfold-screen-probe. `changes(since)`
 * gives each change of colour as { ms, color } ("rrggbb"), ms counted from `since` on the
 * boot clock (milliseconds); `stop()` ends the probe.
 */
export async function startScreenProbe(desktop, probe, { x = screen.width / 2, y = screen.height / 2 } = {}) {
  const child = desktop.start(probe, [String(x), String(y)], { stdio: ['ignore', 'pipe', 'ignore'] });
  let text = '';
  child.stdout.on('data', (chunk) => { text += chunk; });
  await waitUntil(() => /^ready /m.test(text), { timeoutMs: 10_000, intervalMs: 10, what: 'the screen probe' });
  return {
    changes: (since = 0) => [...text.matchAll(/^(\d+(?:\.\d+)?) ([0-9a-f]{6})$/gm)]
      .map(([, at, color]) => ({ ms: Number(at) - since, color })),
    stop: () => stopGroup(child),
  };
}

/** The app's mapped top-level window (client-side decorated, with its shadow margins). */
export async function appWindow(desktop) {
  return waitUntil(async () => {
    let ids = [];
    try {
      ids = (await desktop.x('xdotool', 'search', '--name', '^Tallyfold$')).split(/\s+/).filter(Boolean);
    } catch {
      return null;  // xdotool fails while there is no match
    }
    for (const id of ids) {
      // Short-lived helper windows may vanish between the search and the query.
      const info = await desktop.x('xwininfo', '-id', id).catch(() => '');
      if (info.includes('IsViewable')) return id;
    }
    return null;
  }, { timeoutMs: 30_000, what: 'the Tallyfold window' });
}

function cardinals(text) {
  const match = text.match(/=\s*([\d,\s]+)$/m);
  return match ? match[1].split(',').map((n) => Number(n.trim())) : null;
}

/** The window's page area on screen: its X geometry without the shadow margins. */
export async function pageArea(desktop, id) {
  const info = await desktop.x('xwininfo', '-id', id);
  const number = (label) => Number(info.match(new RegExp(`${label}:\\s+(-?\\d+)`))[1]);
  const [left, right, top, bottom] = cardinals(await desktop.x('xprop', '-id', id, '_GTK_FRAME_EXTENTS')) ?? [0, 0, 0, 0];
  return {
    x: number('Absolute upper-left X') + left,
    y: number('Absolute upper-left Y') + top,
    width: number('Width') - left - right,
    height: number('Height') - top - bottom,
  };
}

/** The frame the window manager adds around the window: left, right, top, bottom. */
export async function managerFrame(desktop, id) {
  return cardinals(await desktop.x('xprop', '-id', id, '_NET_FRAME_EXTENTS')) ?? [0, 0, 0, 0];
}

export async function windowState(desktop, id) {
  return desktop.x('xprop', '-id', id, '_NET_WM_STATE');
}

/**
 * Starts the test build through the driver and waits for the page to mark itself ready.
 * Resolves to { session, windowId }.
 */
export async function openApp(desktop, driverUrl, binary) {
  const session = await newSession(driverUrl, { 'webkitgtk:browserOptions': { binary, args: [] } });
  await session.setScriptTimeout(20_000);
  await waitUntil(async () => (await session.execute('return document.documentElement.dataset.ready')) === '1',
    { timeoutMs: 60_000, intervalMs: 200, what: 'the page to mark itself ready' });
  return { session, windowId: await appWindow(desktop) };
}

// Gone, or a zombie that only waits for its parent (the driver) to reap it.
export function processGone(pid) {
  return readFile(`/proc/${pid}/stat`, 'utf8').then((stat) => stat.slice(stat.lastIndexOf(')') + 2)[0] === 'Z', () => true);
}

export async function windowPid(desktop, id) {
  return Number((await desktop.x('xprop', '-id', id, '_NET_WM_PID')).match(/=\s*(\d+)/)[1]);
}

/** Ends the app with its driver session and waits until the process has gone. */
export async function closeApp(desktop, { session, windowId }) {
  const pid = await windowPid(desktop, windowId);
  await session.delete();
  await waitUntil(() => processGone(pid), { timeoutMs: 15_000, what: 'the app to end with its session' });
}

/**
 * Makes a stand-in the desktop's default web browser: it only notes each address it is
 * given. Resolves to a function that reads the noted addresses.
 */
export async function installStandInBrowser(desktop) {
  const noted = path.join(desktop.home, 'browser-opened.txt');
  const script = path.join(desktop.home, 'browser.sh');
  await writeFile(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${noted}'\n`);
  await chmod(script, 0o755);
  const applications = path.join(desktop.env.XDG_DATA_HOME, 'applications');
  await mkdir(applications, { recursive: true });
  await writeFile(path.join(applications, 'stand-in-browser.desktop'), [
    '[Desktop Entry]', 'Type=Application', 'Name=Stand-in browser', `Exec=${script} %u`, 'NoDisplay=true',
    'MimeType=x-scheme-handler/http;x-scheme-handler/https;', '',
  ].join('\n'));
  await writeFile(path.join(desktop.env.XDG_CONFIG_HOME, 'mimeapps.list'), [
    '[Default Applications]', 'x-scheme-handler/http=stand-in-browser.desktop',
    'x-scheme-handler/https=stand-in-browser.desktop', '',
  ].join('\n'));
  return () => readFile(noted, 'utf8').then((text) => text.split('\n').filter(Boolean), () => []);
}

/** The "today" of the page in every app the fixture starts, unless a suite names its own. */
export const DEFAULT_TODAY = '2026-06-12';

/** "2026-06-12" (10:00 that day) or "2026-06-12T09:30:00", as Date constructor arguments. */
function todayParts(today) {
  const [date, time = '10:00:00'] = today.split('T');
  const [year, month, day] = date.split('-').map(Number);
  const [hours, minutes, seconds] = time.split(':').map(Number);
  return [year, month - 1, day, hours, minutes, seconds];
}

/**
 * Registers the real app on a throw-away desktop for the calling suite: the desktop,
 * WebKitWebDriver and the test build start before its first test and stop after its
 * last. The page's clock stands on `today` from the moment the page is ready, before any
 * view asks it. With `browser`, a stand-in default web browser notes the addresses it
 * is given (read them with app.browserOpened()). With `screenProbe`, every start watches
 * the centre of the screen, where the window shows its page, and app.firstColour is the
 * first colour that appeared there.
 */
export function useDesktopApp({ today = DEFAULT_TODAY, browser = false, screenProbe = false } = {}) {
  const binary = process.env.TALLYFOLD_APP_TEST_BINARY;
  const probeBinary = process.env.TALLYFOLD_SCREEN_PROBE;
  let desktop = null;
  let driverUrl = null;
  let opened = null;
  let notedAddresses = async () => [];

  const app = {
    get desktop() { return desktop; },
    get session() { return opened.session; },
    get windowId() { return opened.windowId; },
    /** The addresses the desktop's browser was asked to open (with `browser` only). */
    browserOpened: () => notedAddresses(),

    firstColour: null,

    /** Starts the app (again) on this desktop and its data folder. */
    async start() {
      if (screenProbe) {
        const probe = await startScreenProbe(desktop, probeBinary);
        try {
          opened = await openApp(desktop, driverUrl, binary);
          app.firstColour = probe.changes()[0]?.color;
        } finally {
          await probe.stop();
        }
      } else {
        opened = await openApp(desktop, driverUrl, binary);
      }
      await opened.session.execute(`
        const RealDate = Date;
        const fixed = new RealDate(...arguments[0]).getTime();
        window.Date = class extends RealDate {
          constructor(...args) { super(...(args.length ? args : [fixed])); }
          static now() { return fixed; }
        };`, todayParts(today));
    },
    /** Ends the app with its driver session and waits until the process has gone. */
    async stop() {
      const running = opened;
      opened = null;
      if (running) await closeApp(desktop, running);
    },
    async restart() {
      await app.stop();
      await app.start();
    },
    /** Forgets the app without stopping it, for a test that ends it another way. */
    forget() {
      opened = null;
    },

    execute: (script, ...args) => opened.session.execute(script, ...args),
    executeAsync: (body, ...args) => opened.session.executeAsync(body, ...args),
    /** Runs an X tool on the desktop: app.x('xprop', '-root'). */
    x: (command, ...args) => desktop.x(command, ...args),
    xdotool: (...args) => desktop.x('xdotool', ...args.flat().map(String)),

    /** Presses keys on whatever has the focus (see Session.pressKeys). */
    pressKeys: (...keys) => opened.session.pressKeys(...keys),
    /** Clicks an element through the driver, as a user's click on its centre. */
    click: async (selector) => (await opened.session.element(selector)).click(),
    /** Replaces a field's text by typing `text` as key events. */
    async type(selector, text) {
      const field = await opened.session.element(selector);
      await field.clear();
      if (text !== '') await field.sendKeys(text);
    },
    /** Opens a view from the sidebar and waits until its tool is loaded and bound. */
    async open(view) {
      await app.click(`.sidebar [data-view="${view}"]`);
      await opened.session.executeAsync(
        `await (await import('/assets/shell/views.js')).ensureToolLoaded(arguments[0]);`, view);
      assert.equal(await opened.session.execute(`return document.querySelector('.view.active').id`), `view-${view}`);
    },

    /** Screen points of the centres of elements; hidden menu popups are shown for the measure. */
    async screenPoints(selectors) {
      const area = await pageArea(desktop, opened.windowId);
      const points = await opened.session.execute(`
        const popups = [...document.querySelectorAll('.menu-popup[hidden]')];
        for (const popup of popups) popup.hidden = false;
        const points = arguments[0].map((selector) => {
          const box = document.querySelector(selector).getBoundingClientRect();
          return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
        });
        for (const popup of popups) popup.hidden = true;
        return points;`, selectors);
      return points.map(([x, y]) => [area.x + x, area.y + y]);
    },
    /** Clicks an element's centre with the desktop's own pointer. */
    async pointerClick(selector) {
      const [[x, y]] = await app.screenPoints([selector]);
      await app.xdotool('mousemove', x, y, 'sleep', 0.1, 'click', 1);
    },

    waitUntil,
    expectEventually,
  };

  before(async () => {
    assert.ok(binary, 'TALLYFOLD_APP_TEST_BINARY must name the tallyfold-test executable');
    if (screenProbe) assert.ok(probeBinary, 'TALLYFOLD_SCREEN_PROBE must name the tallyfold-screen-probe executable');
    desktop = await startDesktop();
    if (browser) notedAddresses = await installStandInBrowser(desktop);
    driverUrl = await startDriver(desktop);
    await app.start();
  }, { timeout: 180_000 });

  after(async () => {
    if (opened) await app.stop().catch(() => {});
    await desktop?.stop();
  }, { timeout: 60_000 });

  return app;
}
