// The page's own context menu and the reload keys, in Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';
import { routeFakeHost } from './fake-host.mjs';

const app = useApp();

// The page as in the app's window; in a plain browser the menu is the browser's.
const openPage = (t, storage) => app.open(t, { view: 'rmb-reverse', storage, prepare: routeFakeHost });

// The menu as shown: each item's text, "-" after a disabled one; null without a menu.
const menu = (page) => page.evaluate(() => {
  const shown = document.querySelector('.tf-context-menu');
  return shown && [...shown.querySelectorAll('.menu-item')].map((item) => item.textContent + (item.disabled ? '-' : ''));
});

const field = (page, id) => page.$eval(`#${id}`, (input) => ({
  value: input.value, selected: input.value.slice(input.selectionStart, input.selectionEnd),
  focused: document.activeElement === input,
}));

const choose = (page, key) => page.click(`.tf-context-menu [data-i18n="${key}"]`);

test('a text field offers cut, copy, paste and select all, each enabled when it can act', async (t) => {
  const page = await openPage(t);
  const cases = [
    // [value, selection, expected menu]
    ['', [0, 0], ['剪切-', '复制-', '粘贴', '全选-']],
    ['壹佰圆整', [4, 4], ['剪切-', '复制-', '粘贴', '全选']],
    ['壹佰圆整', [0, 2], ['剪切', '复制', '粘贴', '全选']],
  ];
  for (const [value, [start, end], expected] of cases) {
    await page.fill('#rmbRevInput', value);
    await page.$eval('#rmbRevInput', (input, range) => input.setSelectionRange(...range), [start, end]);
    await page.dispatchEvent('#rmbRevInput', 'contextmenu', { button: 2, clientX: 400, clientY: 300 });
    assert.deepEqual(await menu(page), expected, `${value} ${start}-${end}`);
    await page.keyboard.press('Escape');
    assert.equal(await menu(page), null);
  }
  // A field that cannot be edited can still be copied from.
  await page.$eval('#rmbRevInput', (input) => { input.readOnly = true; input.select(); });
  await page.click('#rmbRevInput', { button: 'right' });
  assert.deepEqual(await menu(page), ['剪切-', '复制', '粘贴-', '全选']);
});

test('the items cut, copy, paste and select all, and the field keeps the focus', async (t) => {
  const page = await openPage(t);
  await page.fill('#rmbRevInput', '壹佰圆整');
  await page.click('#rmbRevInput', { button: 'right' });
  await choose(page, 'editSelectAll');
  assert.deepEqual(await field(page, 'rmbRevInput'), { value: '壹佰圆整', selected: '壹佰圆整', focused: true });

  // A right press outside the selection moves the caret there, as everywhere: this one is on it.
  const onSelection = { button: 'right', position: { x: 16, y: 12 } };
  await page.$eval('#rmbRevInput', (input) => input.setSelectionRange(0, 2));
  await page.click('#rmbRevInput', onSelection);
  await choose(page, 'editCut');
  assert.deepEqual(await field(page, 'rmbRevInput'), { value: '圆整', selected: '', focused: true });
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '壹佰');

  await page.click('#rmbRevAmount');
  await page.click('#rmbRevAmount', { button: 'right' });
  await choose(page, 'editPaste');
  assert.deepEqual(await field(page, 'rmbRevAmount'), { value: '壹佰', selected: '', focused: true });

  await page.focus('#rmbRevInput');
  await page.$eval('#rmbRevInput', (input) => input.setSelectionRange(0, 1));
  await page.click('#rmbRevInput', onSelection);
  await choose(page, 'editCopy');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '圆');
  assert.equal(await menu(page), null);
});

test('outside the fields only selected text gets a menu, with Copy alone', async (t) => {
  const page = await openPage(t);
  for (const selector of ['#view-rmb-reverse .view-title', '.sidebar [data-view="about"]', '.titlebar-drag']) {
    await page.click(selector, { button: 'right' });
    assert.equal(await menu(page), null, selector);
  }
  await page.evaluate(() => getSelection().selectAllChildren(document.querySelector('#view-rmb-reverse .view-title')));
  await page.click('#view-rmb-reverse .view-title', { button: 'right' });
  assert.deepEqual(await menu(page), ['复制']);
  await choose(page, 'editCopy');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '大写反查');
});

