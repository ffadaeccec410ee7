// The home, about and licence views, and the language switch over every bound text, in Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';
import { zh } from '../strings-zh.js';
import { en } from '../strings-en.js';
import { MAKER_SITE_URL, MAKER_SITE_ADDRESS } from '../maker-site.js';

const app = useApp();

const openPage = (t, storage) => app.open(t, { storage });

// Every binding of the document with what it shows now.
const boundTexts = (page) => page.evaluate(() => {
  const kinds = {
    'data-i18n': (element) => element.textContent,
    'data-i18n-placeholder': (element) => element.getAttribute('placeholder'),
    'data-i18n-title': (element) => element.getAttribute('title'),
    'data-i18n-aria': (element) => element.getAttribute('aria-label'),
  };
  const seen = [];
  for (const [attribute, read] of Object.entries(kinds)) {
    for (const element of document.querySelectorAll(`[${attribute}]`)) {
      seen.push({ attribute, key: element.getAttribute(attribute), shown: read(element) });
    }
  }
  return { seen, lang: document.documentElement.lang, title: document.title };
});

test('choosing a language changes every bound text, the document language and title at once', async (t) => {
  const page = await openPage(t);
  for (const [locale, table, lang] of [['en', en, 'en'], ['zh', zh, 'zh-CN']]) {
    await page.selectOption('#localeSelect', locale);
    const { seen, lang: shownLang, title } = await boundTexts(page);
    assert.ok(seen.length > 150, `${seen.length} bindings`);
    const wrong = seen.filter(({ key, shown }) => shown !== table[key]);
    assert.deepEqual(wrong, [], locale);
    assert.equal(shownLang, lang);
    assert.equal(title, 'Tallyfold');
  }
});

test('the document carries the Chinese texts of its bindings before the tables are applied', async (t) => {
  const page = await openPage(t);
  await page.route('**/assets/shell/main.js', (route) => route.abort());
  await page.reload();
  const { seen } = await boundTexts(page);
  const differing = seen.filter(({ attribute, key, shown }) => attribute !== 'data-i18n-html' && shown !== zh[key]);
  assert.deepEqual(differing, []);
});

const CARDS = [
  ['rmb', '¥'], ['rmb-reverse', '⇄'], ['check-date', '📅'], ['format', '#'], ['tax', '％'],
  ['date-calc', '📆'], ['calendar', '🗓'], ['interest', '∑'], ['loan', '🏦'], ['depreciation', '📉'],
  ['allocate', '⎘'], ['iit', '🧾'], ['validate', '✓'],
];
const CARD_PARTS = ['.icon', '.tool-card-title', '.tool-card-desc', '.badge'];

test('the home view holds the 13 cards in order, each with its sidebar icon and the ready badge', async (t) => {
  const page = await openPage(t);
  const cards = await page.evaluate(() => [...document.querySelectorAll('#view-home .tool-grid > .tool-card')].map((card) => ({
    view: card.dataset.goto,
    icon: card.querySelector('.icon').textContent,
    sidebarIcon: document.querySelector(`.sidebar [data-view="${card.dataset.goto}"] .nav-icon`).textContent,
    badge: card.querySelector('.badge').textContent,
    soon: card.classList.contains('soon'),
  })));
  assert.deepEqual(cards, CARDS.map(([view, icon]) => ({ view, icon, sidebarIcon: icon, badge: '可用', soon: false })));
});

test('a click on any part of a home card opens its view and marks its sidebar entry', async (t) => {
  const page = await openPage(t);
  for (const [index, [view]] of CARDS.entries()) {
    await page.click('.sidebar [data-view="home"]');
    await page.click(`#view-home .tool-card[data-goto="${view}"] ${CARD_PARTS[index % CARD_PARTS.length]}`);
    const state = await page.evaluate(() => ({
      section: document.querySelector('.view.active').id,
      sidebar: document.querySelector('.sidebar .nav-item.active').dataset.view,
    }));
    assert.deepEqual(state, { section: `view-${view}`, sidebar: view });
  }
});

test('a card marked as coming soon does nothing when clicked', async (t) => {
  const page = await openPage(t);
  await page.evaluate(() => document.querySelector('.tool-card[data-goto="loan"]').classList.add('soon'));
  await page.click('.tool-card[data-goto="loan"] .tool-card-title');
  assert.equal(await page.evaluate(() => document.querySelector('.view.active').id), 'view-home');
});

