// Bringing in the next year's holidays in the real app: the 2027 notice pasted into the
// settings' import card, previewed and applied, shows at once in the calendar's badges,
// the date calculator's workday counts and the holiday reminders, survives a restart on
// the same data folder, and removing the imported arrangement takes it out again.
// TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { before, describe, test } from 'node:test';

import { useDesktopApp } from './desktop.mjs';
const noticePath = fileURLToPath(new URL('../../calendar/holidays/test/fixtures/notice-2027.txt', import.meta.url));

// Today, for the reminders: mid-December 2026, past the end of the built-in table.
const TODAY = '2026-12-15';

describe('importing a holiday notice in the app window', { timeout: 600_000 }, () => {
  const app = useDesktopApp({ today: TODAY });
  const { click, open, type, xdotool } = app;

  // The views this road reads, with the workdays of February 2027 counted.
  async function prepareViews() {
    await open('calendar');
    await open('date-calc');
    await type('#dateDiffStart', '2027-02-01');
    await type('#dateDiffEnd', '2027-02-28');
    await click('#dateDiffCalc');
    await open('settings');
  }

  const seen = () => app.execute(`
    const badge = (ymd) => {
      const day = document.querySelector('#calendarGrid [data-ymd="' + ymd + '"]');
      return day ? [...day.classList].filter((name) => name !== 'is-today' && name !== 'is-selected').join(' ')
        + '|' + (day.querySelector('.tf-cal-badge')?.textContent ?? '') : null;
    };
    return {
      source: document.getElementById('settingsHolidaySource').textContent,
      reminders: [...document.querySelectorAll('#calendarReminderList .cal-reminder-item')]
        .map((item) => item.dataset.ymd + ' ' + item.querySelector('.cal-reminder-name').textContent),
      calendarTitle: document.getElementById('calendarTitle').textContent,
      springFestival: badge('2027-02-06'),
      workedSunday: badge('2027-01-31'),
      workdays: document.querySelector('#dateDiffResultRows .meta-row:last-child .meta-value')?.textContent ?? null,
      coverage: document.getElementById('dateDiffCoverage').hidden ? null : document.getElementById('dateDiffCoverage').textContent,
    };`);

  const expectSeen = (expected, what) => app.expectEventually(seen, expected, what);

  async function showFebruary2027() {
    await open('calendar');
    await click('#calendarReminderList .cal-reminder-item[data-ymd="2027-02-05"]');
  }

  async function recalculate() {
    await open('date-calc');
    await click('#dateDiffCalc');
  }

  before(prepareViews);

  test('before the import 2027 is plain weekends and nothing is coming', async () => {
    await expectSeen({
      source: '内置（2001–2026）', reminders: [], calendarTitle: '2026年12月', springFestival: null, workedSunday: null,
      workdays: '19 天', coverage: '节假日数据未覆盖 2027 年，按普通周末计算',
    }, 'the built-in table only');
  });

  test('the pasted notice, previewed and applied, shows in the calendar, the workdays and the reminders', async () => {
    app.desktop.start('xclip', ['-selection', 'clipboard', noticePath]);
    await click('#settingsImportText');
    await xdotool('windowactivate', '--sync', app.windowId).catch(() => {});
    await app.waitUntil(async () => {
      await xdotool('key', '--clearmodifiers', 'ctrl+v');
      return app.execute(`return document.getElementById('settingsImportText').value.includes('七、国庆节')`);
    }, { timeoutMs: 15_000, intervalMs: 1_000, what: 'the notice to be pasted' });
    await click('#settingsImportPreview');
    assert.equal(await app.execute(`return document.getElementById('settingsImportSummary').textContent`),
      '2027 年：共 35 天');
    await click('#settingsImportApply');
    await expectSeen({
      source: '内置（2001–2026）· 导入（2027）',
      reminders: ['2027-01-01 元旦', '2027-02-05 春节', '2027-04-03 清明节', '2027-05-01 劳动节', '2027-06-09 端午节'],
      calendarTitle: '2026年12月', springFestival: null, workedSunday: null,
      workdays: '19 天', coverage: '节假日数据未覆盖 2027 年，按普通周末计算',
    }, 'the import in force, drawn results not recomputed');

    await showFebruary2027();
    await recalculate();
    const imported = {
      source: '内置（2001–2026）· 导入（2027）',
      reminders: ['2027-01-01 元旦', '2027-02-05 春节', '2027-04-03 清明节', '2027-05-01 劳动节', '2027-06-09 端午节'],
      calendarTitle: '2027年2月', springFestival: 'tf-cal-cell is-holiday|休', workedSunday: 'tf-cal-cell is-other-month is-adjust-work|班',
      workdays: '14 天', coverage: null,
    };
    await expectSeen(imported, 'the import across the views');
  });

  test('the import survives a restart', async () => {
    await app.restart();
    await prepareViews();
    await showFebruary2027();
    await recalculate();
    await expectSeen({
      source: '内置（2001–2026）· 导入（2027）',
      reminders: ['2027-01-01 元旦', '2027-02-05 春节', '2027-04-03 清明节', '2027-05-01 劳动节', '2027-06-09 端午节'],
      calendarTitle: '2027年2月', springFestival: 'tf-cal-cell is-holiday|休', workedSunday: 'tf-cal-cell is-other-month is-adjust-work|班',
      workdays: '14 天', coverage: null,
    }, 'the import after a restart');
  });

  test('removing the imported arrangement takes it out at once and for good', async () => {
    await open('settings');
    await click('#settingsHolidayRemoveImport');
    await click('#settingsHolidayConfirmYes');
    await recalculate();
    const restored = {
      source: '内置（2001–2026）', reminders: [], calendarTitle: '2027年2月', springFestival: 'tf-cal-cell is-weekend|',
      workedSunday: 'tf-cal-cell is-other-month is-weekend|', workdays: '19 天', coverage: '节假日数据未覆盖 2027 年，按普通周末计算',
    };
    await expectSeen(restored, 'the built-in table back');
    await app.restart();
    await prepareViews();
    await expectSeen({ ...restored, calendarTitle: '2026年12月', springFestival: null, workedSunday: null },
      'the built-in table after a restart');
  });
});
