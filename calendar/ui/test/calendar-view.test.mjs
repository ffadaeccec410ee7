// The calendar view in Chromium with a fixed "today": the month grid's cells and
// classes, selection and details, month navigation to the ends of the range, the
// holiday reminders, and redrawing after a holiday change and a language switch.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const notice2027 = readFile(new URL('../../holidays/test/fixtures/notice-2027.txt', import.meta.url), 'utf8');

const openCalendar = (t, today = '2026-06-12T10:00:00') => app.open(t, { view: 'calendar', today });

const title = (page) => page.textContent('#calendarTitle');

// Every grid place as "ymd|classes|day lunar badge"; empty places have no ymd.
const cells = (page) => page.$$eval('#calendarGrid > *', (drawn) => drawn.map((cell) => [
  cell.dataset.ymd ?? '',
  cell.className,
  [...cell.children].map((part) => part.textContent).join(' '),
].join('|')));

const cell = async (page, ymd) => (await cells(page)).find((entry) => entry.startsWith(`${ymd}|`));

// The detail rows as [label, value], the emphasised value marked with a leading "*".
const detail = (page) => page.$$eval('#calendarDetailBody dl.meta-table .meta-row', (rows) => rows.map((row) => {
  const value = row.querySelector('dd');
  return [row.querySelector('dt').textContent, (value.classList.contains('tf-highlight') ? '*' : '') + value.textContent];
}));

const reminders = (page) => page.$$eval('#calendarReminderList > *', (items) => items.map((item) => (
  item.tagName === 'P' ? `hint:${item.textContent}` : `${item.dataset.ymd}|${[...item.children].map((part) => part.textContent).join('|')}`
)));

const inHolidays = (page, body) => page.evaluate(`(async () => {
  const holidays = await import('/assets/calendar/holidays/holidays.js');
  return (${body})(holidays);
})()`);

// Puts 2027 in force as the settings' import does; "holidaychange" redraws the calendar.
async function importNotice2027(page) {
  const applied = await inHolidays(page, `(holidays) => holidays.applyHolidayNotice(${JSON.stringify(await notice2027)}, '')`);
  assert.deepEqual(applied, { ok: true, year: 2027 });
}

async function clickTimes(page, id, times) {
  for (let step = 0; step < times; step += 1) await page.click(`#${id}`);
}

test('the view opens on today\'s month with today marked, selected and detailed', async (t) => {
  const page = await openCalendar(t);
  assert.equal(await title(page), '2026年6月');
  assert.equal(await page.textContent('#calendarWeekdays'), '日一二三四五六');
  const drawn = await cells(page);
  assert.equal(drawn.length, 35);
  assert.equal(drawn[0], '2026-05-31|tf-cal-cell is-other-month is-weekend|31 十五');
  assert.equal(await cell(page, '2026-06-12'), '2026-06-12|tf-cal-cell is-today is-selected|12 廿七');
  assert.equal(await cell(page, '2026-06-19'), '2026-06-19|tf-cal-cell is-holiday|19 初五 休');
  assert.equal(await cell(page, '2026-06-15'), '2026-06-15|tf-cal-cell|15 初一');
  assert.deepEqual(await detail(page), [['公历', '*2026年6月12日'], ['农历', '农历丙午年四月廿七'], ['星期', '五']]);
  assert.deepEqual(page.errors, []);
});

