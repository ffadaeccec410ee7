// Shared set-up for page tests: the staged page served from loopback, Debian's
// Chromium driven by playwright-core, and the engine module loaded in node.
//
// A test file calls useApp() once; each test then asks for the app as it needs it:
//
//   const app = useApp();
//   test('…', async (t) => {
//     const page = await app.open(t, { view: 'calendar', today: '2026-02-10', storage: { … } });
//   });
//
// Every page sees a fixed "today" (the real clock is never read). The tests of a file
// share one page, which open() resets by loading the app again in the same browser
// context (its caches stay warm), or, for a tool view asked for with the same today,
// clock, storage and size as the last load, by emptying the view in place when the page
// then reads exactly as that load did (see in-place-reset.mjs;
// TALLYFOLD_RESET_IN_PLACE=0 loads the app for every test, =log says on stderr how each
// open was served). What a test adds to the page (init scripts, exposed functions,
// routes, emulated media) lasts until the next open, which takes it away and loads the
// app again. A page on no fake clock is shared the same way, in a context of its own;
// a test that needs a second page beside the first asks for { fresh: true }. Under
// tests/page/run.mjs all files share one browser and one page server; a file run alone
// starts its own.
import { mkdirSync, rmdirSync } from 'node:fs';
import http from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { before, after } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import {
  CLEAR_BUTTONS, clearView, freshControls, logDifference, pageState,
} from './in-place-reset.mjs';

export const pageRoot = process.env.TALLYFOLD_PAGE_ROOT
  ?? path.resolve(import.meta.dirname, '../../build/page-root');

/** The "today" of every page that does not name its own. */
export const DEFAULT_TODAY = '2026-06-12T10:00:00';
const DEFAULT_VIEWPORT = { width: 1100, height: 760 };
// What a context emulates until told otherwise, for emulateMedia to go back to.
const DEFAULT_MEDIA = { media: null, colorScheme: 'light', reducedMotion: 'no-preference', forcedColors: 'none', contrast: 'no-preference' };
// A paused clock stops this long after "today", so timers set while loading have run.
const PAUSE_AFTER_MS = 10_000;
const SEED_KEY = 'tallyfold-test-seed';

const contentTypes = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

/** The engine module as the page gets it, instantiated in node from its files. */
export async function loadEngine() {
  const engineDir = path.join(pageRoot, 'assets/engine');
  const { default: createEngine } = await import(pathToFileURL(path.join(engineDir, 'tallyfold-engine.js')).href);
  const wasmBinary = await readFile(path.join(engineDir, 'tallyfold-engine.wasm'));
  return createEngine({ wasmBinary });
}

/**
 * Serves the staged page on a free loopback port; resolves to { url, close }. With
 * `cacheable` the browser keeps what it fetched (and the engine compiled) across the
 * app's reloads; each server has a port, so an origin, of its own, and the staged files
 * do not change while it runs. The benchmarks measure loads without that.
 */
export async function startPageServer({ cacheable = false } = {}) {
  const server = http.createServer(async (request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const relative = pathname === '/' ? 'index.html' : pathname.slice(1);
    const file = path.resolve(pageRoot, relative);
    if (!file.startsWith(pageRoot + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
        ...(cacheable ? { 'Cache-Control': 'max-age=86400' } : {}),
      });
      response.end(body);
    } catch {
      // A document, not the browser's error page: it belongs to this origin.
      response.writeHead(404, { 'Content-Type': 'text/html' }).end('<!doctype html><title>Not found</title>');
    }
  });
  // Keep-alive connections would hold close() until they time out.
  server.keepAliveTimeout = 1_000;
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

const chromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

/** Chromium as the benchmarks measure it: the engine's code optimised as for a user. */
export function launchBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
}

/**
 * Chromium for tests. Each test loads the engine afresh and uses it for moments: the
 * baseline compiler's code gives the same results, and optimising it again in the
 * background only costs CPU.
 */
export const testBrowserOptions = {
  executablePath: '/usr/bin/chromium',
  args: [...chromiumArgs, '--js-flags=--no-wasm-tier-up'],
};

/** The browser and page server of tests/page/run.mjs when there is one, otherwise our own. */
// One Chromium holds one clipboard for all its contexts, so two test files copying at
// the same time would read each other's text. tests/page/run.mjs starts a browser for
// each file that may run at once; a file takes one that no other running file holds,
// marking it with a folder (made atomically) that it removes when it exits.
function claimBrowser() {
  const endpoints = JSON.parse(process.env.TALLYFOLD_BROWSER_ENDPOINTS ?? '[]');
  const claims = process.env.TALLYFOLD_BROWSER_CLAIMS;
  for (const [index, endpoint] of endpoints.entries()) {
    const claim = path.join(claims, String(index));
    try {
      mkdirSync(claim);
    } catch {
      continue;
    }
    process.once('exit', () => rmdirSync(claim));
    return endpoint;
  }
  return null;
}

