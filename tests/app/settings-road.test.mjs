// The user's own holiday marks in the real app: marking an ordinary Tuesday as a day off
// in the settings shows at once in the calendar and in the date calculations, survives a
// restart on the same data folder, and Clear my marks takes all of it back.
// TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { useDesktopApp } from './desktop.mjs';

// Tuesday 16 June 2026 has no statutory record; 19 June is 端午节.
const TUESDAY = '2026-06-16';

describe('holiday marks in the app window', { timeout: 600_000 }, () => {
  const app = useDesktopApp();
  const { click, open, type } = app;

  // Pages with the arrows from whatever month the app opened on; the steps come from the title shown.
  async function pageTo(prefix, title) {
    const [year, month] = title.match(/\d+/g).map(Number);
    await app.waitUntil(async () => {
      const shown = await app.execute(`return document.getElementById(arguments[0]).textContent`, `${prefix}Title`);
      if (shown === title) return true;
      const [shownYear, shownMonth] = (shown.match(/\d+/g) ?? ['0', '0']).map(Number);
      await click(shownYear * 12 + shownMonth < year * 12 + month ? `#${prefix}Next` : `#${prefix}Prev`);
      return false;
    }, { timeoutMs: 30_000, intervalMs: 50, what: `${prefix} to show ${title}` });
  }

  const seen = () => app.execute(`
    const cell = (grid) => {
      const day = document.querySelector('#' + grid + ' [data-ymd="${TUESDAY}"]');
      // Without today's mark, which belongs to whatever day the suite says it is.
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

  const expectSeen = (expected, what) => app.expectEventually(seen, expected, what);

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

  const plain = {
    settings: 'tf-cal-cell|16 初二', status: '内置默认', calendar: 'tf-cal-cell|16 初二',
    label: '法定节假日', workdays: '3 天',
  };
  const marked = {
    settings: 'tf-cal-cell is-holiday is-user-rest|16 初二 休', status: '含 1 个自定义标记',
    calendar: 'tf-cal-cell is-holiday|16 初二 休', label: '节假日：已自定义', workdays: '2 天',
  };

  test('a Tuesday marked as a day off shows everywhere at once and after a restart', async () => {
    await openViews();
    await expectSeen(plain, 'before marking');
    await click('[data-holiday-mode="rest"]');
    await click(`#settingsHolidayGrid [data-ymd="${TUESDAY}"]`);
    // The workday count is the one figure computed before the change, so it is counted again.
    await open('date-calc');
    await click('#dateDiffCalc');
    await expectSeen(marked, 'after marking');

    await app.restart();
    await openViews();
    await expectSeen(marked, 'after a restart');
  });

  test('Clear my marks, once confirmed, undoes the mark everywhere, for good', async () => {
    await click('#settingsHolidayClearMarks');
    await click('#settingsHolidayConfirmYes');
    const toasts = () => app.execute(`return [...document.querySelectorAll('#toastStack .toast')].map((toast) => toast.textContent)`);
    await app.waitUntil(async () => (await toasts()).length > 0, { timeoutMs: 5_000, what: 'a toast' });
    assert.deepEqual(await toasts(), ['已清除 1 个自定义标记']);
    assert.equal(await app.execute(`return document.getElementById('settingsHolidayClearMarks').disabled`), true);
    await open('date-calc');
    await click('#dateDiffCalc');
    await expectSeen(plain, 'after clearing the marks');

    await app.restart();
    await openViews();
    await expectSeen(plain, 'after restoring and a restart');
  });
});
