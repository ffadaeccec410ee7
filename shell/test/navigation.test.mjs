// View switching in Chromium: the three ways to a view, ignored ids, loading a tool's
// module once however the view is reached, and what a view left keeps.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';

const VIEW_IDS = [
  'home', 'rmb', 'rmb-reverse', 'check-date', 'format', 'tax', 'date-calc', 'calendar',
  'interest', 'loan', 'depreciation', 'allocate', 'iit', 'validate', 'settings', 'about', 'license',
];

const app = useApp();

const openPage = (t) => app.open(t);

const activeView = (page) => page.$eval('.view.active', (view) => view.id);
const activeNavItems = (page) => page.$$eval('.nav-item.active', (items) => items.map((item) => item.dataset.view));
const toastTexts = (page) => page.$$eval('#toastStack .toast', (toasts) => toasts.map((toast) => toast.textContent));
// Opens the view and waits for the very load that the click started.
const visitRmbAndSettle = (page) => page.evaluate(async () => {
  const views = await import('/assets/shell/views.js');
  document.querySelector('.sidebar [data-view="home"]').click();
  document.querySelector('.sidebar [data-view="rmb"]').click();
  await views.ensureToolLoaded('rmb');
});
const rmbBound = (page) => page.evaluate(async () => (await import('/assets/shell/views.js')).initialisedTools.rmb);

function addGotoLink(page, viewId, className = '') {
  return page.evaluate(([target, extraClass]) => {
    const link = document.createElement('button');
    link.id = 'probeLink';
    link.dataset.goto = target;
    link.className = extraClass;
    const label = document.createElement('span');
    label.textContent = 'go';
    link.append(label);
    document.querySelector('#view-home').append(link);
  }, [viewId, className]);
}

test('the page starts on home with one section per view', async (t) => {
  const page = await openPage(t);
  assert.deepEqual(await page.$$eval('section.view', (views) => views.map((view) => view.id)),
    VIEW_IDS.map((id) => `view-${id}`));
  assert.equal(await activeView(page), 'view-home');
  assert.deepEqual(await activeNavItems(page), ['home']);
  assert.deepEqual(await page.$$eval('.sidebar .nav-item', (items) => items.map((item) => item.dataset.view)), VIEW_IDS);
  assert.deepEqual(page.errors, []);
});

test('the sidebar, the Tools menu and a data-goto link each open the view and mark the sidebar item', async (t) => {
  const ways = {
    sidebar: (page) => page.click('.sidebar [data-view="rmb"]'),
    menu: async (page) => {
      await page.click('.menu-trigger[data-i18n="menuTools"]');
      await page.click('.menu-popup [data-view="rmb"]');
    },
    'data-goto': async (page) => {
      await addGotoLink(page, 'rmb');
      await page.click('#probeLink span');
    },
  };
  for (const [way, open] of Object.entries(ways)) {
    await t.test(way, async (t) => {
      const page = await openPage(t);
      await open(page);
      assert.equal(await activeView(page), 'view-rmb');
      assert.deepEqual(await activeNavItems(page), ['rmb']);
      assert.deepEqual(await page.$$eval('.menu-item.active', (items) => items.map((item) => item.dataset.view)), ['rmb']);
    });
  }
});

test('a view id that is not one of the 17 is ignored', async (t) => {
  const page = await openPage(t);
  await page.click('.sidebar [data-view="about"]');
  await page.evaluate(() => {
    for (const detail of ['nope', '', 'view-rmb', 'RMB', 'constructor', '__proto__', null, undefined, 3]) {
      document.dispatchEvent(new CustomEvent('tallyfold-navigate', { detail }));
    }
  });
  await addGotoLink(page, 'nope');
  await page.click('.sidebar [data-view="home"]');
  await page.click('#probeLink');
  assert.equal(await activeView(page), 'view-home');
  assert.deepEqual(await activeNavItems(page), ['home']);
  assert.deepEqual(page.errors, []);
});

test('a data-goto element with the class soon is inert', async (t) => {
  const page = await openPage(t);
  await addGotoLink(page, 'rmb', 'soon');
  await page.click('#probeLink');
  assert.equal(await activeView(page), 'view-home');
});

test('a data-goto link inside a text filled from the tables navigates', async (t) => {
  const page = await openPage(t);
  const hasLinkText = await page.evaluate(async () => {
    const { translate } = await import('/assets/shell/i18n.js');
    return translate('settingsHolidayIntro') !== 'settingsHolidayIntro';
  });
  if (!hasLinkText) {
    t.skip('the tables do not hold the linked text yet');
    return;
  }
  await page.evaluate(async () => {
    const holder = document.createElement('p');
    holder.dataset.i18nHtml = 'settingsHolidayIntro';
    document.querySelector('#view-home').append(holder);
    (await import('/assets/shell/locale.js')).setLocale('zh');
  });
  await page.click('#view-home [data-i18n-html] [data-goto]');
  assert.equal(await activeView(page), 'view-calendar');
});