test('February 2026: 春节 rest days, its adjusted workdays, 立春 and 雨水', async (t) => {
  const page = await openCalendar(t, '2026-02-10T09:00:00');
  assert.equal(await title(page), '2026年2月');
  const drawn = await cells(page);
  assert.equal(drawn.length, 28);
  for (const expected of [
    '2026-02-14|tf-cal-cell is-adjust-work|14 廿七 班',
    '2026-02-15|tf-cal-cell is-holiday|15 廿八 休',
    '2026-02-17|tf-cal-cell is-holiday|17 初一 休',
    '2026-02-23|tf-cal-cell is-holiday|23 初七 休',
    '2026-02-24|tf-cal-cell|24 初八',
    '2026-02-28|tf-cal-cell is-adjust-work|28 十二 班',
    '2026-02-10|tf-cal-cell is-today is-selected|10 廿三',
  ]) assert.ok(drawn.includes(expected), expected);

  const cases = [
    ['2026-02-04', [['公历', '*2026年2月4日'], ['农历', '农历乙巳年十二月十七'], ['星期', '三'], ['节气', '立春']]],
    ['2026-02-18', [['公历', '*2026年2月18日'], ['农历', '农历丙午年正月初二'], ['星期', '三'], ['法定假日', '春节 · 休'], ['节气', '雨水']]],
    ['2026-02-14', [['公历', '*2026年2月14日'], ['农历', '农历乙巳年十二月廿七'], ['星期', '六'], ['法定假日', '春节 · 班']]],
  ];
  for (const [ymd, rows] of cases) {
    await page.click(`[data-ymd="${ymd}"]`);
    assert.deepEqual(await detail(page), rows, ymd);
    assert.match(await cell(page, ymd), /is-selected/);
    assert.equal((await cells(page)).filter((entry) => entry.includes('is-selected')).length, 1);
  }
});

test('a day of the neighbouring month opens its details without changing the month', async (t) => {
  const page = await openCalendar(t);
  await page.click('[data-ymd="2026-05-31"]');
  assert.equal(await title(page), '2026年6月');
  assert.equal(await cell(page, '2026-05-31'), '2026-05-31|tf-cal-cell is-other-month is-selected is-weekend|31 十五');
  assert.deepEqual((await detail(page))[0], ['公历', '*2026年5月31日']);
});

test('2013: the worked Sunday after 清明 and the worked Saturday after 国庆节 are badged 班', async (t) => {
  for (const [today, rest, work] of [
    ['2013-04-10T09:00:00', ['2013-04-04', '2013-04-05', '2013-04-06'], '2013-04-07'],
    ['2013-10-10T09:00:00', ['2013-10-05', '2013-10-06', '2013-10-07'], '2013-10-12'],
  ]) {
    const page = await openCalendar(t, today);
    for (const ymd of rest) assert.match(await cell(page, ymd), /\|tf-cal-cell is-holiday( is-weekend)?\|\d+ \S+ 休$/, ymd);
    assert.match(await cell(page, work), /\|tf-cal-cell is-adjust-work\|\d+ \S+ 班$/, work);
    await page.click(`#calendarGrid [data-ymd="${work}"]`);
    assert.deepEqual((await detail(page)).at(-1), ['法定假日', work.endsWith('04-07') ? '清明节 · 班' : '国庆节 · 班']);
  }
});

test('months move across year ends, keep the selection and Today comes back', async (t) => {
  const page = await openCalendar(t, '2026-01-20T09:00:00');
  await page.click('#calendarPrev');
  assert.equal(await title(page), '2025年12月');
  assert.deepEqual((await detail(page))[0], ['公历', '*2026年1月20日']);
  await clickTimes(page, 'calendarNext', 12);
  assert.equal(await title(page), '2026年12月');
  await page.click('#calendarNext');
  assert.equal(await title(page), '2027年1月');
  await page.click('#calendarToday');
  assert.equal(await title(page), '2026年1月');
  assert.equal(await cell(page, '2026-01-04'), '2026-01-04|tf-cal-cell is-adjust-work|4 十六 班');
  assert.equal((await cells(page)).length, 35);
});

