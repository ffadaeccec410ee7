// Every view of the real app at the opening size (1100 × 760) and at the smallest
// (880 × 560), in both languages: the main area never scrolls sideways and no navigation
// entry is cut by the sidebar's edge; at the opening size every entry shows without
// scrolling, at the smallest the entries scroll and each can be brought into view whole.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { useDesktopApp } from './desktop.mjs';

const opening = { width: 1100, height: 760 };
const smallest = { width: 880, height: 560 };

describe('every view at the opening and the smallest size', { timeout: 600_000 }, () => {
  const app = useDesktopApp();

  const size = () => app.execute('return { width: innerWidth, height: innerHeight }');

  async function resizeTo(target, windowSize) {
    await app.xdotool('windowsize', '--sync', app.windowId, windowSize.width, windowSize.height).catch(() => {});
    await app.expectEventually(size, target, `the page at ${target.width} x ${target.height}`);
  }

  async function setLanguage(locale) {
    await app.execute(`const select = document.getElementById('localeSelect');
      select.value = arguments[0];
      select.dispatchEvent(new Event('change'));`, locale);
  }

  // What a user would see as wrong with the view shown: the main area scrolling sideways,
  // entries whose label runs past the sidebar's edge, and how the entries fit the list.
  const layout = () => app.execute(`
    const main = document.querySelector('.main');
    const list = document.querySelector('.nav-list');
    const box = list.getBoundingClientRect();
    // The list's own area: without its scrollbar, and down to where it is clipped.
    const right = box.left + list.clientLeft + list.clientWidth;
    const bottom = box.top + list.clientTop + list.clientHeight;
    const entries = [...list.querySelectorAll('.nav-item')];
    const cut = entries.filter((entry) => {
      const label = entry.querySelector('.nav-label');
      return label.getBoundingClientRect().right > right || label.scrollWidth > label.clientWidth;
    }).map((entry) => entry.dataset.view);
    const outOfView = entries.filter((entry) => {
      const place = entry.getBoundingClientRect();
      return place.top < box.top || place.bottom > bottom;
    }).map((entry) => entry.dataset.view);
    const footer = document.querySelector('.sidebar-bottom').getBoundingClientRect();
    return {
      sideways: main.scrollWidth - main.clientWidth,
      cut,
      outOfView,
      listScrolls: list.scrollHeight > list.clientHeight,
      footerShown: footer.bottom <= innerHeight,
    };`);

  async function eachView(check) {
    const views = await app.executeAsync(`return (await import('/assets/shell/views.js')).VIEWS;`);
    for (const view of views) {
      // As a user scrolls the list to an entry before clicking it.
      await app.execute(`document.querySelector('.sidebar [data-view="' + arguments[0] + '"]')
        .scrollIntoView({ block: 'nearest' })`, view);
      assert.ok(!(await layout()).outOfView.includes(view), `${view} scrolled into view whole`);
      await app.open(view);
      check(view, await layout());
    }
  }

  test('at the opening size every entry shows whole, and no view scrolls sideways', async () => {
    assert.deepEqual(await size(), opening);
    for (const locale of ['zh', 'en']) {
      await setLanguage(locale);
      await eachView((view, seen) => {
        assert.deepEqual(seen, { sideways: 0, cut: [], outOfView: [], listScrolls: false, footerShown: true },
          `${locale} ${view}`);
      });
    }
  });

  test('at the smallest size the entries scroll cleanly, none is cut, and no view scrolls sideways', async () => {
    const before = await app.x('xwininfo', '-id', app.windowId);
    const windowSize = (label) => Number(before.match(new RegExp(`${label}:\\s+(\\d+)`))[1]);
    // Asked for less, the window stops at its smallest size.
    await resizeTo(smallest, { width: 400, height: 300 });
    try {
      for (const locale of ['zh', 'en']) {
        await setLanguage(locale);
        await eachView((view, seen) => {
          const { outOfView, ...rest } = seen;
          assert.deepEqual(rest, { sideways: 0, cut: [], listScrolls: true, footerShown: true }, `${locale} ${view}`);
        });
      }
    } finally {
      await setLanguage('zh');
      await resizeTo(opening, { width: windowSize('Width'), height: windowSize('Height') });
    }
  });
});
