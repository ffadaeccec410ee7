// The English interface in the real app, on the eve of National Day 2026: the coming
// holidays, the calendar's details of a holiday and a tool's error all read in English,
// with the Chinese names only beside their English ones. With TALLYFOLD_APP_SCREENSHOTS
// set to a folder, the window's views are saved there as PNG files to look at.
// TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';

import { useDesktopApp } from './desktop.mjs';

describe('the English interface in the app window', { timeout: 300_000 }, () => {
  const app = useDesktopApp({ today: '2026-09-30' });

  // The desktop as the user sees it, window frame included.
  async function keepScreenshot(name) {
    const folder = process.env.TALLYFOLD_APP_SCREENSHOTS;
    if (folder) await app.x('import', '-window', 'root', path.join(path.resolve(folder), `${name}.png`));
  }

  const calendar = () => app.execute(`
    // A reminder's parts joined by "|"; a line without parts as its text.
    const parts = (item) => (item.children.length ? [...item.children].map((part) => part.textContent).join('|') : item.textContent);
    return {
      title: document.getElementById('calendarTitle').textContent,
      reminders: [...document.querySelectorAll('#calendarReminderList > *')].map(parts),
      details: [...document.querySelectorAll('#calendarDetailBody .meta-row')].map(parts),
    };`);

  test('the coming holidays and a holiday\'s details read in English', async () => {
    await app.click('#localeSelect option[value="en"]');
    await app.waitUntil(async () => (await app.execute(`return document.documentElement.lang`)) === 'en',
      { timeoutMs: 5_000, what: 'the switch to English' });
    await app.open('calendar');
    await app.expectEventually(async () => (await calendar()).reminders, [
      'National Day 国庆节|Tomorrow|Thu 1 Oct 2026|7 days off',
      'No official holiday arrangement for 2027 yet — import it in Settings',
    ], 'the reminders');
    await app.click('.cal-reminder-item[data-ymd="2026-10-01"]');
    await app.expectEventually(calendar, {
      title: 'October 2026',
      reminders: (await calendar()).reminders,
      details: [
        'Solar|Thu 1 Oct 2026', 'Lunar|Month 8, day 21 · 农历丙午年八月廿一', 'Weekday|Thursday',
        'Public holiday|National Day 国庆节 · Off', 'Festival|National Day 国庆节',
      ],
    }, 'the details of 1 October');
    await keepScreenshot('english-calendar');
  });

  test('a tool\'s error reads in English', async () => {
    await app.open('rmb');
    await app.type('#rmbInput', '12a');
    await app.click('#rmbCalc');
    await app.expectEventually(() => app.execute(`
      const error = document.getElementById('rmbError');
      return error.hidden ? null : error.textContent;`), 'Enter a valid amount', 'the error line');
    await keepScreenshot('english-rmb-error');
  });
});