test('the months at the ends of the range draw the missing days empty and stop there', async (t) => {
  const ends = [
    { today: '0001-01-10T09:00:00', title: '1年1月', solarLabel: '*1年1月10日', stop: 'calendarPrev', other: 'calendarNext', emptyAt: 'start' },
    { today: '9999-12-10T09:00:00', title: '9999年12月', solarLabel: '*9999年12月10日', stop: 'calendarNext', other: 'calendarPrev', emptyAt: 'end' },
  ];
  for (const end of ends) {
    const page = await openCalendar(t, end.today);
    assert.equal(await title(page), end.title);
    assert.deepEqual((await detail(page))[0], ['公历', end.solarLabel]);
    const drawn = await cells(page);
    const empty = drawn.filter((entry) => entry === '|tf-cal-cell is-empty|');
    assert.ok(empty.length > 0, end.title);
    const emptyPlaces = end.emptyAt === 'start' ? drawn.slice(0, empty.length) : drawn.slice(-empty.length);
    assert.deepEqual(emptyPlaces, empty);
    assert.equal(await page.$$eval('#calendarGrid .is-empty', (places) => places.every((place) => place.tagName === 'SPAN')), true);
    assert.equal(await page.$eval(`#${end.stop}`, (button) => button.disabled), true);
    assert.equal(await page.$eval(`#${end.other}`, (button) => button.disabled), false);
    await page.click(`#${end.other}`);
    assert.notEqual(await title(page), end.title);
    await page.click(`#${end.stop}`);
    assert.equal(await title(page), end.title);
    assert.deepEqual(page.errors, []);
  }
});

const MISSING_2027 = 'hint:2027 年放假安排尚未收录，可在设置中导入';

test('reminders count calendar days from today, say why the list runs short, and open a holiday', async (t) => {
  const page = await openCalendar(t);
  assert.deepEqual(await reminders(page), [
    '2026-06-19|端午节|7天后|2026年6月19日 星期五|休3天',
    '2026-09-25|中秋节|105天后|2026年9月25日 星期五|休3天',
    '2026-10-01|国庆节|111天后|2026年10月1日 星期四|休7天',
    MISSING_2027,
  ]);
  await page.click('.cal-reminder-item[data-ymd="2026-10-01"]');
  assert.equal(await title(page), '2026年10月');
  assert.equal(await cell(page, '2026-10-01'), '2026-10-01|tf-cal-cell is-selected is-holiday|1 廿一 休');
  assert.deepEqual((await detail(page)).slice(3), [['法定假日', '国庆节 · 休'], ['节日', '国庆节']]);
});

test('tomorrow reads as tomorrow, New Year seen on 15 December is 17 days away', async (t) => {
  const during = await openCalendar(t, '2026-10-03T09:00:00');
  assert.equal((await reminders(during))[0], '2026-10-04|国庆节|明天|2026年10月4日 星期日|休4天');
  const page = await openCalendar(t, '2026-12-15T09:00:00');
  await importNotice2027(page);
  assert.deepEqual((await reminders(page)).slice(0, 2), [
    '2027-01-01|元旦|17天后|2027年1月1日 星期五|休3天', '2027-02-05|春节|52天后|2027年2月5日 星期五|休9天',
  ]);
});

test('no holiday left: missing data says which year, a covered year says there is none', async (t) => {
  const after = await openCalendar(t, '2026-10-07T09:00:00');
  assert.deepEqual(await reminders(after), [MISSING_2027]);
  // 2026 and 2027 both have records, and no rest day follows 1 June 2026.
  const covered = await app.open(t, {
    view: 'calendar', today: '2026-06-01T09:00:00', storage: { 'tallyfold-holiday-data': '2026010110+00' + '2027010200-01' },
  });
  assert.deepEqual(await reminders(covered), ['hint:暂无即将到来的法定假期']);
});

test('a month of a year no table covers says so under its title, in both languages', async (t) => {
  const page = await openCalendar(t, '2026-12-15T09:00:00');
  const coverage = () => page.$eval('#calendarCoverage', (line) => (line.hidden ? null : line.textContent));
  assert.equal(await coverage(), null);
  await page.click('#calendarNext');
  assert.equal(await title(page), '2027年1月');
  assert.equal(await coverage(), '2027 年放假安排尚未收录，可在设置中导入');
  await page.selectOption('#localeSelect', 'en');
  assert.equal(await coverage(), 'No official holiday arrangement for 2027 yet — import it in Settings');
  await importNotice2027(page);
  assert.equal(await coverage(), null);
  // Before the statutory table began there is no arrangement to import.
  const before = await openCalendar(t, '2000-06-12T09:00:00');
  assert.equal(await before.$eval('#calendarCoverage', (line) => line.hidden), true);
});

