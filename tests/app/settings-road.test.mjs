// The user's own holiday marks in the real app: marking an ordinary Tuesday as a day off
// in the settings shows at once in the calendar and in the date calculations, survives a
// restart on the same data folder, and Restore default takes all of it back.
// TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { closeApp, expectEventually, openApp, startDesktop, startDriver, waitUntil } from './desktop.mjs';

const testBinary = process.env.TALLYFOLD_APP_TEST_BINARY;

// Tuesday 16 June 2026 has no statutory record; 19 June is 端午节.
const TUESDAY = '2026-06-16';

describe('holiday marks in the app window', { timeout: 600_000 }, () => {
  let desktop;
  let driverUrl;
  let app;

  const click = async (selector) => (await app.session.element(selector)).click();

  async function type(selector, text) {
    const field = await app.session.element(selector);
    await field.clear();
    await field.sendKeys(text);
  }

  async function open(view) {
    await click(`.sidebar [data-view="${view}"]`);
    await app.session.executeAsync(`await (await import('/assets/shell/views.js')).ensureToolLoaded(arguments[0]);`, view);
    assert.equal(await app.session.execute(`return document.querySelector('.view.active').id`), `view-${view}`);
  }

  // Pages with the arrows from whatever month the app opened on; the steps come from the title shown.
  async function pageTo(prefix, title) {
    const [year, month] = title.match(/\d+/g).map(Number);
    await waitUntil(async () => {
      const shown = await app.session.execute(`return document.getElementById(arguments[0]).textContent`, `${prefix}Title`);
      if (shown === title) return true;
      const [shownYear, shownMonth] = (shown.match(/\d+/g) ?? ['0', '0']).map(Number);
      await click(shownYear * 12 + shownMonth < year * 12 + month ? `#${prefix}Next` : `#${prefix}Prev`);
      return false;
    }, { timeoutMs: 30_000, intervalMs: 50, what: `${prefix} to show ${title}` });
  }

  const seen = () => app.session.execute(`
    const cell = (grid) => {
      const day = document.querySelector('#' + grid + ' [data-ymd="${TUESDAY}"]');
      // Without today's mark: the machine's clock may well stand on that Tuesday.
      const classes = day && [...day.classList].filter((name) => name !== 'is-today').join(' ');
      return day ? classes + '|' + [...day.children].map((part) => part.textContent).join(' ') : null;
    };
    return {
      settings: cell('settingsHolidayGrid'),
      status: document.getElementById('settingsHolidayStatus').textContent,
      calendar: cell('calendarGrid'),
      label: document.getElementById('dateHolidayVersion').textContent,
      workdays: document.querySelector('#dateDiffResultRows .meta-row:last-child .meta-value')?.textContent ?? null,
    };`);

  const expectSeen = (expected, what) => expectEventually(seen, expected, what);

  // Opens every view the road looks at, on June 2026, with the workdays after 15 June up to 19 June counted.
  async function openViews() {
    await open('calendar');
    await pageTo('calendar', '2026年6月');
    await open('date-calc');
    await type('#dateDiffStart', '2026-06-15');
    await type('#dateDiffEnd', '2026-06-19');
    await click('#dateDiffCalc');
    await open('settings');
    await pageTo('settingsHoliday', '2026年6月');
  }

  async function restart() {
    await closeApp(desktop, app);
    app = null;
    app = await openApp(desktop, driverUrl, testBinary);
  }

  const plain = {
    settings: 'tf-cal-cell|16 初二', status: '内置默认', calendar: 'tf-cal-cell|16 初二',
    label: '法定节假日', workdays: '3 天',
  };
  const marked = {
    settings: 'tf-cal-cell is-holiday is-user-rest|16 初二 休', status: '含自定义标记',
    calendar: 'tf-cal-cell is-holiday|16 初二 休', label: '节假日：已自定义', workdays: '2 天',
  };

  before(async () => {
    assert.ok(testBinary, 'TALLYFOLD_APP_TEST_BINARY must name the tallyfold-test executable');
    desktop = await startDesktop();
    driverUrl = await startDriver(desktop);
    app = await openApp(desktop, driverUrl, testBinary);
  }, { timeout: 120_000 });

  after(async () => {
    if (app) await closeApp(desktop, app).catch(() => {});
    await desktop?.stop();
  }, { timeout: 60_000 });

  test('a Tuesday marked as a day off shows everywhere at once and after a restart', async () => {
    await openViews();
    await expectSeen(plain, 'before marking');
    await click('[data-holiday-mode="rest"]');
    await click(`#settingsHolidayGrid [data-ymd="${TUESDAY}"]`);
    // The workday count is the one figure computed before the change, so it is counted again.
    await open('date-calc');
    await click('#dateDiffCalc');
    await expectSeen(marked, 'after marking');

    await restart();
    await openViews();
    await expectSeen(marked, 'after a restart');
  });

  test('Restore default undoes the mark everywhere, for good', async () => {
    await click('#settingsHolidayReset');
    const toasts = () => app.session.execute(`return [...document.querySelectorAll('#toastStack .toast')].map((toast) => toast.textContent)`);
    await waitUntil(async () => (await toasts()).length > 0, { timeoutMs: 5_000, what: 'a toast' });
    assert.deepEqual(await toasts(), ['已恢复为内置默认']);
    assert.equal(await app.session.execute(`return document.getElementById('settingsHolidayReset').disabled`), true);
    await open('date-calc');
    await click('#dateDiffCalc');
    await expectSeen(plain, 'after Restore default');

    await restart();
    await openViews();
    await expectSeen(plain, 'after restoring and a restart');
  });
});
