// The single file opened from disk in Chromium with every network request refused: each
// tool's road, the page without the native host, the maker's site as a plain link, the
// settings kept in the browser's storage, and copying where the clipboard API is missing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';

import { launchBrowser, singleFile, today, waitForApp, watchForFaults } from './browser-build.mjs';
import { road, runRoad } from './road.mjs';

const fileUrl = pathToFileURL(singleFile).href;
const notice2027 = await readFile(new URL('../../calendar/holidays/test/fixtures/notice-2027.txt', import.meta.url), 'utf8');

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

// `initScript` runs before the page's own scripts, in every document of the context.
async function openFile(t, { initScript } = {}) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 760 } });
  t.after(() => context.close());
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  // Whatever the page asks beyond its own file is refused, and the test hears of it.
  const requests = [];
  context.on('request', (request) => {
    if (request.url() !== fileUrl) requests.push(request.url());
  });
  await context.route('**/*', (route) => (route.request().url() === fileUrl ? route.continue() : route.abort()));
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  await page.clock.setFixedTime(today);
  const faults = await watchForFaults(context, page);
  await page.goto(fileUrl);
  await waitForApp(page);
  return { page, requests, faults };
}

const clipboardOf = (page) => ({
  read: () => page.evaluate(() => (window.pageClipboard ?? navigator.clipboard).readText()),
  write: (text) => page.evaluate((value) => (window.pageClipboard ?? navigator.clipboard).writeText(value), text),
});

test('the single file is one document: no script, style sheet or image is named by address', async () => {
  const html = await readFile(singleFile, 'utf8');
  // A reference within the document (#…) loads nothing.
  assert.deepEqual(html.match(/\s(?:src|href)="(?!data:|#)[^"]*"/g), null);
  const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
  assert.match(policy, /^default-src 'none'; /);
  assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|https?:|\*/);
});

test('from disk every tool runs its road and the page asks the network for nothing', async (t) => {
  const { page, requests, faults } = await openFile(t);
  const clipboard = clipboardOf(page);
  for (const tool of road) {
    await t.test(tool.view, () => runRoad(page, tool, clipboard.read, clipboard.write));
  }
  assert.deepEqual(requests, []);
  assert.deepEqual(faults, []);
});

test('without the host the window buttons, Quit and dragging are gone, every view is reached from the menus and nothing throws', async (t) => {
  const { page, requests, faults } = await openFile(t);
  for (const selector of ['.window-controls', '#menuQuit']) assert.equal(await page.isVisible(selector), false, selector);
  assert.deepEqual(await page.$$eval('.menu-root:not([hidden]) > .menu-trigger', (triggers) =>
    triggers.map((trigger) => trigger.textContent)), ['工具', '帮助']);
  const pressKept = await page.$eval('.titlebar-drag', (bar) =>
    bar.dispatchEvent(new MouseEvent('mousedown', { button: 0, bubbles: true, cancelable: true })));
  assert.equal(pressKept, true);
  const menus = page.locator('.menu-root:not([hidden])');
  let entriesShown = 0;
  for (let menu = 0; menu < await menus.count(); ++menu) {
    const items = menus.nth(menu).locator('.menu-item');
    for (let item = 0; item < await items.count(); ++item) {
      await menus.nth(menu).locator('.menu-trigger').click();
      const view = await items.nth(item).getAttribute('data-view');
      await items.nth(item).click();
      assert.equal(await page.$eval('.view.active', (section) => section.id), `view-${view}`);
      entriesShown += 1;
    }
  }
  assert.equal(entriesShown, 18);
  assert.deepEqual(requests, []);
  assert.deepEqual(faults, []);
});

test('the maker\'s site opens as an ordinary link in a new tab', async (t) => {
  const { page, requests, faults } = await openFile(t);
  await page.click('.sidebar [data-view="about"]');
  const [tab, refused] = await Promise.all([
    page.context().waitForEvent('page'),
    page.context().waitForEvent('requestfailed'),
    page.click('#view-about a[data-maker-site]'),
  ]);
  assert.equal(refused.url(), 'https://vormelt.example/');
  assert.equal(refused.frame().page(), tab);
  assert.equal(refused.isNavigationRequest(), true);
  assert.equal(await page.evaluate(() => location.href), fileUrl);
  // The tab's own address is the only address asked for, refused here.
  assert.deepEqual([...new Set(requests)], ['https://vormelt.example/']);
  assert.deepEqual(faults, []);
});

test('language, theme, holiday marks and an imported arrangement are kept in the browser under the app\'s keys', async (t) => {
  const { page, faults } = await openFile(t);
  await page.click('#themeToggle');
  await page.selectOption('#localeSelect', 'en');
  await page.click('.sidebar [data-view="settings"]');
  await page.click('[data-holiday-mode="rest"]');
  await page.click('#settingsHolidayGrid [data-ymd="2026-06-16"]');
  await page.fill('#settingsImportText', notice2027);
  await page.click('#settingsImportApply');
  await page.waitForFunction(() => localStorage.getItem('tallyfold-holiday-data') !== null);

  await page.reload();
  await waitForApp(page);
  assert.deepEqual(await page.evaluate(() => ({
    theme: document.documentElement.dataset.theme,
    lang: document.documentElement.lang,
    appName: document.querySelector('.view-title').textContent,
    stored: Object.keys(localStorage).sort(),
  })), {
    theme: 'light',
    lang: 'en',
    appName: 'Choose a tool',
    stored: ['tallyfold-holiday-data', 'tallyfold-holiday-overrides', 'tallyfold-locale', 'tallyfold-theme'],
  });
  await page.click('.sidebar [data-view="settings"]');
  await page.waitForFunction(() => document.getElementById('settingsHolidaySource').textContent !== '');
  assert.match(await page.textContent('#settingsHolidaySource'), /2027/);
  assert.match(await page.$eval('#settingsHolidayGrid [data-ymd="2026-06-16"]', (cell) => cell.className), /is-user-rest/);
  assert.deepEqual(faults, []);
});

test('where the clipboard API is missing a copy still reaches the clipboard', async (t) => {
  const { page, requests, faults } = await openFile(t, {
    initScript: () => {
      // Kept for the test to read the clipboard; the page sees no API.
      window.pageClipboard = navigator.clipboard;
      Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined, configurable: true });
    },
  });
  assert.equal(await page.evaluate(() => navigator.clipboard), undefined);
  const clipboard = clipboardOf(page);
  const tool = road.find(({ view }) => view === 'rmb');
  await runRoad(page, tool, clipboard.read, clipboard.write);
  assert.equal(await page.$$eval('textarea.clipboard-scratch', (left) => left.length), 0);
  assert.deepEqual(requests, []);
  assert.deepEqual(faults, []);
});