async function sharedOrOwn() {
  const endpoint = claimBrowser();
  const url = process.env.TALLYFOLD_PAGE_URL;
  if (endpoint && url) {
    const browser = await chromium.connect(endpoint);
    return { url, browser, close: () => browser.close() };
  }
  const server = await startPageServer({ cacheable: true });
  const browser = await chromium.launch(testBrowserOptions);
  return {
    url: server.url,
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

/** "2026-06-12" (10:00 that day) or "2026-06-12T09:30:00", local time, or a Date. */
function toDate(today) {
  if (today instanceof Date) return today;
  return new Date(/T/.test(today) ? today : `${today}T10:00:00`);
}

/** Makes a view current and waits until its tool module is loaded and bound. */
export async function showView(page, viewId) {
  await page.click(`.sidebar [data-view="${viewId}"]`);
  // Joins the load that the click started.
  await page.evaluate(async (id) => (await import('/assets/shell/views.js')).ensureToolLoaded(id), viewId);
}

/**
 * The texts of the toasts shown, oldest first, which it then takes away. Waits (up to 5 s)
 * for at least one: Copy's toast comes only when the clipboard's promise has settled.
 * Polls from node, as a paused page clock would hold the page's own timers.
 */
export async function takeToasts(page) {
  const count = () => page.evaluate(() => document.getElementById('toastStack').children.length);
  for (let waited = 0; waited < 5000 && (await count()) === 0; waited += 20) {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return page.evaluate(() => {
    const stack = document.getElementById('toastStack');
    const texts = [...stack.children].map((toast) => toast.textContent);
    stack.replaceChildren();
    return texts;
  });
}

// Page events a test may listen to; open() drops their listeners before the next test.
const TEST_EVENTS = ['console', 'dialog', 'download', 'filechooser', 'popup', 'request', 'requestfailed',
  'requestfinished', 'response', 'framenavigated', 'load', 'domcontentloaded', 'worker'];

/**
 * Registers one app for the calling test file (started before its first test, closed
 * after its last) and returns it: { open, newContext, url, browser }.
 */
export function useApp() {
  let starting = null;
  // The file's shared pages: on the fake clock, and on none.
  const sharedPages = { clocked: null, clockless: null };
  // Started by the first of the file's hooks or tests to need it: node runs a file's
  // top-level before() hooks without waiting for one another.
  const start = () => (starting ??= sharedOrOwn().then((shared) => {
    app.url = shared.url;
    app.browser = shared.browser;
    return shared;
  }));

  const app = {
    url: null,
    browser: null,

    /** A browser context for the app's origin, with clipboard access; closed when `t` ends. */
    async newContext(t, { viewport = DEFAULT_VIEWPORT } = {}) {
      await start();
      const context = await app.browser.newContext({ viewport });
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: app.url });
      t?.after(() => context.close());
      return context;
    },

    /**
     * The app as loaded afresh and ready (its entry module has run), with `today` on a
     * fixed clock, or on a clock paused 10 s later with clock: 'paused' (time then moves
     * only with page.clock.runFor), or with clock: 'none' on no fake clock at all, for a
     * test of animation frames (which the fake clock holds back) on a page that never
     * asks for the date; `storage` is what localStorage holds before any
     * script; `view` is shown and bound. page.errors collects the page's uncaught errors.
     * `prepare(page)` runs before the app loads (to route requests or add init scripts).
     * With `fresh` the page is a new one in a context of its own, beside the shared one.
     */
    async open(t, {
      view, today = DEFAULT_TODAY, clock = 'fixed', storage = {}, viewport = DEFAULT_VIEWPORT, fresh = false, prepare,
    } = {}) {
      const page = fresh ? await newPage(await app.newContext(t, { viewport })) : await reusedPage(clock, viewport);
      await prepare?.(page);
      const day = toDate(today);
      // What the page was loaded with: a test asking for the same may have it reset in place.
      const loadKey = JSON.stringify({ day: day.getTime(), clock, storage, viewport });
      const shared = !fresh && !page.altered;
      if (shared && await resetInPlace(page, loadKey, view)) return page;
      if (clock !== 'none') {
        if (page.clockInstalled) await page.clock.resume();
        await page.clock.setFixedTime(day);
      }
      // The seed travels in the address's query, which the init script takes away
      // before the app runs: one load, whatever the last test did to the page.
      const address = new URL(app.url);
      address.searchParams.set(SEED_KEY, JSON.stringify(storage));
      page.errors = [];
      await page.goto(address.href);
      await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
      if (clock === 'paused') {
        await page.clock.install({ time: day });
        await page.clock.pauseAt(new Date(day.getTime() + PAUSE_AFTER_MS));
        page.clockInstalled = true;
      }
      if (view) await showView(page, view);
      if (shared) await noteFreshState(page, loadKey, view);
      return page;
    },
  };

  // A view that can be reset in place is read right after its load, for resetInPlace to
  // compare with; a load with other settings forgets what the last one read.
  async function noteFreshState(page, loadKey, view) {
    if (page.loadKey !== loadKey) {
      page.loadKey = loadKey;
      page.freshStates = new Map();
    }
    if (!Object.hasOwn(CLEAR_BUTTONS, view ?? '')) return;
    page.freshStates.set(view, { controls: await freshControls(page, view), state: await pageState(page) });
  }

  // See in-place-reset.mjs. True when the page now reads exactly as it did after loading
  // `view` with the same settings; false leaves it for open() to load again.
  async function resetInPlace(page, loadKey, view) {
    const fresh = page.loadKey === loadKey && page.freshStates?.get(view);
    if (!fresh || page.errors.length > 0 || process.env.TALLYFOLD_RESET_IN_PLACE === '0') return false;
    await clearView(page, view, fresh.controls);
    await showView(page, view);
    const state = await pageState(page);
    if (state === fresh.state) {
      if (process.env.TALLYFOLD_RESET_IN_PLACE === 'log') process.stderr.write(`reset in place of ${view}\n`);
      return true;
    }
    if (process.env.TALLYFOLD_RESET_IN_PLACE === 'log') logDifference(view, fresh.state, state);
    return false;
  }

  async function newPage(context) {
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error));
    // Before any script of the app: the seed, when the address has one, replaces local
    // storage, and the app sees its plain address (a reload then keeps the storage).
    await page.addInitScript((key) => {
      const seed = new URLSearchParams(location.search).get(key);
      if (seed === null) return;
      history.replaceState(null, '', location.pathname + location.hash);
      localStorage.clear();
      for (const [name, value] of Object.entries(JSON.parse(seed))) localStorage.setItem(name, value);
    }, SEED_KEY);
    return page;
  }

  // Keeps what a test adds to the shared page, for the next open to take away; the page
  // it was added to is `altered` (its document may hold what was added) until it loads
  // again without.
  function trackAdditions(page) {
    page.additions = [];
    for (const method of ['addInitScript', 'exposeFunction', 'exposeBinding']) {
      const add = page[method].bind(page);
      page[method] = async (...args) => {
        page.altered = true;
        const added = await add(...args);
        page.additions.push(added);
        return added;
      };
    }
    for (const method of ['route', 'routeFromHAR']) {
      const add = page[method].bind(page);
      page[method] = (...args) => {
        page.altered = true;
        return add(...args);
      };
    }
    const emulateMedia = page.emulateMedia.bind(page);
    page.emulateMedia = (options) => {
      page.altered = true;
      page.restoreMedia = () => emulateMedia(DEFAULT_MEDIA);
      return emulateMedia(options);
    };
  }

  // The file's page for `clock`, with what the last test attached to it taken off again.
  async function reusedPage(clock, viewport) {
    const kind = clock === 'none' ? 'clockless' : 'clocked';
    const page = sharedPages[kind];
    if (!page || page.isClosed()) {
      sharedPages[kind] = await newPage(await app.newContext(null, { viewport }));
      trackAdditions(sharedPages[kind]);
      return sharedPages[kind];
    }
    for (const event of TEST_EVENTS) page.removeAllListeners(event);
    await page.unrouteAll({ behavior: 'ignoreErrors' });
    await page.context().unrouteAll({ behavior: 'ignoreErrors' });
    for (const added of page.additions.splice(0)) await added.dispose();
    await page.restoreMedia?.();
    page.restoreMedia = null;
    if (page.altered) {
      // Loaded with what was added: not a load to reset to.
      page.loadKey = null;
      page.altered = false;
    }
    const size = page.viewportSize();
    if (size.width !== viewport.width || size.height !== viewport.height) await page.setViewportSize(viewport);
    return page;
  }

  before(start);
  after(async () => {
    if (!starting) return;
    const shared = await starting;
    for (const page of Object.values(sharedPages)) await page?.context().close().catch(() => {});
    await shared.close();
  });
  return app;
}

/**
 * For scripts outside the test runner (the page benchmarks): one browser and page
 * server; `open()` gives a new context with the app loaded and ready.
 */
export async function startApp() {
  const server = await startPageServer();
  const browser = await launchBrowser();
  return {
    url: server.url,
    browser,
    async open({ viewport = DEFAULT_VIEWPORT } = {}) {
      const context = await browser.newContext({ viewport });
      const page = await context.newPage();
      page.errors = [];
      page.on('pageerror', (error) => page.errors.push(error));
      await page.goto(server.url);
      await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
      return page;
    },
    async close() {
      await browser.close();
      await server.close();
    },
  };
}
