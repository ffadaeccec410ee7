// The title bar in Chromium: the menus and their closing rules, dragging, and the
// window buttons against a stand-in host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';
import { routeFakeHost } from './fake-host.mjs';

const app = useApp();

// The stand-in host is in place before the app loads.
const openPage = (t, { fakeHost = false, maximized = false } = {}) =>
  app.open(t, { prepare: fakeHost ? (page) => routeFakeHost(page, { maximized }) : undefined });

const openMenus = (page) =>
  page.$$eval('.menu-root.open .menu-trigger', (triggers) => triggers.map((trigger) => trigger.textContent));
const visiblePopups = (page) =>
  page.$$eval('.menu-popup', (popups) => popups.filter((popup) => !popup.hidden).length);
const trigger = (page, key) => page.locator(`.menu-trigger[data-i18n="${key}"]`);

test('a trigger opens its menu, another trigger switches, a second click closes', async (t) => {
  const page = await openPage(t);
  await trigger(page, 'menuTools').click();
  assert.deepEqual(await openMenus(page), ['工具']);
  assert.equal(await trigger(page, 'menuTools').getAttribute('aria-expanded'), 'true');
  await trigger(page, 'menuHelp').click();
  assert.deepEqual(await openMenus(page), ['帮助']);
  assert.equal(await visiblePopups(page), 1);
  await trigger(page, 'menuHelp').click();
  assert.deepEqual(await openMenus(page), []);
  assert.equal(await visiblePopups(page), 0);
});

test('Escape anywhere and a click in the main area close the open menu', async (t) => {
  const page = await openPage(t);
  await trigger(page, 'menuHelp').click();
  await page.keyboard.press('Escape');
  assert.deepEqual(await openMenus(page), []);
  await trigger(page, 'menuTools').click();
  await page.click('main.main', { position: { x: 600, y: 500 } });
  assert.deepEqual(await openMenus(page), []);
});

test('choosing a menu entry shows its view, closes the menu and marks the sidebar item', async (t) => {
  const page = await openPage(t);
  await trigger(page, 'menuHelp').click();
  await page.click('.menu-popup [data-view="about"]');
  assert.deepEqual(await openMenus(page), []);
  assert.equal(await page.$eval('.view.active', (view) => view.id), 'view-about');
  assert.deepEqual(await page.$$eval('.nav-item.active', (items) => items.map((item) => item.dataset.view)), ['about']);
});

test('the menus hold the entries in order', async (t) => {
  const page = await openPage(t);
  const entries = (index) => page.$$eval(`.menu-root:nth-child(${index}) .menu-popup > *`,
    (items) => items.map((item) => item.dataset.view ?? item.id));
  assert.deepEqual(await entries(1), [
    'home', 'rmb', 'rmb-reverse', 'check-date', 'format', 'tax', 'date-calc', 'calendar',
    'interest', 'loan', 'depreciation', 'allocate', 'iit', 'validate', 'settings',
  ]);
  assert.deepEqual(await entries(2), ['settings', 'about', 'license']);
  assert.deepEqual(await entries(3), ['menuQuit']);
});

test('a press on the bare title bar drags; on buttons, menus or an input it does not', async (t) => {
  const page = await openPage(t, { fakeHost: true });
  const drags = () => page.evaluate(() => window.fakeHost.calls.filter((call) => call === 'startDragging').length);
  for (const selector of ['.titlebar-drag', '.titlebar-name', '.titlebar-logo']) {
    await page.dispatchEvent(selector, 'mousedown', { button: 0 });
  }
  assert.equal(await drags(), 3);
  // The right button never drags, and a double click's second press is the host's.
  await page.dispatchEvent('.titlebar-drag', 'mousedown', { button: 2 });
  await page.dispatchEvent('.titlebar-drag', 'mousedown', { button: 0, detail: 2 });
  await page.evaluate(() => {
    const input = document.createElement('input');
    input.id = 'titlebarProbe';
    document.querySelector('.titlebar-drag').append(input);
  });
  for (const selector of ['#winMinimize', '#winMaximize', '#winClose', '.menu-trigger', '#menuQuit', '#titlebarProbe']) {
    await page.dispatchEvent(selector, 'mousedown', { button: 0 });
  }
  assert.equal(await drags(), 3);
});

