// The holiday settings view in Chromium with a fixed "today" (12 June 2026): the status
// card, the three marking modes on the month grid, reset, a save that fails, the warning
// about stored marks that could not be read, month moves and the language switch.
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { showView, useApp } from '../../../tests/page/harness.mjs';

const OVERRIDES = 'tallyfold-holiday-overrides';

const app = useApp();

async function openSettings(t, { today = '2026-06-12T10:00:00', storage = {} } = {}) {
  const page = await app.open(t, { storage, today });
  await page.evaluate(() => {
    window.holidayEvents = 0;
    document.addEventListener('holidaychange', () => { window.holidayEvents += 1; });
  });
  await showView(page, 'settings');
  return page;
}

// A grid place as "classes|day lunar badge".
const cell = (page, ymd, grid = 'settingsHolidayGrid') => page.$eval(`#${grid} [data-ymd="${ymd}"]`, (drawn) => (
  `${drawn.className}|${[...drawn.children].map((part) => part.textContent).join(' ')}`));

// What the summary card shows; a hidden element is null.
const status = (page) => page.evaluate(() => {
  const shown = (id) => (document.getElementById(id).hidden ? null : document.getElementById(id).textContent);
  return {
    source: document.getElementById('settingsHolidaySource').textContent,
    status: document.getElementById('settingsHolidayStatus').textContent,
    clearDisabled: document.getElementById('settingsHolidayClearMarks').disabled,
    removeImport: shown('settingsHolidayRemoveImport'),
    warning: shown('settingsHolidayStoredWarning'),
  };
});

// The confirmation as [question, confirm button], or null when closed.
const confirmation = (page) => page.evaluate(() => (document.getElementById('settingsHolidayConfirm').hidden ? null : [
  document.getElementById('settingsHolidayConfirmText').textContent,
  document.getElementById('settingsHolidayConfirmYes').textContent,
]));

const activeModes = (page) => page.$$eval('[data-holiday-mode].active', (buttons) => buttons.map((button) => button.dataset.holidayMode));

const toasts = (page) => page.$$eval('#toastStack .toast', (shown) => shown.map((toast) => `${toast.className.includes('toast-error') ? 'error' : 'info'}:${toast.textContent}`));

const inHolidays = (page, body) => page.evaluate(`(async () => {
  const holidays = await import('/assets/calendar/holidays/holidays.js');
  return (${body})(holidays);
})()`);

async function mark(page, mode, ymd) {
  await page.click(`[data-holiday-mode="${mode}"]`);
  await page.click(`#settingsHolidayGrid [data-ymd="${ymd}"]`);
}

const DEFAULT_STATUS = {
  source: '内置（2001–2026）', status: '内置默认', clearDisabled: true, removeImport: null, warning: null,
};
const customStatus = (marks) => ({ ...DEFAULT_STATUS, status: `含 ${marks} 个自定义标记`, clearDisabled: false });

const notice2027 = readFile(new URL('../../holidays/test/fixtures/notice-2027.txt', import.meta.url), 'utf8');

async function importNotice2027(page) {
  const applied = await inHolidays(page, `(holidays) => holidays.applyHolidayNotice(${JSON.stringify(await notice2027)}, '')`);
  assert.deepEqual(applied, { ok: true, year: 2027 });
}

test('the view opens on today\'s month in mode "rest" with the built-in status', async (t) => {
  const page = await openSettings(t);
  assert.equal(await page.textContent('#settingsHolidayTitle'), '2026年6月');
  assert.equal(await page.textContent('#settingsHolidayWeekdays'), '日一二三四五六');
  assert.equal(await page.$$eval('#settingsHolidayGrid [data-ymd]', (drawn) => drawn.length), 35);
  assert.equal(await cell(page, '2026-06-12'), 'tf-cal-cell is-today|12 廿七');
  assert.equal(await cell(page, '2026-06-19'), 'tf-cal-cell is-holiday|19 初五 休');
  assert.deepEqual(await status(page), DEFAULT_STATUS);
  assert.deepEqual(await activeModes(page), ['rest']);
  assert.equal(await page.$$eval('#settingsHolidayGrid .is-selected', (drawn) => drawn.length), 0);
  assert.deepEqual(page.errors, []);
});

