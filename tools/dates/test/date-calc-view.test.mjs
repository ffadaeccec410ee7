// The date calculation view in Chromium: differences and due dates through the page's
// date engine over the holiday store, the holiday-data label and the due-date copy.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const openDateCalc = (t, options) => app.open(t, { ...options, view: 'date-calc' });

// The drawn rows as [label, value], emphasised values marked with a leading "*".
const rows = (page, listId) => page.$$eval(`#${listId} .meta-row`, (drawn) => drawn.map((row) => {
  const value = row.querySelector('.meta-value');
  const mark = value.classList.contains('tf-highlight') ? '*' : '';
  return [row.querySelector('.meta-label').textContent, mark + value.textContent];
}));

const errorLine = (page, id) => page.$eval(`#${id}`, (line) => (line.hidden ? null : line.textContent));

async function diff(page, start, end) {
  await page.fill('#dateDiffStart', start);
  await page.fill('#dateDiffEnd', end);
  await page.click('#dateDiffCalc');
}

async function due(page, start, days, mode) {
  await page.click('[data-date-tab="due"]');
  await page.fill('#dateDueStart', start);
  await page.fill('#dateDueDays', days);
  if (mode) await page.click(`[data-due-mode="${mode}"]`);
  await page.click('#dateDueCalc');
}

const inHolidays = (page, body) => page.evaluate(`(async () => {
  const holidays = await import('/assets/calendar/holidays/holidays.js');
  return (${body})(holidays);
})()`);

const holidayLabel = (page) => page.textContent('#dateHolidayVersion');

test('the view opens on the difference tab; the tabs switch panels and keep what they hold', async (t) => {
  const page = await openDateCalc(t);
  const shown = () => page.evaluate(() => ({
    active: [...document.querySelectorAll('[data-date-tab].active')].map((button) => button.dataset.dateTab),
    hidden: ['dateDiffPanel', 'dateDiffResultCard', 'dateDuePanel', 'dateDueResultCard']
      .filter((id) => document.getElementById(id).hidden),
  }));
  assert.deepEqual(await shown(), { active: ['diff'], hidden: ['dateDuePanel', 'dateDueResultCard'] });
  assert.equal(await holidayLabel(page), '法定节假日');
  assert.deepEqual(await page.$$eval('#view-date-calc [data-date-picker]', (fields) => fields.map((field) => field.id)),
    ['dateDiffStart', 'dateDiffEnd', 'dateDueStart']);

  await diff(page, '2026-06-01', 'x');
  await page.click('[data-date-tab="due"]');
  assert.deepEqual(await shown(), { active: ['due'], hidden: ['dateDiffPanel', 'dateDiffResultCard'] });
  await page.click('[data-date-tab="diff"]');
  assert.deepEqual(await shown(), { active: ['diff'], hidden: ['dateDuePanel', 'dateDueResultCard'] });
  assert.equal(await page.inputValue('#dateDiffStart'), '2026-06-01');
  assert.equal(await errorLine(page, 'dateDiffError'), '请输入有效日期，如 2026-06-12');
});