test('an override redraws the grid, the details and the date calculation label', async (t) => {
  const page = await openCalendar(t);
  await page.click('[data-ymd="2026-06-16"]');
  await inHolidays(page, (holidays) => holidays.setOverride('2026-06-16', 'rest'));
  assert.equal(await cell(page, '2026-06-16'), '2026-06-16|tf-cal-cell is-selected is-holiday|16 初二 休');
  assert.deepEqual((await detail(page))[3], ['法定假日', '自定义放假 · 休']);
  assert.equal(await page.textContent('#dateHolidayVersion'), '节假日：已自定义');
  await inHolidays(page, (holidays) => holidays.setOverride('2026-06-13', 'work'));
  assert.equal(await cell(page, '2026-06-13'), '2026-06-13|tf-cal-cell is-adjust-work|13 廿八 班');
  await inHolidays(page, (holidays) => holidays.resetOverrides());
  assert.equal(await cell(page, '2026-06-16'), '2026-06-16|tf-cal-cell is-selected|16 初二');
  assert.equal(await page.textContent('#dateHolidayVersion'), '法定节假日');
});

test('switching to English redraws the title, weekdays, badges, details and reminders in English', async (t) => {
  const page = await openCalendar(t, '2026-01-04T09:00:00');
  await page.selectOption('#localeSelect', 'en');
  assert.equal(await title(page), 'January 2026');
  assert.equal(await page.$$eval('#calendarWeekdays span', (labels) => labels.map((label) => label.textContent).join(' ')),
    'Sun Mon Tue Wed Thu Fri Sat');
  assert.equal(await cell(page, '2026-01-04'), '2026-01-04|tf-cal-cell is-today is-selected is-adjust-work|4 16 Work');
  // The first of a lunar month names the month.
  assert.equal(await cell(page, '2026-01-19'), '2026-01-19|tf-cal-cell|19 Mo 12');
  assert.deepEqual(await detail(page), [
    ['Solar', '*Sun 4 Jan 2026'],
    ['Lunar', 'Month 11, day 16 · 农历乙巳年十一月十六'],
    ['Weekday', 'Sunday'],
    ['Public holiday', 'New Year\'s Day 元旦 · Work'],
  ]);
  assert.deepEqual((await reminders(page))[0], '2026-02-15|Spring Festival 春节|In 42 days|Sun 15 Feb 2026|9 days off');
  await page.click('#calendarGrid [data-ymd="2026-01-20"]');
  assert.deepEqual((await detail(page)).slice(3), [['Solar term', 'Major Cold 大寒']]);
  const englishTitles = await page.evaluate(async () => {
    const { formatMonthTitle } = await import('/assets/calendar/ui/month-grid.js');
    return [[1, 1], [99, 2], [1582, 10], [9999, 12], [0, 1], [2026, 13]].map(([year, month]) => formatMonthTitle(year, month));
  });
  assert.deepEqual(englishTitles, ['January 1', 'February 99', 'October 1582', 'December 9999', '', '']);
});

test('English names holidays, festivals and terms beside their Chinese names, and counts one day in the singular', async (t) => {
  const page = await openCalendar(t, '2026-09-30T09:00:00');
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await reminders(page), [
    '2026-10-01|National Day 国庆节|Tomorrow|Thu 1 Oct 2026|7 days off',
    'hint:No official holiday arrangement for 2027 yet — import it in Settings',
  ]);
  await page.click('.cal-reminder-item[data-ymd="2026-10-01"]');
  assert.deepEqual((await detail(page)).slice(3), [['Public holiday', 'National Day 国庆节 · Off'], ['Festival', 'National Day 国庆节']]);
  const inEnglish = await page.evaluate(async () => {
    const { dayName } = await import('/assets/calendar/ui/day-text.js');
    return ['元旦', '抗战胜利日', '教师节', '立春', '惊蛰', '冬至', '无名'].map((name) => dayName(name));
  });
  assert.deepEqual(inEnglish, ['New Year\'s Day 元旦', 'Victory Day 抗战胜利日', 'Teachers\' Day 教师节', 'Start of Spring 立春',
    'Awakening of Insects 惊蛰', 'Winter Solstice 冬至', '无名']);
  const during = await openCalendar(t, '2026-10-06T09:00:00');
  await during.selectOption('#localeSelect', 'en');
  assert.equal((await reminders(during))[0], '2026-10-07|National Day 国庆节|Tomorrow|Wed 7 Oct 2026|1 day off');
});