test('clicks set, replace and clear marks by mode; each saved change redraws', async (t) => {
  const page = await openSettings(t);
  // [mode, day clicked, its cell afterwards, its override]
  const steps = [
    ['rest', '2026-06-16', 'tf-cal-cell is-holiday is-user-rest|16 初二 休', 'rest'],
    ['rest', '2026-06-16', 'tf-cal-cell|16 初二', null],
    ['rest', '2026-06-16', 'tf-cal-cell is-holiday is-user-rest|16 初二 休', 'rest'],
    ['work', '2026-06-16', 'tf-cal-cell is-adjust-work is-user-work|16 初二 班', 'work'],
    ['clear', '2026-06-16', 'tf-cal-cell|16 初二', null],
    ['clear', '2026-06-17', 'tf-cal-cell|17 初三', null],
    ['work', '2026-06-19', 'tf-cal-cell is-adjust-work is-user-work|19 初五 班', 'work'],
    ['work', '2026-05-31', 'tf-cal-cell is-other-month is-adjust-work is-user-work|31 十五 班', 'work'],
  ];
  for (const [index, [mode, ymd, drawn, override]] of steps.entries()) {
    await page.$eval('#settingsHolidayGrid [data-ymd]', (first) => { first.dataset.stale = '1'; });
    await mark(page, mode, ymd);
    assert.equal(await page.$$eval('#settingsHolidayGrid [data-stale]', (old) => old.length), 0, `step ${index} redrew`);
    assert.deepEqual(await activeModes(page), [mode]);
    assert.equal(await cell(page, ymd), drawn, `step ${index}`);
    assert.equal(await inHolidays(page, `(holidays) => holidays.getOverride('${ymd}')`), override, `step ${index}`);
    assert.equal(await page.evaluate(() => window.holidayEvents), index + 1, `step ${index}`);
  }
  assert.deepEqual(await inHolidays(page, (holidays) => ({
    statutoryRestWorks: holidays.isWorkday(new Date(2026, 5, 19)),
    stored: JSON.parse(localStorage.getItem('tallyfold-holiday-overrides')),
  })), { statutoryRestWorks: true, stored: { rest: [], work: ['2026-06-19', '2026-05-31'] } });
  assert.deepEqual(await status(page), customStatus(2));
  assert.deepEqual(page.errors, []);
});

test('a mark shows at once in the calendar and in the date calculations', async (t) => {
  const page = await openSettings(t);
  await showView(page, 'calendar');
  await showView(page, 'date-calc');
  await showView(page, 'settings');
  await mark(page, 'rest', '2026-06-16');
  assert.equal(await cell(page, '2026-06-16', 'calendarGrid'), 'tf-cal-cell is-holiday|16 初二 休');
  assert.equal(await page.textContent('#dateHolidayVersion'), '节假日：已自定义');
  await showView(page, 'date-calc');
  await page.fill('#dateDiffStart', '2026-06-15');
  await page.fill('#dateDiffEnd', '2026-06-19');
  await page.click('#dateDiffCalc');
  const workdays = () => page.$eval('#dateDiffResultRows .meta-row:last-child .meta-value', (value) => value.textContent);
  // After 15 June up to 19 June: the 19th is 端午节 and the 16th now the user's day off.
  assert.equal(await workdays(), '2 天');
  await showView(page, 'settings');
  await mark(page, 'rest', '2026-06-16');
  assert.equal(await page.textContent('#dateHolidayVersion'), '法定节假日');
  await showView(page, 'date-calc');
  await page.click('#dateDiffCalc');
  assert.equal(await workdays(), '3 天');
});

test('Clear my marks asks first, naming how many go; Cancel keeps them, confirming clears only the marks', async (t) => {
  const page = await openSettings(t, { storage: { [OVERRIDES]: '{"rest":["2026-06-16"],"work":["2026-06-13"]}' } });
  await importNotice2027(page);
  assert.deepEqual(await status(page), {
    ...customStatus(2), source: '内置（2001–2026）· 导入（2027）', status: '已导入 2027 年放假安排、含 2 个自定义标记',
    removeImport: '移除导入的 2027 年放假安排',
  });
  assert.equal(await cell(page, '2026-06-13'), 'tf-cal-cell is-adjust-work is-user-work|13 廿八 班');
  await page.click('#settingsHolidayClearMarks');
  assert.deepEqual(await confirmation(page), ['将清除全部 2 个自定义标记，清除后无法撤销。', '确认清除']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'settingsHolidayConfirmNo');
  await page.keyboard.press('Enter');
  assert.equal(await confirmation(page), null);
  assert.equal(await inHolidays(page, (holidays) => holidays.overrideCount()), 2, 'Enter on the focused Cancel keeps them');
  await page.click('#settingsHolidayClearMarks');
  await page.click('#settingsHolidayConfirmYes');
  assert.deepEqual(await toasts(page), ['info:已清除 2 个自定义标记']);
  assert.equal(await confirmation(page), null);
  assert.deepEqual(await status(page), {
    ...DEFAULT_STATUS, source: '内置（2001–2026）· 导入（2027）', status: '已导入 2027 年放假安排',
    removeImport: '移除导入的 2027 年放假安排',
  });
  assert.equal(await cell(page, '2026-06-16'), 'tf-cal-cell|16 初二');
  assert.equal(await cell(page, '2026-06-13'), 'tf-cal-cell is-weekend|13 廿八');
  assert.deepEqual(await inHolidays(page, (holidays) => ({
    has: holidays.hasOverrides(), stored: localStorage.getItem('tallyfold-holiday-overrides'),
    table: localStorage.getItem('tallyfold-holiday-data') !== null, imported: holidays.importedHolidayYears(),
  })), { has: false, stored: null, table: true, imported: ['2027'] });
});

