// The settings card that imports a published holiday notice, in Chromium: Preview's
// table and warnings, Apply and its confirmation for a covered year, the errors of a
// notice that does not read, a save that fails, the source line and the language switch.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { showView, useApp } from '../../../tests/page/harness.mjs';

const fixture = (name) => readFile(new URL(`../../holidays/test/fixtures/${name}`, import.meta.url), 'utf8');

const app = useApp();
let notice2027;
let notice2026;
let malformed;
before(async () => {
  [notice2027, notice2026, malformed] = await Promise.all(
    ['notice-2027.txt', 'notice-2026.txt', 'notice-2027-malformed.txt'].map(fixture));
});

async function openSettings(t, storage = {}) {
  const page = await app.open(t, { storage, today: '2026-12-15' });
  await page.evaluate(() => {
    window.holidayEvents = 0;
    document.addEventListener('holidaychange', () => { window.holidayEvents += 1; });
  });
  await showView(page, 'settings');
  return page;
}

const tableRows = (page) => page.$$eval('#settingsImportRows tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
const shownText = (page, id) => page.$eval(`#${id}`, (element) => (element.hidden ? null : element.textContent));
const errorLines = (page) => page.$$eval('#settingsImportErrors:not([hidden]) p', (lines) => lines.map((line) => line.textContent));
const toasts = (page) => page.$$eval('#toastStack .toast', (shown) => shown.map((toast) => `${toast.className.includes('toast-error') ? 'error' : 'info'}:${toast.textContent}`));
const events = (page) => page.evaluate(() => window.holidayEvents);

async function paste(page, text, year = '') {
  await page.fill('#settingsImportText', text);
  await page.fill('#settingsImportYear', year);
}

test('Preview lists every day of the notice with its warnings and changes nothing', async (t) => {
  const page = await openSettings(t);
  await paste(page, notice2027);
  await page.click('#settingsImportPreview');
  assert.equal(await shownText(page, 'settingsImportSummary'), '2027 年：共 35 天');
  const rows = await tableRows(page);
  assert.equal(rows.length, 35);
  assert.deepEqual(rows.slice(0, 4), [
    ['2027-01-01', '五', '放假', '元旦', ''],
    ['2027-01-02', '六', '放假', '元旦', '本为周末'],
    ['2027-01-03', '日', '放假', '元旦', '本为周末'],
    ['2027-01-31', '日', '调休上班', '春节', ''],
  ]);
  assert.equal(await shownText(page, 'settingsImportErrors'), null);
  assert.equal(await events(page), 0);
  assert.equal(await page.textContent('#settingsHolidaySource'), '内置（2001–2026）');
});

test('Apply puts a new year in force at once and the source line names it', async (t) => {
  const page = await openSettings(t);
  await paste(page, notice2027);
  await page.click('#settingsImportApply');
  assert.deepEqual(await toasts(page), ['info:已导入 2027 年放假安排']);
  assert.equal(await events(page), 1);
  assert.equal(await shownText(page, 'settingsImportConfirm'), null);
  assert.equal(await page.textContent('#settingsHolidaySource'), '内置（2001–2026）· 导入（2027）');
  assert.equal(await page.$eval('#settingsHolidayRemoveImport', (button) => button.hidden), false);

  await page.click('#settingsHolidayRemoveImport');
  await page.click('#settingsHolidayConfirmYes');
  assert.equal(await page.textContent('#settingsHolidaySource'), '内置（2001–2026）');
  assert.equal(await page.$eval('#settingsHolidayRemoveImport', (button) => button.hidden), true);
  assert.equal(await page.evaluate(() => localStorage.getItem('tallyfold-holiday-data')), null);
});

test('a covered year asks before it is replaced; Cancel and editing withdraw the question', async (t) => {
  const page = await openSettings(t);
  await paste(page, notice2026);
  await page.click('#settingsImportApply');
  assert.equal(await shownText(page, 'settingsImportConfirmText'), '2026 年已有节假日数据，应用将整体替换该年。');
  assert.equal((await tableRows(page))[0][4], '已有记录');
  await page.click('#settingsImportCancel');
  assert.equal(await shownText(page, 'settingsImportConfirm'), null);

  await page.click('#settingsImportApply');
  await page.fill('#settingsImportYear', '2030');
  assert.equal(await shownText(page, 'settingsImportConfirm'), null);

  await page.click('#settingsImportApply');
  assert.equal(await events(page), 0);
  await page.click('#settingsImportConfirmApply');
  assert.equal(await events(page), 1);
  assert.deepEqual(await toasts(page), ['info:已导入 2026 年放假安排']);
  // The same days as the built-in table: nothing counts as imported.
  assert.equal(await page.textContent('#settingsHolidaySource'), '内置（2001–2026）');
});

test('a notice that does not read lists its lines as text and changes nothing', async (t) => {
  const page = await openSettings(t);
  await paste(page, malformed);
  await page.click('#settingsImportApply');
  assert.deepEqual(await errorLines(page), [
    '以下行无法识别，未做任何更改：',
    '第 5 行（无法识别）：二、春节：2月5日（农历除夕、周五）至放假调休，共9天。1月31日（周日）、2月20日（周六）上班。',
    '第 6 行（日期不存在）：三、清明节：2月30日（周二）放假，共1天。',
    '第 8 行（节日名称未知）：五、重阳节：10月14日（周四）放假，共1天。',
    '第 9 行（无法识别）：六、这一行是乱码 ##@@!! <b>x</b>',
  ]);
  assert.equal(await page.$$eval('#settingsImportErrors b', (bold) => bold.length), 0);
  assert.equal(await shownText(page, 'settingsImportTable'), null);
  assert.equal(await events(page), 0);

  await paste(page, '一、元旦：1月1日放假。');
  await page.click('#settingsImportPreview');
  assert.deepEqual(await errorLines(page), ['标题中没有年份，请填写年份']);
  await paste(page, '关于2027年部分节假日安排的通知', '');
  await page.click('#settingsImportPreview');
  assert.deepEqual(await errorLines(page), ['未找到编号的放假安排行，如“一、元旦：…”']);
});

test('an empty text, an unreadable year and a year out of range each have their message', async (t) => {
  const page = await openSettings(t);
  const cases = [
    [' \n　', '2027', '请先粘贴通知全文', 'Paste the notice text first'],
    ['一、元旦：1月1日放假。', '２０２７', '年份无法识别，请填写四位数字年份，如 2027',
      'The year cannot be read; enter four digits, such as 2027'],
    ['一、元旦：1月1日放假。', '1899', '年份须在 1900 至 9998 之间', 'The year must be between 1900 and 9998'],
    ['关于9999年部分节假日安排的通知\n一、元旦：1月1日放假。', '', '年份须在 1900 至 9998 之间',
      'The year must be between 1900 and 9998'],
  ];
  for (const [text, year, chinese, english] of cases) {
    await paste(page, text, year);
    await page.click('#settingsImportPreview');
    assert.deepEqual(await errorLines(page), [chinese], `${text} / ${year}`);
    await page.selectOption('#localeSelect', 'en');
    assert.deepEqual(await errorLines(page), [english], `${text} / ${year}`);
    await page.selectOption('#localeSelect', 'zh');
    assert.equal(await shownText(page, 'settingsImportTable'), null);
  }
  assert.equal(await events(page), 0);
});

test('a notice under the wrong year previews with a warning naming each line whose weekdays do not fit', async (t) => {
  const page = await openSettings(t);
  const warningLines = () => page.$$eval('#settingsImportWarnings:not([hidden]) p', (lines) => lines.map((line) => line.textContent));
  await paste(page, notice2027.replaceAll('2027年', '2028年'));
  await page.click('#settingsImportPreview');
  assert.equal(await shownText(page, 'settingsImportSummary'), '2028 年：共 35 天');
  const warnings = await warningLines();
  assert.equal(warnings.length, 8);
  assert.deepEqual(warnings.slice(0, 3), [
    '以下行所写的星期与 2028 年的日历不符，请确认通知的年份：',
    '第 6 行：2028-01-01 写作星期五，该日实为星期六：一、元旦：1月1日（周五）至3日（周日）放假，共3天。',
    '第 7 行：2028-02-05 写作星期五，该日实为星期六：二、春节：2月5日（农历除夕、周五）至13日（农历正月初八、周六）放假调休，共9天。1月31日（周日）、2月20日（周六）上班。',
  ]);
  await page.selectOption('#localeSelect', 'en');
  assert.deepEqual((await warningLines()).slice(0, 2), [
    'The weekdays written in these lines do not match the calendar of 2028; check the notice\'s year:',
    'Line 6: 2028-01-01 is written as Fri but is a Sat: 一、元旦：1月1日（周五）至3日（周日）放假，共3天。',
  ]);
  // The notice of its own year has none.
  await paste(page, notice2027);
  await page.click('#settingsImportPreview');
  assert.deepEqual(await warningLines(), []);
  assert.equal(await shownText(page, 'settingsImportWarnings'), null);
  assert.equal(await events(page), 0);
});

test('a save that fails shows the error toast and leaves the data as it was', async (t) => {
  const page = await openSettings(t);
  await page.evaluate(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await paste(page, notice2027);
  await page.click('#settingsImportApply');
  assert.deepEqual(await toasts(page), ['error:保存失败，请检查浏览器存储权限']);
  assert.equal(await events(page), 0);
  assert.equal(await page.textContent('#settingsHolidaySource'), '内置（2001–2026）');
});

test('English redraws the preview, the errors and the source line', async (t) => {
  const page = await openSettings(t);
  await paste(page, notice2027);
  await page.click('#settingsImportApply');
  await page.selectOption('#localeSelect', 'en');
  assert.equal(await page.textContent('#settingsHolidaySource'), 'Built-in (2001–2026) · Imported (2027)');
  assert.equal(await shownText(page, 'settingsImportSummary'), '2027: 35 days');
  assert.deepEqual((await tableRows(page))[1], ['2027-01-02', 'Sat', 'Holiday off', 'New Year\'s Day 元旦', 'Already a weekend day']);
  await paste(page, malformed);
  await page.click('#settingsImportPreview');
  assert.equal((await errorLines(page))[2], 'Line 6 (no such date): 三、清明节：2月30日（周二）放假，共1天。');
});