test('differences name the ends they count and count workdays over holidays and adjusted workdays', async (t) => {
  const page = await openDateCalc(t);
  const cases = [
    // 春节 2026: rest 02-15 to 02-23, work on Saturdays 02-14 and 02-28.
    [['2026-02-13', '2026-03-02'], ['2026年2月13日 星期五', '2026年3月2日 星期一', '17 天', '18 天', '7 天']],
    // 春节 2025: rest 01-28 to 02-04, work on Sunday 01-26 and Saturday 02-08.
    [['2025年1月24日', '2025/2/10'], ['2025年1月24日 星期五', '2025年2月10日 星期一', '17 天', '18 天', '7 天']],
    [[' 2026.6.12 ', '2026-06-12'], ['2026年6月12日 星期五', '2026年6月12日 星期五', '0 天', '1 天', '0 天']],
    // 2013: 清明 rest 04-04 to 04-06, the Sunday 04-07 worked; 国庆节 rest to 10-07, the Saturday 10-12 worked.
    [['2013-04-01', '2013-04-08'], ['2013年4月1日 星期一', '2013年4月8日 星期一', '7 天', '8 天', '4 天']],
    [['2013-10-07', '2013-10-13'], ['2013年10月7日 星期一', '2013年10月13日 星期日', '6 天', '7 天', '5 天']],
  ];
  for (const [[start, end], [shownStart, shownEnd, natural, inclusive, work]] of cases) {
    await diff(page, start, end);
    assert.deepEqual(await rows(page, 'dateDiffResultRows'), [
      ['起始日期', shownStart],
      ['结束日期', shownEnd],
      ['自然日（不含起始日）', `*${natural}`],
      ['自然日（含首尾）', inclusive],
      ['工作日（不含起始日）', `*${work}`],
    ], `${start} → ${end}`);
    assert.equal(await errorLine(page, 'dateDiffError'), null);
  }
  // A start after the end: a negative difference; the end, now the earlier date, is the one left out.
  await diff(page, '2026-06-12', '2026-06-01');
  assert.deepEqual(await rows(page, 'dateDiffResultRows'), [
    ['起始日期', '2026年6月12日 星期五'],
    ['结束日期', '2026年6月1日 星期一'],
    ['自然日（不含结束日）', '*-11 天'],
    ['自然日（含首尾）', '12 天'],
    ['工作日（不含结束日）', '*9 天'],
  ]);
  await page.selectOption('#localeSelect', 'en');
  await diff(page, '2026-06-11', '2026-06-12');
  assert.deepEqual(await rows(page, 'dateDiffResultRows'), [
    ['Start date', 'Thu 11 Jun 2026'],
    ['End date', 'Fri 12 Jun 2026'],
    ['Calendar days (excluding the start date)', '*1 day'],
    ['Calendar days (both ends included)', '2 days'],
    ['Workdays (excluding the start date)', '*1 day'],
  ]);
});

test('a failed difference empties the rows; the next success hides the error line', async (t) => {
  const page = await openDateCalc(t);
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss();
  });
  const cases = [['', ''], ['2026-06-12', '2026-02-30'], ['<img src=x onerror=alert(1)>', '2026-06-12'], ['2026-06-12', '26-6-12']];
  for (const [start, end] of cases) {
    await diff(page, '2026-06-01', '2026-06-02');
    await diff(page, start, end);
    assert.deepEqual(await rows(page, 'dateDiffResultRows'), [], `${start} → ${end}`);
    assert.equal(await errorLine(page, 'dateDiffError'), '请输入有效日期，如 2026-06-12');
  }
  assert.equal(await page.inputValue('#dateDiffStart'), '2026-06-12');
  assert.equal(await page.$$eval('#view-date-calc img', (images) => images.length), 0);
  assert.deepEqual(dialogs, []);

  await diff(page, '2026-06-01', '2026-06-02');
  assert.equal((await rows(page, 'dateDiffResultRows')).length, 5);
  assert.deepEqual(await page.$eval('#dateDiffError', (line) => [line.hidden, line.textContent]),
    [true, '请输入有效日期，如 2026-06-12']);
});