test('removing the imported arrangement names its years, keeps the marks and goes back to the built-in table', async (t) => {
  const page = await openSettings(t, { storage: { [OVERRIDES]: '{"rest":["2026-06-16"],"work":[]}' } });
  await importNotice2027(page);
  await page.click('#settingsHolidayRemoveImport');
  assert.deepEqual(await confirmation(page),
    ['将移除导入的 2027 年放假安排，恢复为内置数据（2001–2026），移除后无法撤销。', '确认移除']);
  // A change while it is open redraws it; Escape closes it.
  await mark(page, 'rest', '2026-06-17');
  assert.deepEqual(await confirmation(page),
    ['将移除导入的 2027 年放假安排，恢复为内置数据（2001–2026），移除后无法撤销。', '确认移除']);
  await page.focus('#settingsHolidayConfirmNo');
  await page.keyboard.press('Escape');
  assert.equal(await confirmation(page), null);
  await page.click('#settingsHolidayRemoveImport');
  await page.click('#settingsHolidayConfirmYes');
  assert.deepEqual(await toasts(page), ['info:已移除导入的 2027 年放假安排']);
  assert.deepEqual(await status(page), customStatus(2));
  assert.deepEqual(await inHolidays(page, (holidays) => ({
    table: localStorage.getItem('tallyfold-holiday-data'), imported: holidays.importedHolidayYears(),
    newYear2027: holidays.getHolidayInfo(2027, 1, 1), marks: holidays.overrideCount(),
  })), { table: null, imported: [], newYear2027: null, marks: 2 });
});

test('one mark is counted in the singular in English', async (t) => {
  const page = await openSettings(t, { storage: { [OVERRIDES]: '{"rest":["2026-06-16"],"work":[]}' } });
  await page.selectOption('#localeSelect', 'en');
  assert.equal((await status(page)).status, '1 custom mark');
  await page.click('#settingsHolidayClearMarks');
  assert.deepEqual(await confirmation(page), ['This clears your 1 mark. It cannot be undone.', 'Clear them']);
  await page.click('#settingsHolidayConfirmYes');
  assert.deepEqual(await toasts(page), ['info:Cleared 1 mark']);
});

