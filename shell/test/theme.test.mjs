// The two themes in Chromium: the button, the stored choice, the first paint and the colours.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';
import { routeFakeHost } from './fake-host.mjs';

const app = useApp();

const openPage = (t, storage) => app.open(t, { storage });

const themeState = (page) => page.evaluate(() => {
  const button = document.getElementById('themeToggle');
  return {
    theme: document.documentElement.getAttribute('data-theme'),
    icon: button.querySelector('.theme-toggle-icon').textContent,
    title: button.title,
    name: button.getAttribute('aria-label'),
    stored: localStorage.getItem('tallyfold-theme'),
  };
});

test('the button switches dark and light, labels itself for the other theme and stores every change', async (t) => {
  const page = await openPage(t);
  assert.deepEqual(await themeState(page),
    { theme: null, icon: '☀', title: '切换为浅色主题', name: '切换为浅色主题', stored: null });
  await page.click('#themeToggle');
  assert.deepEqual(await themeState(page),
    { theme: 'light', icon: '🌙', title: '切换为深色主题', name: '切换为深色主题', stored: 'light' });
  await page.click('#themeToggle');
  assert.deepEqual(await themeState(page),
    { theme: null, icon: '☀', title: '切换为浅色主题', name: '切换为浅色主题', stored: 'dark' });
});

test('the button follows the language in either theme', async (t) => {
  const page = await openPage(t, { 'tallyfold-theme': 'light' });
  await page.selectOption('#localeSelect', 'en');
  assert.equal((await themeState(page)).title, 'Switch to dark theme');
  await page.click('#themeToggle');
  assert.deepEqual(await themeState(page),
    { theme: null, icon: '☀', title: 'Switch to light theme', name: 'Switch to light theme', stored: 'dark' });
});

test('getTheme reads the document, setTheme takes exactly "light" as light', async (t) => {
  const page = await openPage(t, { 'tallyfold-theme': 'light' });
  const results = await page.evaluate(async () => {
    const { getTheme, setTheme } = await import('/assets/shell/theme.js');
    const seen = [getTheme()];
    for (const given of ['dark', 'light', 'LIGHT', undefined, 'light', 'blue']) {
      setTheme(given);
      seen.push([getTheme(), localStorage.getItem('tallyfold-theme')]);
    }
    return seen;
  });
  assert.deepEqual(results, ['light', ['dark', 'dark'], ['light', 'light'], ['dark', 'dark'],
    ['dark', 'dark'], ['light', 'light'], ['dark', 'dark']]);
});

test('the host hears the page background of the stored theme at start and of every switch', async (t) => {
  const cases = [
    [{}, ['#12131f', '#eef0f4', '#12131f']],
    [{ 'tallyfold-theme': 'light' }, ['#eef0f4', '#12131f', '#eef0f4']],
  ];
  for (const [storage, expected] of cases) {
    // The stand-in host is in place before the app loads.
    const page = await app.open(t, { storage, prepare: routeFakeHost });
    await page.waitForFunction(() => window.fakeHost.backgrounds.length === 1);
    await page.click('#themeToggle');
    await page.click('#themeToggle');
    assert.deepEqual(await page.evaluate(() => window.fakeHost.backgrounds), expected, JSON.stringify(storage));
  }
});

// The page background in the first animation frame, which comes before the first paint.
async function firstFrameBackground(t, storage) {
  const page = await app.open(t, {
    storage,
    clock: 'none',
    prepare: (shared) => shared.addInitScript(() => {
      requestAnimationFrame(() => {
        window.firstFrameBackground = getComputedStyle(document.documentElement).getPropertyValue('--bg').trim();
      });
    }),
  });
  await page.waitForFunction(() => window.firstFrameBackground);
  return page.evaluate(() => window.firstFrameBackground);
}

test('the first frame already has the stored theme', async (t) => {
  const cases = [
    [{ 'tallyfold-theme': 'light' }, '#eef0f4'],
    [{ 'tallyfold-theme': 'dark' }, '#12131f'],
    [{ 'tallyfold-theme': 'Light' }, '#12131f'],
    [{}, '#12131f'],
  ];
  for (const [storage, expected] of cases) {
    assert.equal(await firstFrameBackground(t, storage), expected, JSON.stringify(storage));
  }
});

// Every colour the frame and the static views compute, with the ones only the dark set gives.
const colourWalk = async () => {
  const PROPERTIES = ['color', 'background-color', 'background-image', 'border-top-color',
    'border-right-color', 'border-bottom-color', 'border-left-color'];
  const probe = document.createElement('div');
  document.body.append(probe);
  const setColours = (theme) => {
    document.documentElement.setAttribute('data-theme', theme);
    const names = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
      .filter((rule) => rule.selectorText === ':root[data-theme="light"]')
      .flatMap((rule) => [...rule.style]).filter((name) => name.startsWith('--'));
    return new Set(names.map((name) => {
      probe.style.color = `var(${name})`;
      return getComputedStyle(probe).color;
    }));
  };
  const light = setColours('light');
  const darkOnly = [...setColours('dark')].filter((colour) => !light.has(colour));
  document.documentElement.setAttribute('data-theme', 'light');
  probe.remove();
  // Colours under way in a transition are neither theme's.
  await Promise.all(document.getAnimations().map((animation) => animation.finished));

  const scope = ['html', 'body', '.titlebar', '.titlebar *', '.sidebar', '.sidebar *', '.main',
    '#view-home', '#view-home *', '#view-about', '#view-about *', '#view-license', '#view-license *'];
  const found = [];
  for (const element of document.querySelectorAll(scope.join(','))) {
    const style = getComputedStyle(element);
    for (const property of PROPERTIES) {
      found.push({ where: `${element.tagName.toLowerCase()}.${element.className}`, property, value: style.getPropertyValue(property) });
    }
  }
  return { darkOnly, found };
};

const luminance = (value) => {
  const [r, g, b] = value.match(/[\d.]+/g).slice(0, 3).map((channel) => {
    const c = Number(channel) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const alpha = (value) => Number(value.match(/rgba\([^)]*,\s*([\d.]+)\)/)?.[1] ?? 1);

test('after switching to light no element of the frame or the static views keeps a dark colour', async (t) => {
  const page = await openPage(t);
  await page.click('#themeToggle');
  const { darkOnly, found } = await page.evaluate(colourWalk);
  assert.ok(darkOnly.length >= 20, `dark-only colours: ${darkOnly.length}`);
  const kept = found.filter(({ value }) => darkOnly.some((colour) => value.includes(colour)));
  assert.deepEqual(kept, []);
  const darkGrounds = found.filter(({ property, value }) => property === 'background-color'
    && alpha(value) > 0.5 && luminance(value) < 0.05);
  assert.deepEqual(darkGrounds, []);
  assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).colorScheme), 'light');
});