test('overlapping requests load the module once and bind the tool once', async (t) => {
  const page = await openPage(t);
  let fetches = 0;
  await page.route('**/assets/tools/amount/rmb-view.js', async (route) => {
    fetches += 1;
    // Held back so that every request below arrives while the load is under way.
    await new Promise((resolve) => setTimeout(resolve, 300));
    await route.continue();
  });
  await addGotoLink(page, 'rmb');
  await page.evaluate(() => {
    document.querySelector('#probeLink').click();
    document.querySelector('.menu-popup [data-view="rmb"]').click();
    document.querySelector('.sidebar [data-view="rmb"]').click();
    document.dispatchEvent(new CustomEvent('tallyfold-navigate', { detail: 'rmb' }));
  });
  assert.equal(await activeView(page), 'view-rmb');
  // Joins the load the clicks started; a second load would show as a second fetch.
  await page.evaluate(async () => (await import('/assets/shell/views.js')).ensureToolLoaded('rmb'));
  assert.equal(await rmbBound(page), true);
  await page.click('.sidebar [data-view="home"]');
  await page.click('.sidebar [data-view="rmb"]');
  await page.click('#rmbCopy');
  assert.deepEqual(await toastTexts(page), ['没有可复制的内容']);
  assert.equal(fetches, 1);
});

test('a module that fails to load leaves the view unbound until the next visit', async (t) => {
  const page = await openPage(t);
  let fetches = 0;
  await page.route('**/assets/tools/amount/rmb-view.js', (route) => {
    fetches += 1;
    return fetches === 1 ? route.abort() : route.continue();
  });
  await visitRmbAndSettle(page);
  assert.equal(await activeView(page), 'view-rmb');
  assert.equal(await rmbBound(page), false);
  await page.click('#rmbCopy');
  assert.deepEqual(await toastTexts(page), []);

  await visitRmbAndSettle(page);
  assert.equal(await rmbBound(page), true);
  await page.click('#rmbCopy');
  assert.deepEqual(await toastTexts(page), ['没有可复制的内容']);
  assert.deepEqual(page.errors, []);
});

test('an init function that fails runs again on the next visit, without a second fetch', async (t) => {
  const page = await openPage(t);
  const logged = [];
  page.on('console', (message) => {
    if (message.type() === 'error') logged.push(message.text());
  });
  let fetches = 0;
  await page.route('**/assets/tools/amount/rmb-view.js', (route) => {
    fetches += 1;
    return route.fulfill({
      contentType: 'text/javascript',
      body: `let calls = 0;
        export function initRmb() {
          calls += 1;
          window.rmbInitCalls = calls;
          if (calls === 1) throw new Error('not yet');
        }`,
    });
  });
  await visitRmbAndSettle(page);
  assert.equal(await rmbBound(page), false);
  await visitRmbAndSettle(page);
  assert.equal(await rmbBound(page), true);
  await visitRmbAndSettle(page);
  assert.equal(await page.evaluate(() => window.rmbInitCalls), 2);
  assert.equal(fetches, 1);
  assert.deepEqual(page.errors, []);
  // The failure is not swallowed: the console names the tool and the cause.
  assert.equal(logged.length, 1);
  assert.match(logged[0], /^The rmb tool did not load: Error: not yet/);
});

test('a view left keeps its pasted column, its scroll and selection, and is out of reach until shown again', async (t) => {
  const cases = [
    // view, its batch tab, the pasted field, a button beside it
    ['format', '[data-format-mode="batch"]', '#formatBatchInput', '#formatBatchCalc'],
    ['tax', '[data-tax-tab="batch"]', '#taxBatchInput', '#taxBatchCalc'],
  ];
  // As a spreadsheet pastes it: CR LF, tabs, a trailing space and an empty line.
  const pasted = Array.from({ length: 3000 }, (_, index) => (index % 7 === 0 ? '' : `${index}.5\t13% `)).join('\r\n');
  for (const [view, tab, field, button] of cases) {
    const page = await app.open(t, { view });
    await page.click(tab);
    await page.$eval(field, (element, text) => {
      element.value = text;
      element.scrollTop = 600;
      element.setSelectionRange(120, 140);
    }, pasted);
    // The field keeps line ends as LF; nothing else of the paste changes.
    const held = await page.inputValue(field);
    assert.equal(held, pasted.replaceAll('\r\n', '\n'));

    await page.click('.sidebar [data-view="home"]');
    const away = await page.$eval(`#view-${view}`, (section) => {
      const box = section.getBoundingClientRect();
      return { hidden: section.getAttribute('aria-hidden'), height: box.height, outOfSight: box.right <= 0 || box.bottom <= 0 };
    });
    assert.deepEqual(away, { hidden: 'true', height: 0, outOfSight: true }, view);
    // The keyboard never reaches the view left: tabbing on from the last card of home.
    await page.$eval('#view-home', (home) => [...home.querySelectorAll('button')].at(-1).focus());
    for (let press = 0; press < 6; press += 1) {
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate((id) => Boolean(document.activeElement?.closest(id)), `#view-${view}`), false, `${view}: Tab ${press + 1}`);
    }

    await page.click(`.sidebar [data-view="${view}"]`);
    const back = await page.$eval(field, (element) => ({
      scrollTop: element.scrollTop, selection: [element.selectionStart, element.selectionEnd], tabIndex: element.tabIndex,
    }));
    assert.equal(await page.inputValue(field), held, view);
    assert.deepEqual(back, { scrollTop: 600, selection: [120, 140], tabIndex: 0 }, view);
    assert.equal(await page.getAttribute(`#view-${view}`, 'aria-hidden'), null);
    await page.focus(button);
    assert.equal(await page.evaluate(() => document.activeElement?.id), button.slice(1), view);
    assert.deepEqual(page.errors, []);
  }
});
