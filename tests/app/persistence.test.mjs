// What the real app keeps between runs, and where the maker's website opens: the language
// and theme chosen in the interface are back after a restart on the same data folder, and
// the website link goes to the desktop's browser while the window stays on its page.
// The window opens in the chosen theme's page colour, before the page is drawn.
// TALLYFOLD_APP_TEST_BINARY names the test build, TALLYFOLD_SCREEN_PROBE the screen probe.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  closeApp, installStandInBrowser, openApp, startDesktop, startDriver, startScreenProbe, waitUntil,
} from './desktop.mjs';

const testBinary = process.env.TALLYFOLD_APP_TEST_BINARY;
const screenProbe = process.env.TALLYFOLD_SCREEN_PROBE;

// The page backgrounds of the two themes.
const DARK = '12131f';
const LIGHT = 'eef0f4';

describe('the app between runs', { timeout: 600_000 }, () => {
  let desktop;
  let driverUrl;
  let app;
  let browserOpened;
  let firstColourAtStart;

  const click = async (selector) => (await app.session.element(selector)).click();
  const looks = () => app.session.execute(`return {
    theme: document.documentElement.getAttribute('data-theme'),
    lang: document.documentElement.lang,
    select: document.getElementById('localeSelect').value,
    rmbEntry: document.querySelector('.sidebar [data-view="rmb"]').textContent.trim(),
    themeButton: document.getElementById('themeToggle').title,
  }`);

  // Opens the app while watching the centre of the screen, where the window shows its
  // page; gives the first colour that appeared there.
  const openWatched = async () => {
    const probe = await startScreenProbe(desktop, screenProbe);
    try {
      app = await openApp(desktop, driverUrl, testBinary);
      return probe.changes()[0]?.color;
    } finally {
      await probe.stop();
    }
  };
  const rememberedBackground = () => readFile(
    path.join(desktop.env.XDG_DATA_HOME, 'com.vormelt.tallyfold', 'window-background'), 'utf8').catch(() => null);

  before(async () => {
    assert.ok(testBinary, 'TALLYFOLD_APP_TEST_BINARY must name the tallyfold-test executable');
    assert.ok(screenProbe, 'TALLYFOLD_SCREEN_PROBE must name the tallyfold-screen-probe executable');
    desktop = await startDesktop();
    browserOpened = await installStandInBrowser(desktop);
    driverUrl = await startDriver(desktop);
    firstColourAtStart = await openWatched();
  }, { timeout: 120_000 });

  after(async () => {
    if (app) await closeApp(desktop, app).catch(() => {});
    await desktop?.stop();
  }, { timeout: 60_000 });

  test('a first start opens its window in the dark page colour', () => {
    assert.equal(firstColourAtStart, DARK);
  });

  test('English and the light theme chosen in the interface come back after a restart', async () => {
    assert.deepEqual(await looks(), {
      theme: null, lang: 'zh-CN', select: 'zh', rmbEntry: '¥人民币大写', themeButton: '切换为浅色主题',
    });
    await click('#localeSelect option[value="en"]');
    await click('#themeToggle');
    const chosen = {
      theme: 'light', lang: 'en', select: 'en', rmbEntry: '¥RMB Uppercase', themeButton: 'Switch to dark theme',
    };
    await waitUntil(async () => (await looks()).lang === 'en', { timeoutMs: 5_000, what: 'the switch to English' });
    assert.deepEqual(await looks(), chosen);

    await closeApp(desktop, app);
    app = null;
    assert.equal(await rememberedBackground(), `#${LIGHT}\n`);
    assert.equal(await openWatched(), LIGHT, 'the first colour of the restarted window');
    assert.deepEqual(await looks(), chosen);
  });

  test('the website link goes to the desktop\'s browser and the window stays on its page', async () => {
    await click('.sidebar [data-view="about"]');
    // A mark that a reload or a navigation inside the window would wipe out.
    await app.session.execute(`window.stillThisPage = true;`);
    const link = 'a[data-maker-site]';
    assert.equal(await app.session.execute(`return document.querySelector('${link}').href`), 'https://vormelt.example/');
    await click(link);
    await waitUntil(async () => (await browserOpened()).length > 0,
      { timeoutMs: 15_000, what: 'the desktop\'s browser to be given the address' });
    assert.deepEqual(await browserOpened(), ['https://vormelt.example/']);
    assert.deepEqual(await app.session.execute(`return [location.href, window.stillThisPage === true,
      document.querySelector('.view.active').id]`), ['app://localhost/', true, 'view-about']);
    // The window manager's list of the windows it manages: the app's one window.
    const managed = (await desktop.x('wmctrl', '-l')).trim().split('\n').map((line) => line.split(/\s+/).slice(3).join(' '));
    assert.deepEqual(managed, ['Tallyfold'], 'no other window opened');
  });
});
