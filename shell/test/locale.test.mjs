// The stored language, the language select and the head step before first paint, in Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';

const app = useApp();

const openPage = (t, storage) => app.open(t, { storage });

const frameTexts = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  title: document.title,
  select: document.getElementById('localeSelect').value,
  menus: [...document.querySelectorAll('.menu-trigger')].map((trigger) => trigger.textContent),
  rmbNav: document.querySelector('.sidebar [data-view="rmb"]').textContent,
  rmbMenu: document.querySelector('.menu-popup [data-view="rmb"]').textContent,
  placeholder: document.getElementById('rmbInput').placeholder,
  minimize: [document.getElementById('winMinimize').title, document.getElementById('winMinimize').getAttribute('aria-label')],
  footer: document.querySelector('.sidebar-footer').textContent,
  options: [...document.querySelectorAll('#localeSelect option')].map((option) => option.textContent),
  selectName: document.getElementById('localeSelect').getAttribute('aria-label'),
}));

const CHINESE = {
  lang: 'zh-CN',
  title: 'Tallyfold',
  select: 'zh',
  menus: ['工具', '帮助', '文件'],
  rmbNav: '¥人民币大写',
  rmbMenu: '人民币大写',
  placeholder: '例如 1234.56 或 -100.00',
  minimize: ['最小化', '最小化'],
  footer: 'v0.1.0 · 岚舟 Vormelt',
  options: ['中文', 'English'],
  selectName: 'Language',
};
const ENGLISH = {
  ...CHINESE,
  lang: 'en',
  select: 'en',
  menus: ['Tools', 'Help', 'File'],
  rmbNav: '¥RMB Uppercase',
  rmbMenu: 'RMB Uppercase',
  placeholder: 'e.g. 1234.56 or -100.00',
  minimize: ['Minimize', 'Minimize'],
  footer: 'v0.1.0 · Vormelt',
};

test('a first start is Chinese, and choosing English changes every bound text at once', async (t) => {
  const page = await openPage(t);
  assert.deepEqual(await frameTexts(page), CHINESE);
  await page.evaluate(() => {
    window.localeEvents = [];
    document.addEventListener('localechange', (event) => window.localeEvents.push(event.detail));
  });
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await frameTexts(page), ENGLISH);
  assert.deepEqual(await page.evaluate(() => window.localeEvents), ['en']);
  assert.equal(await page.evaluate(() => localStorage.getItem('tallyfold-locale')), 'en');

  await page.selectOption('#localeSelect', 'zh');
  assert.deepEqual(await frameTexts(page), CHINESE);
  assert.equal(await page.evaluate(() => localStorage.getItem('tallyfold-locale')), 'zh');
});

test('the start-up fires "localechange" once with the stored language', async (t) => {
  for (const [storage, expected] of [[{ 'tallyfold-locale': 'en' }, 'en'], [{ 'tallyfold-locale': 'zh' }, 'zh'], [{}, 'zh']]) {
    const page = await app.open(t, {
      storage,
      prepare: (shared) => shared.addInitScript(() => {
        window.localeEvents = [];
        document.addEventListener('localechange', (event) => window.localeEvents.push(event.detail));
      }),
    });
    assert.deepEqual(await page.evaluate(() => [window.localeEvents, document.documentElement.lang, document.title]),
      [[expected], expected === 'en' ? 'en' : 'zh-CN', 'Tallyfold'], JSON.stringify(storage));
  }
});

test('a restart with English stored comes up in English', async (t) => {
  const page = await openPage(t, { 'tallyfold-locale': 'en' });
  assert.deepEqual(await frameTexts(page), ENGLISH);
  assert.equal(await page.evaluate(async () => (await import('/assets/shell/helpers.js')).getLocale()), 'en');
});

test('any stored value but exactly "en" gives Chinese', async (t) => {
  for (const stored of ['EN', 'en-US', 'english', '', 'zh']) {
    await t.test(JSON.stringify(stored), async (t) => {
      const page = await openPage(t, { 'tallyfold-locale': stored });
      assert.deepEqual(await frameTexts(page), CHINESE);
    });
  }
});

test('before the entry module runs, the head step sets the stored language and theme only', async (t) => {
  const page = await openPage(t, { 'tallyfold-locale': 'en', 'tallyfold-theme': 'light' });
  await page.route('**/assets/shell/main.js', (route) => route.abort());
  await page.reload();
  const early = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    theme: document.documentElement.getAttribute('data-theme'),
    menu: document.querySelector('.menu-trigger').textContent,
  }));
  assert.deepEqual(early, { lang: 'en', theme: 'light', menu: '工具' });
});

test('without stored values the head step leaves the Chinese, dark start alone', async (t) => {
  const page = await openPage(t, { 'tallyfold-theme': 'Light' });
  await page.route('**/assets/shell/main.js', (route) => route.abort());
  await page.reload();
  const early = await page.evaluate(() => [document.documentElement.lang, document.documentElement.hasAttribute('data-theme')]);
  assert.deepEqual(early, ['zh-CN', false]);
});