test('every right click is kept from the browser, menu or not', async (t) => {
  const page = await openPage(t);
  await page.evaluate(() => {
    window.allowedMenus = 0;
    // Runs after the page's own handler, so it sees what that handler decided.
    window.addEventListener('contextmenu', (event) => { if (!event.defaultPrevented) window.allowedMenus += 1; });
  });
  for (const selector of ['#rmbRevInput', '#view-rmb-reverse .view-title', '.sidebar-footer', '#rmbRevCalc']) {
    await page.click(selector, { button: 'right' });
    await page.keyboard.press('Escape');
  }
  assert.equal(await page.evaluate(() => window.allowedMenus), 0);
});

test('the items speak the interface language', async (t) => {
  const page = await openPage(t, { 'tallyfold-locale': 'en' });
  await page.fill('#rmbRevInput', 'x');
  await page.click('#rmbRevInput', { button: 'right' });
  assert.deepEqual(await menu(page), ['Cut-', 'Copy-', 'Paste', 'Select All']);
});

test('the arrows move through the enabled items, Enter chooses, Escape and a press elsewhere close', async (t) => {
  const page = await openPage(t);
  await page.fill('#rmbRevInput', '壹佰圆整');
  await page.$eval('#rmbRevInput', (input) => {
    window.enterReachedField = false;
    input.addEventListener('keydown', (event) => { if (event.key === 'Enter') window.enterReachedField = true; });
  });
  await page.click('#rmbRevInput', { button: 'right' });
  const highlighted = () => page.$eval('.tf-context-menu', (shown) => shown.querySelector('.is-highlighted')?.textContent ?? null);
  const steps = [];
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowUp', 'ArrowUp']) {
    await page.keyboard.press(key);
    steps.push(await highlighted());
  }
  // Cut and Copy have nothing to act on: only Paste and Select all are stops.
  assert.deepEqual(steps, ['粘贴', '全选', '粘贴', '全选']);
  await page.keyboard.press('Enter');
  assert.equal(await menu(page), null);
  assert.deepEqual(await field(page, 'rmbRevInput'), { value: '壹佰圆整', selected: '壹佰圆整', focused: true });
  // Enter was the menu's: the field's own Enter handling never saw it.
  assert.equal(await page.evaluate(() => window.enterReachedField), false);

  await page.click('#rmbRevInput', { button: 'right' });
  await page.mouse.click(5, 700);
  assert.equal(await menu(page), null);
});

test('F5, Ctrl+R and Ctrl+Shift+R are kept from the browser', async (t) => {
  const page = await openPage(t);
  const kept = await page.evaluate(() => ['F5', 'r', 'R', 'F5'].map((key, index) => {
    const event = new KeyboardEvent('keydown', {
      key, code: key === 'F5' ? 'F5' : 'KeyR', ctrlKey: index > 0, shiftKey: index === 2, bubbles: true, cancelable: true,
    });
    document.getElementById('rmbRevInput').dispatchEvent(event);
    return event.defaultPrevented;
  }));
  assert.deepEqual(kept, [true, true, true, true]);
  const others = await page.evaluate(() => [['r', false], ['c', true], ['F6', false]].map(([key, ctrlKey]) => {
    const event = new KeyboardEvent('keydown', { key, ctrlKey, bubbles: true, cancelable: true });
    document.getElementById('rmbRevInput').dispatchEvent(event);
    return event.defaultPrevented;
  }));
  assert.deepEqual(others, [false, false, false]);
});

test("in a plain browser the right click and the reload keys stay the browser's", async (t) => {
  const page = await app.open(t, { view: 'rmb-reverse' });
  await page.fill('#rmbRevInput', '壹佰圆整');
  await page.$eval('#rmbRevInput', (input) => input.select());
  const prevented = await page.evaluate(() => {
    const target = document.getElementById('rmbRevInput');
    const events = [
      new MouseEvent('contextmenu', { button: 2, bubbles: true, cancelable: true }),
      new KeyboardEvent('keydown', { key: 'F5', code: 'F5', bubbles: true, cancelable: true }),
      new KeyboardEvent('keydown', { key: 'r', code: 'KeyR', ctrlKey: true, bubbles: true, cancelable: true }),
    ];
    return events.map((event) => { target.dispatchEvent(event); return event.defaultPrevented; });
  });
  assert.deepEqual(prevented, [false, false, false]);
  assert.equal(await menu(page), null);
});
