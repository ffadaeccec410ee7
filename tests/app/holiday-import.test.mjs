// Bringing in the next year's holidays in the real app: the 2027 notice pasted into the
// settings' import card, previewed and applied, shows at once in the calendar's badges,
// the date calculator's workday counts and the holiday reminders, survives a restart on
// the same data folder, and Restore default takes it out again.
// TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { closeApp, expectEventually, openApp, startDesktop, startDriver, waitUntil } from './desktop.mjs';

const testBinary = process.env.TALLYFOLD_APP_TEST_BINARY;
const noticePath = fileURLToPath(new URL('../../calendar/holidays/test/fixtures/notice-2027.txt', import.meta.url));

// Today, for the reminders: mid-December 2026, past the end of the built-in table.
const TODAY = [2026, 11, 15, 10];

describe('importing a holiday notice in the app window', { timeout: 600_000 }, () => {
  let desktop;
  let driverUrl;
  let app;

  const xdotool = (...args) => desktop.x('xdotool', ...args.map(String));
  const click = async (selector) => (await app.session.element(selector)).click();

  async function type(selector, text) {
    const field = await app.session.element(selector);
    await field.clear();
    await field.sendKeys(text);
  }

  async function open(view) {
    await click(`.sidebar [data-view="${view}"]`);
    await app.session.executeAsync(`await (await import('/assets/shell/views.js')).ensureToolLoaded(arguments[0]);`, view);
  }

  // The page's clock stands still on TODAY before any view asks it.
  async function start() {
    app = await openApp(desktop, driverUrl, testBinary);
    await app.session.execute(`
      const RealDate = Date;
      const fixed = new RealDate(...arguments[0]).getTime();
      window.Date = class extends RealDate {
        constructor(...args) { super(...(args.length ? args : [fixed])); }
        static now() { return fixed; }
      };`, TODAY);
    await open('calendar');
    await open('date-calc');
    await type('#dateDiffStart', '2027-02-01');
    await type('#dateDiffEnd', '2027-02-28');
    await click('#dateDiffCalc');
    await open('settings');
  }

  const seen = () => app.session.execute(`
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

  const expectSeen = (expected, what) => expectEventually(seen, expected, what);

  async function showFebruary2027() {
    await open('calendar');
    await click('#calendarReminderList .cal-reminder-item[data-ymd="2027-02-05"]');
  }

  async function recalculate() {
    await open('date-calc');
    await click('#dateDiffCalc');
  }

  before(async () => {
    assert.ok(testBinary, 'TALLYFOLD_APP_TEST_BINARY must name the tallyfold-test executable');
    desktop = await startDesktop();
    driverUrl = await startDriver(desktop);
    await start();
  }, { timeout: 180_000 });

  after(async () => {
    if (app) await closeApp(desktop, app).catch(() => {});
    await desktop?.stop();
  }, { timeout: 60_000 });

  test('before the import 2027 is plain weekends and nothing is coming', async () => {
    await expectSeen({
      source: '内置（2001–2026）', reminders: [], calendarTitle: '2026年12月', springFestival: null, workedSunday: null,
      workdays: '19 天', coverage: '节假日数据未覆盖 2027 年，按普通周末计算',
    }, 'the built-in table only');
  });

  test('the pasted notice, previewed and applied, shows in the calendar, the workdays and the reminders', async () => {
    desktop.start('xclip', ['-selection', 'clipboard', noticePath]);
    await click('#settingsImportText');
    await xdotool('windowactivate', '--sync', app.windowId).catch(() => {});
    await waitUntil(async () => {
      await xdotool('key', '--clearmodifiers', 'ctrl+v');
      return app.session.execute(`return document.getElementById('settingsImportText').value.includes('七、国庆节')`);
    }, { timeoutMs: 15_000, intervalMs: 1_000, what: 'the notice to be pasted' });
    await click('#settingsImportPreview');
    assert.equal(await app.session.execute(`return document.getElementById('settingsImportSummary').textContent`),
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
    await closeApp(desktop, app);
    app = null;
    await start();
    await showFebruary2027();
    await recalculate();
    await expectSeen({
      source: '内置（2001–2026）· 导入（2027）',
      reminders: ['2027-01-01 元旦', '2027-02-05 春节', '2027-04-03 清明节', '2027-05-01 劳动节', '2027-06-09 端午节'],
      calendarTitle: '2027年2月', springFestival: 'tf-cal-cell is-holiday|休', workedSunday: 'tf-cal-cell is-other-month is-adjust-work|班',
      workdays: '14 天', coverage: null,
    }, 'the import after a restart');
  });

  test('Restore default takes the import out at once and for good', async () => {
    await open('settings');
    await click('#settingsHolidayReset');
    await recalculate();
    const restored = {
      source: '内置（2001–2026）', reminders: [], calendarTitle: '2027年2月', springFestival: 'tf-cal-cell is-weekend|',
      workedSunday: 'tf-cal-cell is-other-month is-weekend|', workdays: '19 天', coverage: '节假日数据未覆盖 2027 年，按普通周末计算',
    };
    await expectSeen(restored, 'the built-in table back');
    await closeApp(desktop, app);
    app = null;
    await start();
    await expectSeen({ ...restored, calendarTitle: '2026年12月', springFestival: null, workedSunday: null },
      'the built-in table after a restart');
  });
});
