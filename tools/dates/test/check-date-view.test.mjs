// The cheque date view in Chromium, end to end through the page's date engine, with
// "today" taken from a fixed page clock.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { showView, useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

// Local noon, so the day is the same in any time zone the machine runs in.
const noonOf = (year, month, day) => new Date(year, month - 1, day, 12, 0, 0);

async function openCheckDate(t, { today = noonOf(2026, 6, 12), beforeInit } = {}) {
  const page = await app.open(t, { today });
  if (beforeInit) await page.evaluate(beforeInit);
  await showView(page, 'check-date');
  return page;
}

const view = (page) => page.evaluate(() => ({
  field: document.getElementById('checkDateInput').value,
  result: document.getElementById('checkDateResult').textContent,
  error: document.getElementById('checkDateError').hidden ? null : document.getElementById('checkDateError').textContent,
}));

const invalid = '请输入有效日期，如 2026-06-12';

test('the first opening fills in today and converts nothing', async (t) => {
  const page = await openCheckDate(t, { today: noonOf(2031, 1, 9) });
  assert.deepEqual(await view(page), { field: '2031-01-09', result: '', error: null });
  assert.equal(await page.getAttribute('#checkDateInput', 'data-date-picker'), '');
});

test('a date already in the field when the view opens is kept', async (t) => {
  const page = await openCheckDate(t, {
    beforeInit: () => { document.getElementById('checkDateInput').value = '2025/1/2'; },
  });
  assert.deepEqual(await view(page), { field: '2025/1/2', result: '', error: null });
});

test('Today writes the clock\'s date at the time of the click and converts it', async (t) => {
  const page = await openCheckDate(t);
  await page.fill('#checkDateInput', 'nonsense');
  await page.clock.setFixedTime(noonOf(2027, 12, 31));
  await page.click('#checkDateToday');
  assert.deepEqual(await view(page), { field: '2027-12-31', result: '贰零贰柒年壹拾贰月叁拾壹日', error: null });
});

test('typed dates convert on Enter and on Convert', async (t) => {
  const page = await openCheckDate(t);
  const cases = [
    ['2026-06-12', '贰零贰陆年陆月壹拾贰日'],
    ['2026年1月1日', '贰零贰陆年零壹月零壹日'],
    ['2026-01-15', '贰零贰陆年零壹月壹拾伍日'],
    ['2026/10/20', '贰零贰陆年零壹拾月零贰拾日'],
    ['2026-10-30', '贰零贰陆年零壹拾月零叁拾日'],
    ['2025.12.31', '贰零贰伍年壹拾贰月叁拾壹日'],
    ['2026-11-10', '贰零贰陆年壹拾壹月零壹拾日'],
    ['2026-02-19', '贰零贰陆年零贰月壹拾玖日'],
    ['2026-03-21', '贰零贰陆年叁月贰拾壹日'],
    ['2024-02-29', '贰零贰肆年零贰月贰拾玖日'],
    ['2000-03-05', '贰零零零年叁月零伍日'],
    ['0100-01-01', '壹零零年零壹月零壹日'],
    ['\u3000 2026/6/1 ', '贰零贰陆年陆月零壹日'],
  ];
  for (const [typed, uppercase] of cases) {
    await page.fill('#checkDateInput', typed);
    await page.press('#checkDateInput', 'Enter');
    assert.deepEqual(await view(page), { field: typed, result: uppercase, error: null }, typed);
  }
  await page.fill('#checkDateInput', '2026-6-9日');
  await page.click('#checkDateCalc');
  assert.equal((await view(page)).result, '贰零贰陆年陆月零玖日');
});

test('a date pasted with its line end converts like the bare date', async (t) => {
  const page = await openCheckDate(t);
  await page.fill('#checkDateInput', '');
  await page.focus('#checkDateInput');
  await page.keyboard.insertText('2026-10-20\r\n');
  await page.press('#checkDateInput', 'Enter');
  assert.equal((await view(page)).result, '贰零贰陆年零壹拾月零贰拾日');
});

test('every unreadable date shows the one message and empties the result', async (t) => {
  const page = await openCheckDate(t);
  const dialogs = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss();
  });
  // Which dates the engine refuses is its own test's table; here the one code's message,
  // for an empty field, a day past the month's end and markup.
  const cases = ['', '2026-02-30', '<img src=x onerror=alert(1)>'];
  for (const typed of cases) {
    await page.fill('#checkDateInput', '2026-06-12');
    await page.press('#checkDateInput', 'Enter');
    await page.fill('#checkDateInput', typed);
    await page.click('#checkDateCalc');
    assert.deepEqual(await view(page), { field: typed, result: '', error: invalid }, typed);
  }
  assert.equal(await page.$$eval('#view-check-date img', (images) => images.length), 0);
  assert.deepEqual(dialogs, []);
});

test('Copy, Escape and Clear act on the shown result', async (t) => {
  const page = await openCheckDate(t);
  await page.press('#checkDateInput', 'Enter');
  await page.click('#checkDateCopy');
  await page.waitForSelector('.toast');
  assert.equal(await page.textContent('.toast'), '已复制到剪贴板');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '贰零贰陆年陆月壹拾贰日');

  await page.press('#checkDateInput', 'Escape');
  assert.deepEqual(await view(page), { field: '', result: '', error: null });

  await page.fill('#checkDateInput', 'x');
  await page.press('#checkDateInput', 'Enter');
  await page.click('#checkDateClear');
  assert.deepEqual(await view(page), { field: '', result: '', error: null });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'checkDateInput');
  await page.click('#checkDateCopy');
  await page.waitForSelector('.toast-error');
  assert.equal(await page.textContent('.toast-error'), '没有可复制的内容');
});

test('in English the texts change and the uppercase date stays Chinese', async (t) => {
  const page = await openCheckDate(t);
  await page.selectOption('#localeSelect', 'en');
  await page.click('#checkDateToday');
  const texts = await page.evaluate(() => ({
    label: document.querySelector('label[for="checkDateInput"]').textContent,
    buttons: ['checkDateCalc', 'checkDateToday', 'checkDateCopy', 'checkDateClear'].map((id) => document.getElementById(id).textContent),
    hint: document.querySelector('#view-check-date .hint').textContent,
    heading: document.querySelector('#view-check-date .card-section-title').textContent,
    result: document.getElementById('checkDateResult').textContent,
  }));
  assert.deepEqual(texts, {
    label: 'Date',
    buttons: ['Convert', 'Today', 'Copy result', 'Clear'],
    hint: 'Written in the bank form for bills, with 零 where the rules require it against alteration; accepts 2026-06-12, 2026/6/12, 2026年6月12日',
    heading: 'Uppercase date',
    result: '贰零贰陆年陆月壹拾贰日',
  });
  await page.fill('#checkDateInput', '2026-02-29');
  await page.press('#checkDateInput', 'Enter');
  assert.equal((await view(page)).error, 'Enter a valid date, e.g. 2026-06-12');
});
