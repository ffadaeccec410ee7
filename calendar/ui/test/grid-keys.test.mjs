// The month grids with the keyboard alone, on a fixed "today" (12 June 2026): arrows move
// a day or a week, Page Up/Down a month, Home/End to the week's ends, in the calendar,
// the holiday settings and the date picker; Enter and Space keep the focus on their day
// through the redraw; the picker opens on the selected day and Enter on a day chooses it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { showView, useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

// What has the focus: a grid cell's date, or an id.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return element.dataset.ymd ? `cell ${element.dataset.ymd}` : element.id || element.className;
});

async function press(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// The cells Tab reaches in a grid: exactly one.
const tabStops = (page, grid) => page.$$eval(`#${grid} [data-ymd]`, (cells) => cells
  .filter((cell) => cell.tabIndex === 0).map((cell) => cell.dataset.ymd));

test('the calendar\'s arrows, Page Up/Down and Home/End move the focus and the month with it', async (t) => {
  const page = await app.open(t, { view: 'calendar' });
  assert.deepEqual(await tabStops(page, 'calendarGrid'), ['2026-06-12']);
  await page.focus('#calendarGrid [data-ymd="2026-06-12"]');
  // [key, focused day afterwards, month title]
  const steps = [
    ['ArrowRight', '2026-06-13', '2026年6月'],
    ['ArrowDown', '2026-06-20', '2026年6月'],
    ['Home', '2026-06-14', '2026年6月'],
    ['End', '2026-06-20', '2026年6月'],
    ['ArrowUp', '2026-06-13', '2026年6月'],
    ['ArrowLeft', '2026-06-12', '2026年6月'],
    ['PageDown', '2026-07-12', '2026年7月'],
    ['PageUp', '2026-06-12', '2026年6月'],
    ['ArrowUp', '2026-06-05', '2026年6月'],
    ['ArrowUp', '2026-05-29', '2026年5月'],
    ['PageUp', '2026-04-29', '2026年4月'],
  ];
  for (const [key, ymd, title] of steps) {
    await page.keyboard.press(key);
    assert.equal(await focused(page), `cell ${ymd}`, key);
    assert.equal(await page.textContent('#calendarTitle'), title, key);
    assert.deepEqual(await tabStops(page, 'calendarGrid'), [ymd], key);
  }
  assert.deepEqual(page.errors, []);
});

test('Enter and Space select a calendar day and the focus stays on it after the redraw', async (t) => {
  const page = await app.open(t, { view: 'calendar' });
  await page.focus('#calendarGrid [data-ymd="2026-06-12"]');
  for (const [keys, ymd, solar] of [[['ArrowRight', 'Enter'], '2026-06-13', '*2026年6月13日'], [['ArrowDown', ' '], '2026-06-20', '*2026年6月20日']]) {
    await press(page, keys);
    assert.equal(await focused(page), `cell ${ymd}`, keys.join());
    assert.deepEqual(await page.$$eval('#calendarGrid .is-selected', (cells) => cells.map((cell) => cell.dataset.ymd)), [ymd]);
    assert.equal(await page.$eval('#calendarDetailBody dd', (value) => `*${value.textContent}`), solar);
  }
});

test('in the holiday settings Enter marks a day and Space takes the mark off, the focus staying on it', async (t) => {
  const page = await app.open(t, { view: 'settings' });
  await page.focus('#settingsHolidayGrid [data-ymd="2026-06-15"]');
  const marked = () => page.$eval('#settingsHolidayGrid [data-ymd="2026-06-16"]', (cell) => cell.classList.contains('is-user-rest'));
  await press(page, ['ArrowRight', 'Enter']);
  assert.equal(await focused(page), 'cell 2026-06-16');
  assert.equal(await marked(), true);
  await page.keyboard.press(' ');
  assert.equal(await focused(page), 'cell 2026-06-16');
  assert.equal(await marked(), false);
  await press(page, ['PageDown', 'End']);
  assert.equal(await focused(page), 'cell 2026-07-18');
  assert.equal(await page.textContent('#settingsHolidayTitle'), '2026年7月');
  assert.deepEqual(page.errors, []);
});

test('the picker opens on the selected day (today when none), moves with the keys and Enter chooses', async (t) => {
  const page = await app.open(t, { view: 'date-calc' });
  await page.focus('#dateDiffStart');
  await page.keyboard.press('F4');
  assert.equal(await focused(page), 'cell 2026-06-12', 'an empty field opens on today');
  await page.keyboard.press('Escape');

  await page.fill('#dateDiffStart', '2026/6/1');
  await page.keyboard.press('F4');
  assert.equal(await focused(page), 'cell 2026-06-01');
  await press(page, ['ArrowLeft']);
  assert.equal(await focused(page), 'cell 2026-05-31');
  assert.equal(await page.textContent('#tfPickerTitle'), '2026年5月');
  await press(page, ['PageDown', 'ArrowDown', 'Home']);
  assert.equal(await focused(page), 'cell 2026-07-05');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('.tf-picker-backdrop', (backdrop) => backdrop.hidden), true);
  assert.equal(await page.inputValue('#dateDiffStart'), '2026-07-05');
  assert.equal(await focused(page), 'dateDiffStart');

  // Space selects without closing; Tab goes on from the grid to Cancel.
  await page.keyboard.press('F4');
  await press(page, ['ArrowRight', ' ']);
  assert.deepEqual(await page.$$eval('#tfPickerGrid .is-selected', (cells) => cells.map((cell) => cell.dataset.ymd)), ['2026-07-06']);
  assert.equal(await focused(page), 'cell 2026-07-06');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.action), 'cancel');
  assert.deepEqual(page.errors, []);
});
