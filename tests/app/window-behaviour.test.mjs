// The window behaves as a desktop program, not a web page: the page's own context menu
// (editing items in a text field, Copy over selected text, nothing elsewhere, never the
// web view's Back and Reload), no reload from the keyboard, and the menus worked by
// keyboard and drawn above everything. Pointer and keys are real X input (xdotool).
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { expectEventually, pageArea, useDesktopApp, waitUntil } from './desktop.mjs';

// Two presses of one button closer than GTK's double-click time make a double click.
const clickPauseS = 0.5;

describe('a desktop program, not a web page', { timeout: 600_000 }, () => {
  const app = useDesktopApp();
  const run = (script, ...args) => app.execute(script, ...args);
  const { xdotool } = app;
  const open = (view) => app.open(view);

  // A point of an element on the screen: `dx` pixels from its left edge (its centre without).
  async function screenPoint(selector, dx) {
    const area = await pageArea(app.desktop, app.windowId);
    const [x, y] = await run(`const box = document.querySelector(arguments[0]).getBoundingClientRect();
      return [arguments[1] == null ? box.left + box.width / 2 : box.left + arguments[1], box.top + box.height / 2];`,
    selector, dx ?? null);
    return { x: Math.round(area.x + x), y: Math.round(area.y + y) };
  }

  async function clickAt(selector, { button = 1, dx } = {}) {
    const at = await screenPoint(selector, dx);
    await xdotool('mousemove', at.x, at.y, 'sleep', clickPauseS, 'click', button);
  }

  // The page's context menu as shown: each item's text, "-" after a disabled one.
  const contextMenu = () => run(`const menu = document.querySelector('.tf-context-menu');
    return menu && [...menu.querySelectorAll('.menu-item')].map((item) => item.textContent + (item.disabled ? '-' : ''));`);

  async function rightClick(selector, expectedMenu, dx) {
    await clickAt(selector, { button: 3, dx });
    await expectEventually(contextMenu, expectedMenu, `the context menu over ${selector}`);
  }

  const choose = (key) => clickAt(`.tf-context-menu [data-i18n="${key}"]`);

  const field = (id) => run(`const field = document.getElementById(arguments[0]);
    return { value: field.value, selected: field.value.slice(field.selectionStart, field.selectionEnd) };`, id);

  // How many pixels of the screen differ from the page's own picture of itself: anything
  // the toolkit draws over the page (a native menu) shows up here.
  async function pixelsNotFromThePage() {
    const area = await pageArea(app.desktop, app.windowId);
    const pagePng = path.join(app.desktop.home, 'page.png');
    const screenPng = path.join(app.desktop.home, 'screen.png');
    await writeFile(pagePng, await app.session.screenshot());
    await app.x('import', '-window', 'root', '-crop', `${area.width}x${area.height}+${area.x}+${area.y}`,
      '+repage', screenPng);
    return app.x('compare', '-metric', 'AE', '-fuzz', '10%', pagePng, screenPng, 'null:')
      .then(() => 0, (error) => Number(String(error.stderr).trim()));
  }

  test('in a text field the menu holds only the editing items, and they cut, copy, paste and select all', async () => {
    await open('rmb-reverse');
    await clickAt('#rmbRevInput');
    await xdotool('type', '--delay', 40, '100 yuan');
    await waitUntil(async () => (await field('rmbRevInput')).value === '100 yuan', { what: 'the typed text' });

    // Over the text without a selection: nothing to cut or copy.
    await rightClick('#rmbRevInput', ['剪切-', '复制-', '粘贴', '全选'], 20);
    assert.ok(await pixelsNotFromThePage() < 2000, 'something besides the page draws on the window');
    await choose('editSelectAll');
    await expectEventually(() => field('rmbRevInput'), { value: '100 yuan', selected: '100 yuan' }, 'all selected');

    await rightClick('#rmbRevInput', ['剪切', '复制', '粘贴', '全选'], 20);
    await choose('editCut');
    await expectEventually(() => field('rmbRevInput'), { value: '', selected: '' }, 'the text cut');

    await clickAt('#rmbRevAmount');
    await rightClick('#rmbRevAmount', ['剪切-', '复制-', '粘贴', '全选-']);
    await choose('editPaste');
    await expectEventually(() => field('rmbRevAmount'), { value: '100 yuan', selected: '' }, 'the text pasted');

    // The items speak the interface language.
    await run(`const select = document.getElementById('localeSelect');
      select.value = 'en';
      select.dispatchEvent(new Event('change'));`);
    await rightClick('#rmbRevAmount', ['Cut-', 'Copy-', 'Paste', 'Select All'], 20);
    await xdotool('key', 'Escape');
    await expectEventually(contextMenu, null, 'Escape closes the menu');
    await run(`const select = document.getElementById('localeSelect');
      select.value = 'zh';
      select.dispatchEvent(new Event('change'));`);
  });

  test('elsewhere it offers Copy over selected text and otherwise no menu at all', async () => {
    await open('rmb');
    await run(`getSelection().selectAllChildren(document.querySelector('#view-rmb .view-title'))`);
    await rightClick('#view-rmb .view-title', ['复制'], 20);
    await choose('editCopy');
    await expectEventually(contextMenu, null, 'the menu closed');
    await clickAt('#rmbInput');
    await rightClick('#rmbInput', ['剪切-', '复制-', '粘贴', '全选-']);
    await choose('editPaste');
    await expectEventually(() => field('rmbInput'), { value: '人民币大写', selected: '' }, 'the copied title');

    // A bare spot of the main area and the navigation: no menu, and nothing drawn by the toolkit.
    await run('getSelection().removeAllRanges()');
    for (const selector of ['#view-rmb .view-subtitle', '.sidebar [data-view="about"]']) {
      await clickAt(selector, { button: 3 });
      await sleep(500);
      assert.equal(await contextMenu(), null, selector);
      assert.ok(await pixelsNotFromThePage() < 2000, `a menu of the toolkit over ${selector}`);
    }
  });

  test('F5, Ctrl+R and Ctrl+Shift+R leave the page and what was typed as they are', async () => {
    await open('rmb');
    await run(`window.tallyfoldNotReloaded = true`);
    await clickAt('#rmbInput');
    for (const keys of ['F5', 'ctrl+r', 'ctrl+shift+r', 'shift+F5', 'ctrl+F5']) await xdotool('key', keys);
    await sleep(1500);
    assert.deepEqual(await run(`return [window.tallyfoldNotReloaded, document.getElementById('rmbInput').value]`),
      [true, '人民币大写']);
  });

  // What has the focus, as the user knows it.
  const focused = () => run(`const element = document.activeElement;
    if (!element || element === document.body) return 'body';
    return element.dataset.view ?? element.dataset.i18n ?? element.id;`);
  const openMenus = () => run(`return [...document.querySelectorAll('.menu-root.open .menu-trigger')]
    .map((trigger) => trigger.dataset.i18n)`);

  test('Alt or F10 brings the focus to the first menu; arrows move, Enter chooses, Escape goes back', async () => {
    await open('rmb');
    await clickAt('#rmbInput');
    const steps = [];
    const press = async (...keys) => {
      for (const key of keys) await xdotool('key', key);
      await sleep(200);
      steps.push([keys.join(' '), await focused(), (await openMenus()).join()]);
    };
    await press('F10');
    await press('Right');
    await press('Down');
    await press('Down');
    await press('Left');
    await press('Up');
    await press('Escape');
    await press('alt');
    await press('Left');
    await press('Left', 'Return');
    await press('Down', 'Down', 'Return');
    assert.deepEqual(steps, [
      ['F10', 'menuTools', ''],
      ['Right', 'menuHelp', ''],
      ['Down', 'settings', 'menuHelp'],
      ['Down', 'about', 'menuHelp'],
      ['Left', 'home', 'menuTools'],
      ['Up', 'settings', 'menuTools'],
      // Back to the field the user was in.
      ['Escape', 'rmbInput', ''],
      ['alt', 'menuTools', ''],
      ['Left', 'menuFile', ''],
      ['Left Return', 'settings', 'menuHelp'],
      // The field is in the view left behind, so the focus goes nowhere in particular.
      ['Down Down Return', 'body', ''],
    ]);
    assert.equal(await run(`return document.querySelector('.view.active').id`), 'view-license');
  });

  test('an open menu draws above the sidebar, also where the sidebar shows its scrollbar', async () => {
    const menuPicture = async (name) => {
      await clickAt('.menu-trigger[data-i18n="menuTools"]');
      await expectEventually(openMenus, ['menuTools'], 'the Tools menu open');
      const area = await pageArea(app.desktop, app.windowId);
      const box = await run(`const box = document.querySelector('.menu-root.open .menu-popup').getBoundingClientRect();
        return [box.left, box.top, box.width, box.height].map(Math.round);`);
      const file = path.join(app.desktop.home, `${name}.png`);
      await app.x('import', '-window', 'root', '-crop', `${box[2]}x${box[3]}+${area.x + box[0]}+${area.y + box[1]}`,
        '+repage', file);
      await xdotool('key', 'Escape');
      return { file, box };
    };
    const roomy = await menuPicture('menu-roomy');
    assert.equal(await run(`const list = document.querySelector('.nav-list'); return list.scrollHeight > list.clientHeight`),
      false);

    const id = app.windowId;
    const before = await app.x('xwininfo', '-id', id);
    const size = (label) => Number(before.match(new RegExp(`${label}:\\s+(\\d+)`))[1]);
    await xdotool('windowsize', '--sync', id, 400, 300).catch(() => {});
    await waitUntil(async () => (await run('return innerHeight')) === 560, { what: 'the smallest window' });
    try {
      assert.equal(await run(`const list = document.querySelector('.nav-list'); return list.scrollHeight > list.clientHeight`),
        true, 'the sidebar scrolls at the smallest size');
      const cramped = await menuPicture('menu-cramped');
      assert.deepEqual(cramped.box, roomy.box);
      const differing = await app.x('compare', '-metric', 'AE', '-fuzz', '5%', roomy.file, cramped.file, 'null:')
        .then(() => 0, (error) => Number(String(error.stderr).trim()));
      assert.equal(differing, 0, 'the menu looks different over a scrolling sidebar');
    } finally {
      await xdotool('windowsize', '--sync', id, size('Width'), size('Height')).catch(() => {});
      await waitUntil(async () => (await run('return innerHeight')) === 760, { what: 'the opening size again' });
    }
  });
});
