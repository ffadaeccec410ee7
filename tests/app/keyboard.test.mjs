// The real app with the keyboard alone: Tab walks the title bar, the navigation and into a
// tool, Enter opens and computes, Escape clears, F4 opens a date field's picker. Keys go through the driver as key events
// to whatever has the focus; nothing is clicked. TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { useDesktopApp } from './desktop.mjs';
import { Keys } from './webdriver.mjs';

const navigation = ['home', 'rmb', 'rmb-reverse', 'check-date', 'format', 'tax', 'date-calc', 'calendar', 'interest',
  'loan', 'depreciation', 'allocate', 'iit', 'validate', 'settings', 'about', 'license'].map((view) => `nav:${view}`);

describe('the app by keyboard alone', { timeout: 600_000 }, () => {
  const app = useDesktopApp();
  const { waitUntil } = app;

  // The focused element by what it is to the user: a menu, a navigation entry or its id.
  const focused = () => app.execute(`const element = document.activeElement;
    if (!element || element === document.body) return 'body';
    if (element.classList.contains('menu-trigger')) return 'menu:' + element.dataset.i18n;
    if (element.classList.contains('nav-item')) return 'nav:' + element.dataset.view;
    if (element.dataset.ymd) return 'day:' + element.dataset.ymd;
    if (element.dataset.action) return 'picker:' + element.dataset.action;
    return element.id || element.className;`);

  // Presses Tab (or Shift+Tab) until the focus is on `target`; gives every stop on the way.
  async function tabTo(target, { backwards = false, limit = 60 } = {}) {
    const stops = [];
    while (stops.at(-1) !== target) {
      assert.ok(stops.length < limit, `${target} not reached: ${stops.join(', ')}`);
      await app.pressKeys(backwards ? [Keys.shift, Keys.tab] : Keys.tab);
      stops.push(await focused());
    }
    return stops;
  }

  const rmbView = () => app.execute(`return {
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
    await app.pressKeys(Keys.enter);
    await waitUntil(async () => (await rmbView()).view === 'view-rmb', { timeoutMs: 10_000, what: 'the RMB view' });
    await app.executeAsync(`await (await import('/assets/shell/views.js')).ensureToolLoaded('rmb');`);
    // The rest of the navigation and the language select, then the tool's own field first.
    assert.deepEqual(await tabTo('rmbInput'), [...navigation.slice(2), 'localeSelect', 'rmbInput']);

    await app.pressKeys(...'1234.56', Keys.enter);
    await waitUntil(async () => (await rmbView()).result !== '', { timeoutMs: 10_000, what: 'the result' });
    assert.deepEqual(await rmbView(), { view: 'view-rmb', field: '1234.56', result: '壹仟贰佰叁拾肆圆伍角陆分' });

    await app.pressKeys(Keys.escape);
    await waitUntil(async () => (await rmbView()).field === '', { timeoutMs: 10_000, what: 'the field to clear' });
    assert.deepEqual(await rmbView(), { view: 'view-rmb', field: '', result: '' });
  });

  const dateView = () => app.execute(`const backdrop = document.querySelector('.tf-picker-backdrop');
    return {
      start: document.getElementById('dateDiffStart').value,
      picker: backdrop !== null && !backdrop.hidden,
      title: document.getElementById('tfPickerTitle')?.textContent ?? null,
      selected: [...document.querySelectorAll('#tfPickerGrid .is-selected')].map((cell) => cell.dataset.ymd),
    };`);

  test('F4 in a date field opens the picker on its date; Escape leaves the field, the arrows and Enter choose a day', async () => {
    await tabTo('nav:date-calc', { backwards: true });
    await app.pressKeys(Keys.enter);
    await tabTo('dateDiffStart');
    await app.pressKeys(...'2026/6/1', Keys.f4);
    await waitUntil(async () => (await dateView()).picker, { timeoutMs: 10_000, what: 'the picker to open' });
    assert.deepEqual(await dateView(), { start: '2026/6/1', picker: true, title: '2026年6月', selected: ['2026-06-01'] });

    await app.pressKeys(Keys.escape);
    await waitUntil(async () => !(await dateView()).picker, { timeoutMs: 10_000, what: 'the picker to close' });
    assert.equal(await focused(), 'dateDiffStart');
    assert.equal((await dateView()).start, '2026/6/1');

    await app.pressKeys(Keys.f4);
    await waitUntil(async () => (await dateView()).picker, { timeoutMs: 10_000, what: 'the picker to open again' });
    // The picker opens with the focus on the field's day; the arrows move it a week at a
    // time and Enter chooses the day and closes the picker.
    await waitUntil(async () => (await focused()) === 'day:2026-06-01', { timeoutMs: 10_000, what: 'the focus on the day' });
    for (const day of ['day:2026-06-08', 'day:2026-06-15']) {
      await app.pressKeys(Keys.down);
      await waitUntil(async () => (await focused()) === day, { timeoutMs: 10_000, what: `the focus on ${day}` });
    }
    await app.pressKeys(Keys.enter);
    await waitUntil(async () => !(await dateView()).picker, { timeoutMs: 10_000, what: 'Enter to choose the day and close the picker' });
    const { start, picker } = await dateView();
    assert.deepEqual({ start, picker }, { start: '2026-06-15', picker: false });
    assert.equal(await focused(), 'dateDiffStart');

    // The rest of the road by keyboard too: the end date, then the calculate button.
    await tabTo('dateDiffEnd');
    await app.pressKeys(...'2026-06-19');
    await tabTo('dateDiffCalc');
    await app.pressKeys(Keys.enter);
    const values = () => app.execute(
      `return [...document.querySelectorAll('#dateDiffResultRows dd')].map((value) => value.textContent)`);
    await waitUntil(async () => (await values()).length > 0, { timeoutMs: 10_000, what: 'the difference' });
    assert.deepEqual(await values(), ['2026年6月15日 星期一', '2026年6月19日 星期五', '4 天', '5 天', '3 天']);
  });
});