test('the window buttons and Quit ask the host; the glyph follows every resize', async (t) => {
  const page = await openPage(t, { fakeHost: true });
  const glyph = () => page.textContent('#winMaximize');
  assert.equal(await glyph(), '□');
  await page.click('#winMaximize');
  await page.waitForFunction(() => document.getElementById('winMaximize').textContent === '❐');
  await page.click('#winMaximize');
  await page.waitForFunction(() => document.getElementById('winMaximize').textContent === '□');
  // Maximised by the system or by a double click on the title bar: only the host knows.
  await page.evaluate(() => window.fakeHost.setMaximized(true));
  await page.waitForFunction(() => document.getElementById('winMaximize').textContent === '❐');
  assert.equal(await page.getAttribute('#winMaximize', 'title'), '最大化');
  await page.click('#winMinimize');
  await page.click('#winClose');
  await trigger(page, 'menuFile').click();
  await page.click('#menuQuit');
  const calls = await page.evaluate(() => window.fakeHost.calls.filter((call) => call !== 'reportStartup'));
  assert.deepEqual(calls, ['maximize', 'unmaximize', 'minimize', 'close', 'close']);
});

test('a window already maximised at start shows ❐ without waiting for a resize', async (t) => {
  const page = await openPage(t, { fakeHost: true, maximized: true });
  await page.waitForFunction(() => document.getElementById('winMaximize').textContent === '❐');
});

test('refused window requests are ignored without errors', async (t) => {
  const page = await openPage(t, { fakeHost: true });
  await page.evaluate(() => window.fakeHost.fail());
  for (const selector of ['#winMaximize', '#winMinimize', '#winClose']) await page.click(selector);
  await page.dispatchEvent('.titlebar-drag', 'mousedown', { button: 0 });
  assert.equal(await page.textContent('#winMaximize'), '□');
  assert.deepEqual(page.errors, []);
});

test('outside the app the window buttons, Quit and its File menu are hidden, and the title bar does not drag', async (t) => {
  const page = await openPage(t);
  for (const selector of ['.window-controls', '#menuQuit', '.menu-root:has([data-i18n="menuFile"])']) {
    assert.equal(await page.isVisible(selector), false, selector);
  }
  assert.deepEqual(await page.$$eval('.menu-root:not([hidden]) .menu-trigger', (triggers) =>
    triggers.map((item) => item.dataset.i18n)), ['menuTools', 'menuHelp']);
  // A press the page does not take for a drag keeps its default action.
  const pressesKept = await page.$$eval('.titlebar-drag, .titlebar-name, .titlebar-logo', (targets) =>
    targets.map((target) => target.dispatchEvent(new MouseEvent('mousedown', { button: 0, bubbles: true, cancelable: true }))));
  assert.deepEqual(pressesKept, [true, true, true]);
  await trigger(page, 'menuHelp').click();
  await page.click('.menu-popup [data-view="about"]');
  assert.equal(await page.$eval('.view.active', (view) => view.id), 'view-about');
  assert.deepEqual(page.errors, []);
});

// What has the focus, as the user knows it: a menu by its name, an entry by its view.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  if (!element || element === document.body) return 'body';
  return element.dataset.view ?? element.dataset.i18n ?? element.id;
});