test('a save that fails shows the error toast and leaves the grid as it was', async (t) => {
  const page = await openSettings(t);
  await page.evaluate(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await page.$eval('#settingsHolidayGrid [data-ymd="2026-06-16"]', (drawn) => { drawn.dataset.stale = '1'; });
  await mark(page, 'rest', '2026-06-16');
  assert.deepEqual(await toasts(page), ['error:保存失败，请检查浏览器存储权限']);
  assert.equal(await cell(page, '2026-06-16'), 'tf-cal-cell|16 初二');
  assert.equal(await page.$eval('#settingsHolidayGrid [data-ymd="2026-06-16"]', (drawn) => drawn.dataset.stale), '1');
  assert.deepEqual(await status(page), DEFAULT_STATUS);
  assert.equal(await page.evaluate(() => window.holidayEvents), 0);
  // The change holds for this run and shows at the next drawing.
  await page.click('#settingsHolidayNext');
  await page.click('#settingsHolidayPrev');
  assert.equal(await cell(page, '2026-06-16'), 'tf-cal-cell is-holiday is-user-rest|16 初二 休');
});

test('stored marks that could not be read in full are warned about until they are overwritten', async (t) => {
  const WARNING = '已保存的自定义标记无法完整读取，修改或清除标记后将被覆盖';
  const cases = [
    { stored: undefined, warning: null },
    { stored: '{"rest":["2026-06-16"],"work":[]}', warning: null },
    { stored: '{"rest":["2026-06-16"', warning: WARNING },
    { stored: '{"rest":"2026-06-16","work":["2026-06-20"]}', warning: WARNING },
  ];
  for (const { stored, warning } of cases) {
    const page = await openSettings(t, { storage: stored === undefined ? {} : { [OVERRIDES]: stored } });
    assert.equal((await status(page)).warning, warning, stored);
  }

  const page = await openSettings(t, { storage: { [OVERRIDES]: '{"rest":["2026-06-16"' } });
  await page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await mark(page, 'rest', '2026-06-17');
  assert.equal((await status(page)).warning, WARNING, 'nothing was overwritten');
  await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  await mark(page, 'rest', '2026-06-18');
  assert.equal((await status(page)).warning, null);
  assert.deepEqual(await inHolidays(page, () => JSON.parse(localStorage.getItem('tallyfold-holiday-overrides'))),
    { rest: ['2026-06-17', '2026-06-18'], work: [] });
});

test('months move across the year ends and Today comes back', async (t) => {
  const page = await openSettings(t, { today: '2026-12-12T10:00:00' });
  const title = () => page.textContent('#settingsHolidayTitle');
  await page.click('#settingsHolidayNext');
  assert.equal(await title(), '2027年1月');
  await mark(page, 'rest', '2027-01-05');
  assert.equal(await cell(page, '2027-01-05'), 'tf-cal-cell is-holiday is-user-rest|5 廿八 休');
  await page.click('#settingsHolidayPrev');
  assert.equal(await title(), '2026年12月');
  await page.click('#settingsHolidayPrev');
  await page.click('#settingsHolidayToday');
  assert.equal(await title(), '2026年12月');
  assert.match(await cell(page, '2026-12-12'), /is-today/);
  await page.click('[data-holiday-mode="work"]');
  await page.click('#settingsHolidayToday');
  assert.deepEqual(await activeModes(page), ['work'], 'moving keeps the mode');
});

test('days before the year 1000 have no date key and cannot be marked', async (t) => {
  const page = await openSettings(t, { today: '1000-01-10T10:00:00' });
  const disabled = await page.$$eval('#settingsHolidayGrid [data-ymd]', (drawn) => drawn
    .filter((day) => day.disabled).map((day) => day.dataset.ymd));
  assert.ok(disabled.length > 0 && disabled.every((ymd) => ymd.startsWith('999-12-')), disabled.join());
  await mark(page, 'rest', '1000-01-10');
  assert.match(await cell(page, '1000-01-10'), /is-user-rest/);
  assert.deepEqual(await toasts(page), []);
});

test('English redraws the status, warning, title, weekdays and badges', async (t) => {
  const page = await openSettings(t, { storage: { [OVERRIDES]: '{"rest":["2026-06-16"],"work":[],"note":1}' } });
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual(await status(page), {
    source: 'Built-in (2001–2026)', status: '1 custom mark', clearDisabled: false, removeImport: null,
    warning: 'Saved custom marks could not be fully read; any change or clearing will overwrite them',
  });
  assert.equal(await page.textContent('#settingsHolidayTitle'), 'June 2026');
  assert.equal(await page.$$eval('#settingsHolidayWeekdays span', (labels) => labels.map((label) => label.textContent).join(' ')),
    'Sun Mon Tue Wed Thu Fri Sat');
  assert.equal(await cell(page, '2026-06-16'), 'tf-cal-cell is-holiday is-user-rest|16 2 Off');
  assert.equal(await page.textContent('[data-holiday-mode="work"]'), 'Mark workday');
  await importNotice2027(page);
  assert.deepEqual(await status(page), {
    source: 'Built-in (2001–2026) · Imported (2027)', status: 'Imported arrangement of 2027 in force, 1 custom mark',
    clearDisabled: false, removeImport: 'Remove the imported arrangement of 2027', warning: null,
  });
  await page.click('#settingsHolidayRemoveImport');
  assert.deepEqual(await confirmation(page), [
    'This removes the imported arrangement of 2027 and goes back to the built-in data (2001–2026). It cannot be undone.',
    'Remove it',
  ]);
});

test('the intro link and Open calendar go to the calendar view', async (t) => {
  const page = await openSettings(t);
  const current = () => page.$eval('.view.active', (view) => view.id);
  for (const target of ['#view-settings .hint .link-btn', '#settingsOpenCalendar']) {
    await showView(page, 'settings');
    await page.click(target);
    assert.equal(await current(), 'view-calendar', target);
  }
  assert.equal(await page.textContent('#view-settings .hint .link-btn'), '日历');
});
