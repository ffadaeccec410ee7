// The real app with the keyboard alone: Tab walks the title bar, the navigation and into a
// tool, Enter opens and computes, Escape clears. Keys go through the driver as key events
// to whatever has the focus; nothing is clicked. TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { closeApp, openApp, startDesktop, startDriver, waitUntil } from './desktop.mjs';
import { Keys } from './webdriver.mjs';

const testBinary = process.env.TALLYFOLD_APP_TEST_BINARY;

const navigation = ['home', 'rmb', 'rmb-reverse', 'check-date', 'format', 'tax', 'date-calc', 'calendar', 'interest',
  'loan', 'depreciation', 'allocate', 'iit', 'validate', 'settings', 'about', 'license'].map((view) => `nav:${view}`);

describe('the app by keyboard alone', { timeout: 600_000 }, () => {
  let desktop;
  let app;

  before(async () => {
    assert.ok(testBinary, 'TALLYFOLD_APP_TEST_BINARY must name the tallyfold-test executable');
    desktop = await startDesktop();
    app = await openApp(desktop, await startDriver(desktop), testBinary);
  }, { timeout: 120_000 });

  after(async () => {
    if (app) await closeApp(desktop, app).catch(() => {});
    await desktop?.stop();
  }, { timeout: 60_000 });

  // The focused element by what it is to the user: a menu, a navigation entry or its id.
  const focused = () => app.session.execute(`const element = document.activeElement;
    if (!element || element === document.body) return 'body';
    if (element.classList.contains('menu-trigger')) return 'menu:' + element.dataset.i18n;
    if (element.classList.contains('nav-item')) return 'nav:' + element.dataset.view;
    return element.id || element.className;`);

  // Presses Tab (or Shift+Tab) until the focus is on `target`; gives every stop on the way.
  async function tabTo(target, { backwards = false, limit = 60 } = {}) {
    const stops = [];
    while (stops.at(-1) !== target) {
      assert.ok(stops.length < limit, `${target} not reached: ${stops.join(', ')}`);
      await app.session.pressKeys(backwards ? [Keys.shift, Keys.tab] : Keys.tab);
      stops.push(await focused());
    }
    return stops;
  }

  const rmbView = () => app.session.execute(`return {
    view: document.querySelector('.view.active').id,
    field: document.getElementById('rmbInput').value,
    result: document.getElementById('rmbResult').textContent,
  }`);

  test('Tab from the start walks the title bar, the navigation in order and the language select', async () => {
    assert.equal(await focused(), 'body');
    assert.deepEqual(await tabTo('localeSelect'), [
      'menu:menuTools', 'menu:menuHelp', 'menu:menuFile', 'winMinimize', 'winMaximize', 'winClose', 'themeToggle',
      ...navigation, 'localeSelect',
    ]);
  });

  test('Enter on a navigation entry opens its tool, Tab reaches its field, Enter computes, Escape clears', async () => {
    await tabTo('nav:rmb', { backwards: true });
    await app.session.pressKeys(Keys.enter);
    await waitUntil(async () => (await rmbView()).view === 'view-rmb', { timeoutMs: 10_000, what: 'the RMB view' });
    await app.session.executeAsync(`await (await import('/assets/shell/views.js')).ensureToolLoaded('rmb');`);
    // The rest of the navigation and the language select, then the tool's own field first.
    assert.deepEqual(await tabTo('rmbInput'), [...navigation.slice(2), 'localeSelect', 'rmbInput']);

    await app.session.pressKeys(...'1234.56', Keys.enter);
    await waitUntil(async () => (await rmbView()).result !== '', { timeoutMs: 10_000, what: 'the result' });
    assert.deepEqual(await rmbView(), { view: 'view-rmb', field: '1234.56', result: '壹仟贰佰叁拾肆圆伍角陆分' });

    await app.session.pressKeys(Keys.escape);
    await waitUntil(async () => (await rmbView()).field === '', { timeoutMs: 10_000, what: 'the field to clear' });
    assert.deepEqual(await rmbView(), { view: 'view-rmb', field: '', result: '' });
  });
});