test('F10 or Alt alone brings the focus to the first menu, and the same key takes it back', async (t) => {
  const page = await openPage(t);
  await page.click('.sidebar [data-view="rmb"]');
  await page.focus('#rmbInput');
  for (const key of ['F10', 'Alt']) {
    await page.keyboard.press(key);
    assert.equal(await focused(page), 'menuTools', key);
    assert.deepEqual(await openMenus(page), [], key);
    await page.keyboard.press(key);
    assert.equal(await focused(page), 'rmbInput', key);
  }
  // Alt as part of a shortcut, or held for a click, is not Alt alone.
  await page.keyboard.down('Alt');
  await page.keyboard.press('x');
  await page.keyboard.up('Alt');
  await page.keyboard.down('Alt');
  await page.mouse.click(600, 500);
  await page.keyboard.up('Alt');
  assert.notEqual(await focused(page), 'menuTools');
});

test('the arrows move between and within the menus, Enter chooses, Escape closes; the focus goes back', async (t) => {
  const page = await openPage(t, { fakeHost: true });
  await page.click('.sidebar [data-view="rmb"]');
  await page.focus('#rmbInput');
  const steps = [];
  const press = async (...keys) => {
    for (const key of keys) await page.keyboard.press(key);
    steps.push([keys.join(' '), await focused(page), (await openMenus(page)).join()]);
  };
  await press('F10');
  await press('ArrowLeft');
  await press('ArrowRight');
  await press('ArrowDown');
  await press('End');
  await press('ArrowDown');
  await press('ArrowUp', 'ArrowUp');
  await press('ArrowRight');
  await press('ArrowRight');
  await press('Escape');
  await press('F10', 'ArrowRight', 'ArrowUp');
  await press('Enter');
  assert.deepEqual(steps, [
    ['F10', 'menuTools', ''],
    ['ArrowLeft', 'menuFile', ''],
    ['ArrowRight', 'menuTools', ''],
    ['ArrowDown', 'home', '工具'],
    ['End', 'settings', '工具'],
    ['ArrowDown', 'home', '工具'],
    ['ArrowUp ArrowUp', 'validate', '工具'],
    ['ArrowRight', 'settings', '帮助'],
    ['ArrowRight', 'menuQuit', '文件'],
    ['Escape', 'rmbInput', ''],
    ['F10 ArrowRight ArrowUp', 'license', '帮助'],
    // The field is in the view left behind: the focus goes nowhere in particular.
    ['Enter', 'body', ''],
  ]);
  assert.equal(await page.$eval('.view.active', (view) => view.id), 'view-license');
});

test('outside the app the arrows pass over the hidden File menu', async (t) => {
  const page = await openPage(t);
  const seen = [];
  for (const keys of [['F10'], ['ArrowLeft'], ['ArrowRight'], ['ArrowRight'], ['ArrowDown', 'ArrowLeft'], ['ArrowLeft']]) {
    for (const key of keys) await page.keyboard.press(key);
    seen.push([await focused(page), (await openMenus(page)).join()]);
  }
  assert.deepEqual(seen, [
    ['menuTools', ''], ['menuHelp', ''], ['menuTools', ''], ['menuHelp', ''], ['home', '工具'], ['settings', '帮助'],
  ]);
});

test('Enter on an entry goes back to the field when the view stays', async (t) => {
  const page = await openPage(t);
  await page.click('.sidebar [data-view="rmb"]');
  await page.focus('#rmbInput');
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(page), 'rmb');
  await page.keyboard.press('Enter');
  assert.equal(await focused(page), 'rmbInput');
  assert.deepEqual(await openMenus(page), []);
});

test('a modal dialog keeps F10 and Alt to itself', async (t) => {
  const page = await openPage(t);
  await page.evaluate(() => {
    const dialog = document.createElement('div');
    dialog.setAttribute('aria-modal', 'true');
    dialog.innerHTML = '<button type="button" id="modalButton">OK</button>';
    document.body.append(dialog);
    document.getElementById('modalButton').focus();
  });
  await page.keyboard.press('F10');
  await page.keyboard.press('Alt');
  assert.equal(await focused(page), 'modalButton');
});
