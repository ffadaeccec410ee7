// What the real app keeps between runs, and where the maker's website opens: the language
// and theme chosen in the interface are back after a restart on the same data folder, and
// the website link goes to the desktop's browser while the window stays on its page.
// The window opens in the chosen theme's page colour, before the page is drawn.
// TALLYFOLD_APP_TEST_BINARY names the test build, TALLYFOLD_SCREEN_PROBE the screen probe.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import { useDesktopApp } from './desktop.mjs';

// The page backgrounds of the two themes.
const DARK = '12131f';
const LIGHT = 'eef0f4';

describe('the app between runs', { timeout: 600_000 }, () => {
  const app = useDesktopApp({ browser: true, screenProbe: true });

  const looks = () => app.execute(`return {
    theme: document.documentElement.getAttribute('data-theme'),
    lang: document.documentElement.lang,
    select: document.getElementById('localeSelect').value,
    rmbEntry: document.querySelector('.sidebar [data-view="rmb"]').textContent.trim(),
    themeButton: document.getElementById('themeToggle').title,
  }`);

  const rememberedBackground = () => readFile(
    path.join(app.desktop.env.XDG_DATA_HOME, 'com.vormelt.tallyfold', 'window-background'), 'utf8').catch(() => null);

  test('a first start opens its window in the dark page colour', () => {
    assert.equal(app.firstColour, DARK);
  });

  test('English and the light theme chosen in the interface come back after a restart', async () => {
    assert.deepEqual(await looks(), {
      theme: null, lang: 'zh-CN', select: 'zh', rmbEntry: '¥人民币大写', themeButton: '切换为浅色主题',
    });
    await app.click('#localeSelect option[value="en"]');
    await app.click('#themeToggle');
    const chosen = {
      theme: 'light', lang: 'en', select: 'en', rmbEntry: '¥RMB Uppercase', themeButton: 'Switch to dark theme',
    };
    await app.waitUntil(async () => (await looks()).lang === 'en', { timeoutMs: 5_000, what: 'the switch to English' });
    assert.deepEqual(await looks(), chosen);

    await app.stop();
    assert.equal(await rememberedBackground(), `#${LIGHT}\n`);
    await app.start();
    assert.equal(app.firstColour, LIGHT, 'the first colour of the restarted window');
    assert.deepEqual(await looks(), chosen);
  });

  test('the website link goes to the desktop\'s browser and the window stays on its page', async () => {
    await app.open('about');
    // A mark that a reload or a navigation inside the window would wipe out.
    await app.execute(`window.stillThisPage = true;`);
    const link = 'a[data-maker-site]';
    assert.equal(await app.execute(`return document.querySelector('${link}').href`), 'https://vormelt.example/');
    await app.click(link);
    await app.waitUntil(async () => (await app.browserOpened()).length > 0,
      { timeoutMs: 15_000, what: 'the desktop\'s browser to be given the address' });
    assert.deepEqual(await app.browserOpened(), ['https://vormelt.example/']);
    assert.deepEqual(await app.execute(`return [location.href, window.stillThisPage === true,
      document.querySelector('.view.active').id]`), ['app://localhost/', true, 'view-about']);
    // The window manager's list of the windows it manages: the app's one window.
    const managed = (await app.x('wmctrl', '-l')).trim().split('\n').map((line) => line.split(/\s+/).slice(3).join(' '));
    assert.deepEqual(managed, ['Tallyfold'], 'no other window opened');
  });
});