test('due dates in calendar days and in workdays across 春节, with their weekdays and days off', async (t) => {
  const page = await openDateCalc(t);
  const cases = [
    [['2026-01-30', '1', 'natural'], ['2026年1月30日 星期五', '1 天（自然日，不含起始日）', '2026年1月31日 星期六 · 该日为休息日（星期六）']],
    [['2024-02-28', '1天', 'natural'], ['2024年2月28日 星期三', '1 天（自然日，不含起始日）', '2024年2月29日 星期四']],
    [['2026-02-10', '6', 'natural'], ['2026年2月10日 星期二', '6 天（自然日，不含起始日）', '2026年2月16日 星期一 · 该日为休息日（春节）']],
    // 春节 2026's Saturday 02-14 is worked: no day off.
    [['2026-02-13', '1', 'natural'], ['2026年2月13日 星期五', '1 天（自然日，不含起始日）', '2026年2月14日 星期六']],
    [['2026-02-13', '1', 'work'], ['2026年2月13日 星期五', '1 天（工作日，不含起始日）', '2026年2月14日 星期六']],
    [['2026-02-13', '2', 'work'], ['2026年2月13日 星期五', '2 天（工作日，不含起始日）', '2026年2月24日 星期二']],
    [['2026-02-13', ' 7 ', 'work'], ['2026年2月13日 星期五', '7 天（工作日，不含起始日）', '2026年3月2日 星期一']],
    [['2013-04-03', '1', 'work'], ['2013年4月3日 星期三', '1 天（工作日，不含起始日）', '2013年4月7日 星期日']],
    [['2013-10-11', '1', 'work'], ['2013年10月11日 星期五', '1 天（工作日，不含起始日）', '2013年10月12日 星期六']],
    // A Saturday with no term is its own due date; only a term in calendar days says it is a day off.
    [['2026-06-13', '0', 'work'], ['2026年6月13日 星期六', '0 天（工作日，不含起始日）', '2026年6月13日 星期六']],
    [['2026-06-13', '-0', 'natural'], ['2026年6月13日 星期六', '0 天（自然日，不含起始日）', '2026年6月13日 星期六 · 该日为休息日（星期六）']],
  ];
  for (const [[start, days, mode], [shownStart, term, dueDate]] of cases) {
    await due(page, start, days, mode);
    assert.deepEqual(await rows(page, 'dateDueResultRows'),
      [['起始日期', shownStart], ['账期天数', term], ['到期日', `*${dueDate}`]], `${start} + ${days} ${mode}`);
    assert.equal(await errorLine(page, 'dateDueError'), null);
  }
  // A user's own day off is named as such.
  await inHolidays(page, (holidays) => holidays.setOverride('2026-06-16', 'rest'));
  await due(page, '2026-06-15', '1', 'natural');
  assert.deepEqual((await rows(page, 'dateDueResultRows'))[2], ['到期日', '*2026年6月16日 星期二 · 该日为休息日（自定义放假）']);
});

test('a mode button only selects its mode', async (t) => {
  const page = await openDateCalc(t);
  const activeModes = () => page.$$eval('[data-due-mode].active', (buttons) => buttons.map((button) => button.dataset.dueMode));
  await page.click('[data-date-tab="due"]');
  assert.deepEqual(await activeModes(), ['natural']);
  await page.fill('#dateDueStart', '2026-06-12');
  await page.fill('#dateDueDays', '3');
  await page.click('[data-due-mode="work"]');
  assert.deepEqual(await activeModes(), ['work']);
  assert.deepEqual(await rows(page, 'dateDueResultRows'), []);
  await page.click('[data-due-mode="natural"]');
  assert.deepEqual(await activeModes(), ['natural']);
});

test('a bad due date or term shows its message and empties the rows', async (t) => {
  const page = await openDateCalc(t);
  // One pair for each of the engine's codes and the empty fields; which terms and dates
  // it refuses is its own test's table.
  const cases = [
    ['2026-06-12', '', '请输入有效天数'],
    ['2026-06-12', 'abc', '请输入有效天数'],
    ['', '', '请输入有效日期，如 2026-06-12'],
    ['2026-02-30', 'abc', '请输入有效日期，如 2026-06-12'],
  ];
  for (const [start, days, message] of cases) {
    await due(page, '2026-06-12', '1');
    await due(page, start, days);
    assert.deepEqual(await rows(page, 'dateDueResultRows'), [], `${start} + ${days}`);
    assert.equal(await errorLine(page, 'dateDueError'), message, `${start} + ${days}`);
  }
});