const aboutFacts = (page) => page.evaluate(() => {
  const rows = [...document.querySelectorAll('#view-about .meta-table .meta-row')];
  const link = document.querySelector('#view-about a.ext-link');
  const logo = document.querySelector('#view-about .about-logo');
  return {
    // The value's pieces, each a leaf element's text; spacing between them is the style sheet's.
    rows: rows.map((row) => [row.querySelector('dt').textContent,
      ...[...row.querySelectorAll('dd, dd *')].filter((node) => node.children.length === 0).map((node) => node.textContent)]),
    linkGap: parseFloat(getComputedStyle(document.querySelector('#view-about .license-meta .link-btn')).marginLeft),
    link: { href: link.href, target: link.target, rel: link.rel },
    logo: { alt: logo.alt, name: logo.getAttribute('aria-label'), width: logo.naturalWidth, height: logo.naturalHeight },
    tile: getComputedStyle(document.querySelector('#view-about .about-logo-tile')).backgroundColor,
  };
});

test('the about view: seven facts, the maker link leaving the page, the logo on a white tile', async (t) => {
  const page = await openPage(t);
  await page.click('.sidebar [data-view="about"]');
  const link = { href: MAKER_SITE_URL, target: '_blank', rel: 'noopener noreferrer' };
  const expected = {
    zh: {
      rows: [['应用名称', 'Tallyfold', '免费'], ['版本', '0.1.0'], ['品牌', '岚舟（Vormelt）'], ['作者', 'Vormelt'],
        ['网址', `🔗 ${MAKER_SITE_ADDRESS}`], ['许可', 'MIT 开源许可，详见', '「许可证」', ''], ['定位', '离线财务小工具桌面合集']],
      spaced: false,
      logoName: '岚舟 Vormelt 网站 Logo',
    },
    en: {
      rows: [['Application', 'Tallyfold', 'Free'], ['Version', '0.1.0'], ['Brand', '岚舟 (Vormelt)'], ['Author', 'Vormelt'],
        ['Website', `🔗 ${MAKER_SITE_ADDRESS}`], ['License', 'MIT License — see', 'License', 'for details'],
        ['Purpose', 'Offline desktop finance utilities']],
      spaced: true,
      logoName: 'Vormelt website logo',
    },
  };
  for (const theme of ['dark', 'light']) {
    for (const locale of ['zh', 'en']) {
      await page.selectOption('#localeSelect', locale);
      await page.evaluate(async (wanted) => (await import('/assets/shell/theme.js')).setTheme(wanted), theme);
      await page.waitForFunction(() => document.querySelector('#view-about .about-logo').complete);
      const { linkGap, ...facts } = await aboutFacts(page);
      assert.equal(linkGap > 0, expected[locale].spaced, `${theme}/${locale}: the licence link's spacing`);
      assert.deepEqual(facts, {
        rows: expected[locale].rows,
        link,
        logo: { alt: '岚舟 Vormelt 网站 Logo', name: expected[locale].logoName, width: 504, height: 504 },
        tile: 'rgb(255, 255, 255)',
      }, `${theme}/${locale}`);
    }
  }
});

test('the about view\'s licence link opens the licence view', async (t) => {
  const page = await openPage(t);
  await page.click('.sidebar [data-view="about"]');
  await page.click('#view-about .link-btn[data-goto="license"]');
  const state = await page.evaluate(() => [document.querySelector('.view.active').id, document.querySelector('.sidebar .nav-item.active').dataset.view]);
  assert.deepEqual(state, ['view-license', 'license']);
});

test('the licence text keeps its line breaks and empty lines in both languages', async (t) => {
  const page = await openPage(t);
  await page.click('.sidebar [data-view="license"]');
  for (const [locale, table] of [['zh', zh], ['en', en]]) {
    await page.selectOption('#localeSelect', locale);
    const shown = await page.evaluate(() => {
      const block = document.querySelector('#view-license .license-text');
      const lineHeight = parseFloat(getComputedStyle(block).lineHeight);
      return { text: block.innerText, lines: Math.round(block.getBoundingClientRect().height / lineHeight) };
    });
    assert.equal(shown.text, table.licenseText, locale);
    // Padding adds about a line; wrapping of a long line could only add more.
    assert.ok(shown.lines >= table.licenseText.split('\n').length, `${locale}: ${shown.lines} lines high`);
  }
});

test('the pictures: the abacus logo and the maker\'s 504 × 504 logo load', async (t) => {
  const page = await openPage(t);
  const sizes = await page.evaluate(async () => Promise.all(['/logo.svg', '/vormelt.png'].map(async (src) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    return [src, image.naturalWidth, image.naturalHeight];
  })));
  assert.deepEqual(sizes, [['/logo.svg', 1024, 1024], ['/vormelt.png', 504, 504]]);
});