test('every holiday, festival and solar-term name the engine gives has its English name', async (t) => {
  const page = await openCalendar(t);
  await page.selectOption('#localeSelect', 'en');
  const untranslated = await page.evaluate(async () => {
    const { engine } = await import('/assets/shell/engine.js');
    const { getHolidayInfo } = await import('/assets/calendar/holidays/holidays.js');
    const { dayName } = await import('/assets/calendar/ui/day-text.js');
    const names = new Set();
    for (let year = 2001; year <= 2026; year += 1) {
      for (let month = 1; month <= 12; month += 1) {
        for (let day = 1; day <= 31; day += 1) {
          const info = engine.solarDayInfo(year, month, day);
          if (!info) continue;
          for (const name of [info.term, info.festival, getHolidayInfo(year, month, day)?.name]) if (name) names.add(name);
        }
      }
    }
    return { count: names.size, missing: [...names].filter((name) => dayName(name) === name) };
  });
  // 24 terms, 10 festivals and 9 holiday names, 3 of them shared with festivals.
  assert.deepEqual(untranslated, { count: 40, missing: [] });
});

// Before October 1582 the grid follows the Julian calendar, whose February 1500 has a
// 29th that the Gregorian one lacks, and October 1582 goes from the 4th to the 15th:
// a count of days from the first cell would give the later cells other days' dates and
// marks (the 29th would carry 1 March's).
test('every grid cell carries the holiday data and the date of the day it shows', async (t) => {
  const range = (first, last) => Array.from({ length: last - first + 1 }, (unused, index) => first + index);
  const cases = [
    { today: '1582-10-20', marked: ['1582-10-15'], shown: ['1582-10-15'], chosen: '1582-10-04', solar: '*1582年10月4日',
      days: [...range(1, 4), ...range(15, 31)] },
    { today: '1500-02-10', marked: ['1500-02-28', '1500-03-01'], shown: ['1500-02-28'], chosen: '1500-02-29', solar: '*1500年2月29日',
      days: range(1, 29) },
    { today: '1600-02-10', marked: ['1600-02-29'], shown: ['1600-02-29'], chosen: '1600-02-29', solar: '*1600年2月29日',
      days: range(1, 29) },
  ];
  for (const { today, marked, shown, chosen, solar, days } of cases) {
    const page = await app.open(t, {
      view: 'calendar', today: `${today}T10:00:00`, storage: { 'tallyfold-holiday-overrides': JSON.stringify({ rest: marked, work: [] }) },
    });
    const drawn = (await cells(page)).map((entry) => entry.split('|')).filter(([ymd]) => ymd !== '');
    // Each cell's date key names the day number it shows.
    assert.deepEqual(drawn.filter(([ymd, , text]) => Number(ymd.slice(-2)) !== Number(text.split(' ')[0])), [], today);
    assert.deepEqual(drawn.filter(([, classes]) => !classes.includes('is-other-month')).map(([ymd]) => Number(ymd.slice(-2))), days, today);
    assert.deepEqual(drawn.filter(([, classes]) => classes.includes('is-holiday')).map(([ymd, , text]) => `${ymd} ${text.split(' ').at(-1)}`),
      shown.map((ymd) => `${ymd} 休`), today);
    await page.click(`#calendarGrid [data-ymd="${chosen}"]`);
    assert.deepEqual(await page.$$eval('#calendarGrid .is-selected', (selected) => selected.map((cell) => cell.dataset.ymd)), [chosen], today);
    assert.deepEqual((await detail(page))[0], ['公历', solar], today);
    assert.deepEqual(page.errors, []);
  }
});