test('Copy takes the due date last drawn, and has nothing after a failure', async (t) => {
  const page = await openDateCalc(t);
  const sentinel = 'left alone';
  await page.evaluate((text) => navigator.clipboard.writeText(text), sentinel);
  const copyAndRead = async () => {
    await page.evaluate(() => document.getElementById('toastStack').replaceChildren());
    await page.click('#dateDueCopy');
    await page.waitForSelector('.toast');
    return {
      toasts: await page.$$eval('.toast', (toasts) => toasts.map((toast) => toast.textContent)),
      clipboard: await page.evaluate(() => navigator.clipboard.readText()),
    };
  };
  await page.click('[data-date-tab="due"]');
  assert.deepEqual(await copyAndRead(), { toasts: ['没有可复制的内容'], clipboard: sentinel });

  await due(page, '2026-02-13', '2', 'work');
  assert.deepEqual(await copyAndRead(), { toasts: ['已复制到剪贴板'], clipboard: '2026-02-24' });

  await page.evaluate((text) => navigator.clipboard.writeText(text), sentinel);
  await due(page, '2026-02-13', 'soon');
  assert.deepEqual(await copyAndRead(), { toasts: ['没有可复制的内容'], clipboard: sentinel });
});

test('the holiday-data label follows the overrides; drawn results are not recomputed', async (t) => {
  const page = await openDateCalc(t);
  await diff(page, '2026-06-05', '2026-06-12');
  const before = await rows(page, 'dateDiffResultRows');
  assert.deepEqual(before[4], ['工作日（不含起始日）', '*5 天']);

  await inHolidays(page, (holidays) => holidays.setOverride('2026-06-09', 'rest'));
  assert.equal(await holidayLabel(page), '节假日：已自定义');
  assert.deepEqual(await rows(page, 'dateDiffResultRows'), before);
  await page.click('#dateDiffCalc');
  assert.deepEqual((await rows(page, 'dateDiffResultRows'))[4], ['工作日（不含起始日）', '*4 天']);

  await inHolidays(page, (holidays) => holidays.resetOverrides());
  assert.equal(await holidayLabel(page), '法定节假日');
});

test('overrides stored before start show the customised label at once', async (t) => {
  const page = await openDateCalc(t, {
    storage: { 'tallyfold-holiday-overrides': JSON.stringify({ rest: ['2026-06-16'], work: [] }) },
  });
  assert.equal(await holidayLabel(page), '节假日：已自定义');
  await due(page, '2026-06-15', '1', 'work');
  assert.deepEqual((await rows(page, 'dateDueResultRows'))[2], ['到期日', '*2026年6月17日 星期三']);
});

test('a language switch relabels the header; drawn rows keep their language until recalculated', async (t) => {
  const page = await openDateCalc(t);
  await due(page, '2026-02-13', '2', 'work');
  const chinese = await rows(page, 'dateDueResultRows');
  await page.selectOption('#localeSelect', 'en');
  assert.equal(await holidayLabel(page), 'Public holidays');
  assert.equal(await page.textContent('#dateDueCalc'), 'Calculate due date');
  assert.deepEqual(await rows(page, 'dateDueResultRows'), chinese);

  await page.click('#dateDueCalc');
  assert.deepEqual(await rows(page, 'dateDueResultRows'), [
    ['Start date', 'Fri 13 Feb 2026'], ['Term (days)', '2 workdays (excluding the start date)'], ['Due date', '*Tue 24 Feb 2026'],
  ]);
  await due(page, '2026-02-13', '3', 'natural');
  assert.deepEqual((await rows(page, 'dateDueResultRows'))[1], ['Term (days)', '3 calendar days (excluding the start date)']);
  assert.deepEqual((await rows(page, 'dateDueResultRows'))[2],
    ['Due date', '*Mon 16 Feb 2026 · that day is a rest day (Spring Festival)']);
  await page.fill('#dateDueDays', '');
  await page.click('#dateDueCalc');
  assert.equal(await errorLine(page, 'dateDueError'), 'Enter a valid number of days');

  await inHolidays(page, (holidays) => holidays.setOverride('2026-06-16', 'work'));
  assert.equal(await holidayLabel(page), 'Holidays: customized');
  await page.selectOption('#localeSelect', 'zh');
  assert.equal(await holidayLabel(page), '节假日：已自定义');
});

test('the holiday-data label opens the calendar view', async (t) => {
  const page = await openDateCalc(t);
  await page.click('#dateHolidayVersion');
  assert.equal(await page.$eval('.view.active', (section) => section.id), 'view-calendar');
});
