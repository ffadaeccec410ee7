// The shared date picker in Chromium with a fixed "today" (12 June 2026): the fields'
// buttons, what opens for which field text, OK and the ways to close, the keys, Today
// and month moves, a language switch, the focus, one date picked for the date
// calculator, and a page whose picker cannot load.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { showView, useApp } from '../../../tests/page/harness.mjs';

const app = useApp();

const markedFieldCount = 6;

const waitForPickers = (page) => page.waitForFunction(
  (count) => document.querySelectorAll('[data-picker-ready="true"]').length === count,
  markedFieldCount,
);

// The date calculator's start field, empty, with every "input" and "change" that reaches
// the document from it recorded in window.fieldEvents.
async function openPage(t) {
  const page = await app.open(t, { today: '2026-06-12' });
  // The pickers come with the engine, which the first tool opened loads.
  await showView(page, 'date-calc');
  await waitForPickers(page);
  await page.evaluate(() => {
    window.fieldEvents = [];
    for (const type of ['input', 'change']) {
      document.addEventListener(type, (event) => {
        if (event.target.id === 'dateDiffStart') window.fieldEvents.push(type);
      });
    }
  });
  return page;
}

const withPicker = (page, body, argument) => page.evaluate(`(async () => {
  const picker = await import('/assets/calendar/ui/date-picker.js');
  return (${body})(picker, ${JSON.stringify(argument ?? null)});
})()`);

const pickerState = (page) => page.evaluate(() => ({
  open: !document.querySelector('.tf-picker-backdrop').hidden,
  title: document.getElementById('tfPickerTitle').textContent,
  selected: [...document.querySelectorAll('#tfPickerGrid .is-selected')].map((cell) => cell.dataset.ymd),
  detail: [...document.querySelectorAll('#tfPickerDetail .tf-detail-row')]
    .map((row) => [row.querySelector('span').textContent, row.querySelector('strong').textContent]),
}));

// What has the focus: an id, a grid cell's date or a picker button's role.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  if (element.id) return element.id;
  if (element.dataset.ymd) return `cell ${element.dataset.ymd}`;
  return element.dataset.action ?? element.dataset.nav ?? element.className;
});

const field = (page) => page.inputValue('#dateDiffStart');
const fieldEvents = (page) => page.evaluate(() => window.fieldEvents);

async function setField(page, text) {
  await page.fill('#dateDiffStart', text);
  // Leaving the edited field sends its own "change", which is not the picker's.
  await page.$eval('#dateDiffStart', (target) => target.blur());
  await page.evaluate(() => { window.fieldEvents.length = 0; });
}

async function openFor(page, text) {
  await setField(page, text);
  await page.click('#dateDiffStart + .date-picker-btn');
}

test('initDatePickers gives each marked field one named button and builds one dialog', async (t) => {
  const page = await openPage(t);
  const layout = () => page.evaluate(() => ({
    fields: [...document.querySelectorAll('[data-date-picker]')].map((marked) => {
      const container = marked.parentElement;
      const buttons = [...container.querySelectorAll('.date-picker-btn')];
      return [
        marked.id, marked.dataset.pickerReady, container.className, container.children.length, buttons.length,
        buttons[0].type, buttons[0].getAttribute('aria-label'), buttons[0].innerHTML,
      ].join('|');
    }),
    dialogs: document.querySelectorAll('.tf-picker-backdrop').length,
  }));
  const expected = ['checkDateInput', 'dateDiffStart', 'dateDiffEnd', 'dateDueStart', 'interestStart', 'interestEnd']
    .map((id) => `${id}|true|date-field|2|1|button|打开日历选择|<span aria-hidden="true">📅</span>`);
  assert.deepEqual(await layout(), { fields: expected, dialogs: 1 });

  await withPicker(page, ({ initDatePickers }) => { initDatePickers(); initDatePickers(document); });
  assert.deepEqual(await layout(), { fields: expected, dialogs: 1 });

  const dialog = await page.evaluate(() => {
    const backdrop = document.querySelector('.tf-picker-backdrop');
    const box = backdrop.firstElementChild;
    const describe = (element) => [element.tagName.toLowerCase(), element.className, element.id,
      ...['type', 'data-nav', 'data-action', 'aria-label'].map((name) => element.getAttribute(name) ?? '')]
      .join(' ').trim().replace(/\s+/g, ' ');
    return {
      atBodyEnd: document.body.lastElementChild === backdrop,
      hidden: backdrop.hidden,
      box: ['role', 'aria-modal', 'aria-labelledby', 'tabindex'].map((name) => box.getAttribute(name)),
      parts: [...box.querySelectorAll('*')].filter((element) => element.closest('#tfPickerGrid, #tfPickerWeekdays') === null
        || element.matches('#tfPickerGrid, #tfPickerWeekdays')).map(describe),
    };
  });
  assert.deepEqual(dialog, {
    atBodyEnd: true,
    hidden: true,
    box: ['dialog', 'true', 'tfPickerTitle', '-1'],
    parts: [
      'div tf-picker-header',
      'button tf-cal-nav button prev prev',
      'div tf-picker-title-wrap',
      'h2 tf-picker-title tfPickerTitle',
      'button link-btn tf-picker-today button today',
      'button tf-cal-nav button next next',
      'div tf-cal-weekdays tfPickerWeekdays',
      'div tf-cal-grid tfPickerGrid',
      'div tf-picker-detail tfPickerDetail',
      'div tf-picker-actions',
      'button btn btn-secondary button cancel',
      'button btn button confirm',
    ],
  });

  // A field added later is enhanced by a call for its part of the page, once.
  const late = () => page.evaluate(() => {
    const added = document.getElementById('lateField');
    return [added.dataset.pickerReady, added.parentElement.className, document.querySelectorAll('#lateBox .date-picker-btn').length];
  });
  await page.evaluate(() => {
    const box = document.createElement('div');
    box.id = 'lateBox';
    box.innerHTML = '<input id="lateField" data-date-picker>';
    document.getElementById('view-date-calc').append(box);
  });
  await withPicker(page, ({ initDatePickers }) => initDatePickers(document.getElementById('lateBox')));
  await withPicker(page, ({ initDatePickers }) => initDatePickers(document.getElementById('lateBox')));
  assert.deepEqual(await late(), ['true', 'date-field', 1]);
  assert.deepEqual(page.errors, []);
});

test('the field\'s text decides the month and the selection; OK writes the key and sends input, then change', async (t) => {
  const page = await openPage(t);
  const june1 = [['公历', '2026年6月1日'], ['农历', '农历丙午年四月十六'], ['星期', '一']];
  const cases = [
    { text: '', title: '2026年6月', selected: [], detail: [], written: '', events: [] },
    { text: '2026/6/1', title: '2026年6月', selected: ['2026-06-01'], detail: june1, written: '2026-06-01', events: ['input', 'change'] },
    { text: ' 2026-6-1 ', title: '2026年6月', selected: ['2026-06-01'], detail: june1, written: '2026-06-01', events: ['input', 'change'] },
    { text: '2026-02-30', title: '2026年6月', selected: [], detail: [], written: '2026-02-30', events: [] },
    { text: '<b>2026-10-01</b>', title: '2026年6月', selected: [], detail: [], written: '<b>2026-10-01</b>', events: [] },
    // 国庆节 is a festival too: the picker has no festival row.
    {
      text: '2026-10-01',
      title: '2026年10月',
      selected: ['2026-10-01'],
      detail: [['公历', '2026年10月1日'], ['农历', '农历丙午年八月廿一'], ['星期', '四'], ['法定假日', '国庆节 · 休']],
      written: '2026-10-01',
      events: ['input', 'change'],
    },
    {
      text: '2026-04-05',
      title: '2026年4月',
      selected: ['2026-04-05'],
      detail: [['公历', '2026年4月5日'], ['农历', '农历丙午年二月十八'], ['星期', '日'], ['法定假日', '清明节 · 休'], ['节气', '清明']],
      written: '2026-04-05',
      events: ['input', 'change'],
    },
  ];
  for (const { text, title, selected, detail, written, events } of cases) {
    await openFor(page, text);
    assert.deepEqual(await pickerState(page), { open: true, title, selected, detail }, text);
    await page.click('[data-action="confirm"]');
    assert.equal((await pickerState(page)).open, false, text);
    assert.equal(await field(page), written, text);
    assert.deepEqual(await fieldEvents(page), events, text);
  }

  // A day picked in the grid, and the caller's callback, which hears the key after the field.
  await setField(page, '');
  const heard = withPicker(page, ({ openDatePicker }) => new Promise((resolve) => {
    const target = document.getElementById('dateDiffStart');
    openDatePicker(target, { onSelect: (ymd) => resolve([ymd, target.value, [...window.fieldEvents]]) });
  }));
  await page.click('#tfPickerGrid [data-ymd="2026-05-31"]');
  assert.deepEqual(await pickerState(page), {
    open: true,
    title: '2026年6月',
    selected: ['2026-05-31'],
    detail: [['公历', '2026年5月31日'], ['农历', '农历丙午年四月十五'], ['星期', '日']],
  });
  await page.click('[data-action="confirm"]');
  assert.deepEqual(await heard, ['2026-05-31', '2026-05-31', ['input', 'change']]);
  assert.deepEqual(page.errors, []);
});

test('Escape, Cancel and a click on the dark area close without writing; a click inside does not close', async (t) => {
  const page = await openPage(t);
  const closers = {
    Escape: () => page.keyboard.press('Escape'),
    Cancel: () => page.click('[data-action="cancel"]'),
    backdrop: () => page.mouse.click(8, 8),
  };
  for (const [name, close] of Object.entries(closers)) {
    // Reopened, the picker shows the field's day, not the one chosen before it closed.
    await openFor(page, '2026-06-01');
    assert.deepEqual((await pickerState(page)).selected, ['2026-06-01'], name);
    await page.click('#tfPickerGrid [data-ymd="2026-06-20"]');
    await page.click('#tfPickerTitle');
    await page.click('#tfPickerDetail');
    await page.click('.tf-picker-actions');
    const inside = await pickerState(page);
    assert.deepEqual([inside.open, inside.selected], [true, ['2026-06-20']], name);
    await close();
    assert.equal((await pickerState(page)).open, false, name);
    assert.equal(await field(page), '2026-06-01', name);
    assert.deepEqual(await fieldEvents(page), [], name);
    assert.equal(await focused(page), 'dateDiffStart', name);
  }

  // An emptied field reopens with nothing chosen and no detail.
  await openFor(page, '');
  assert.deepEqual(await pickerState(page), { open: true, title: '2026年6月', selected: [], detail: [] });
  await page.keyboard.press('Escape');

  // A press inside the dialog released on the dark area is a drag, not a click outside.
  await openFor(page, '2026-06-01');
  const box = await page.locator('#tfPickerTitle').boundingBox();
  await page.mouse.move(box.x + 5, box.y + 5);
  await page.mouse.down();
  await page.mouse.move(8, 8);
  await page.mouse.up();
  assert.equal((await pickerState(page)).open, true);
});

test('F4 and Alt+Down open the picker from the field; other keys type as usual', async (t) => {
  const page = await openPage(t);
  await page.fill('#dateDiffStart', '2026-10-01');
  for (const key of ['F4', 'Alt+ArrowDown']) {
    await page.focus('#dateDiffStart');
    await page.keyboard.press(key);
    assert.deepEqual((await pickerState(page)).selected, ['2026-10-01'], key);
    assert.equal((await pickerState(page)).open, true, key);
    await page.keyboard.press('Escape');
  }
  await page.fill('#dateDiffStart', '');
  await page.focus('#dateDiffStart');
  await page.keyboard.type('2026');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Shift+F4');
  assert.equal((await pickerState(page)).open, false);
  assert.equal(await field(page), '2026');

  // An input method composing, and Alt+F4, which closes the window, leave the key alone.
  const untouched = await page.evaluate(() => {
    const target = document.getElementById('dateDiffStart');
    return [{ key: 'F4', isComposing: true }, { key: 'F4', altKey: true }, { key: 'ArrowDown', altKey: true, isComposing: true }]
      .map((init) => {
        const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
        target.dispatchEvent(event);
        return [event.defaultPrevented, !document.querySelector('.tf-picker-backdrop').hidden];
      });
  });
  assert.deepEqual(untouched, [[false, false], [false, false], [false, false]]);
});

test('Today selects today without writing; the arrows move months and stop at the ends of the range', async (t) => {
  const page = await openPage(t);
  await openFor(page, '2026-01-20');
  await page.click('[data-nav="prev"]');
  assert.deepEqual(await pickerState(page), {
    open: true,
    title: '2025年12月',
    selected: [],
    detail: [['公历', '2026年1月20日'], ['农历', '农历乙巳年十二月初二'], ['星期', '二'], ['节气', '大寒']],
  });
  await page.click('[data-nav="next"]');
  await page.click('[data-nav="next"]');
  assert.equal((await pickerState(page)).title, '2026年2月');

  await page.click('[data-action="today"]');
  const state = await pickerState(page);
  assert.deepEqual([state.title, state.selected, state.detail[0]], ['2026年6月', ['2026-06-12'], ['公历', '2026年6月12日']]);
  assert.match(await page.getAttribute('#tfPickerGrid [data-ymd="2026-06-12"]', 'class'), /is-today is-selected/);
  assert.equal(await field(page), '2026-01-20');
  assert.deepEqual(await fieldEvents(page), []);
  await page.click('[data-action="confirm"]');
  assert.equal(await field(page), '2026-06-12');
  assert.deepEqual(await fieldEvents(page), ['input', 'change']);

  const ends = [
    ['0001-01-15', '1年1月', { prev: true, next: false }],
    ['9999-12-31', '9999年12月', { prev: false, next: true }],
  ];
  for (const [text, title, disabled] of ends) {
    await openFor(page, text);
    const shown = await page.evaluate(() => ({
      title: document.getElementById('tfPickerTitle').textContent,
      prev: document.querySelector('[data-nav="prev"]').disabled,
      next: document.querySelector('[data-nav="next"]').disabled,
    }));
    assert.deepEqual(shown, { title, ...disabled }, text);
    await page.keyboard.press('Escape');
  }
});

test('a language switch redraws the open picker and renames every picker button', async (t) => {
  const page = await openPage(t);
  await openFor(page, '2026/6/19');
  const texts = () => page.evaluate(() => ({
    title: document.getElementById('tfPickerTitle').textContent,
    weekdays: document.getElementById('tfPickerWeekdays').textContent,
    buttons: [...document.querySelectorAll('.tf-picker [data-action]')].map((button) => button.textContent),
    badge: document.querySelector('#tfPickerGrid [data-ymd="2026-06-19"] .tf-cal-badge').textContent,
    labels: [...document.querySelectorAll('.date-picker-btn')]
      .map((button) => `${button.getAttribute('aria-label')}|${button.title}`),
  }));
  const setLocale = (locale) => page.evaluate(async (next) => (await import('/assets/shell/locale.js')).setLocale(next), locale);

  await setLocale('en');
  const english = await texts();
  assert.deepEqual(english, {
    title: 'June 2026',
    weekdays: 'SunMonTueWedThuFriSat',
    buttons: ['Today', 'Cancel', 'OK'],
    badge: 'Off',
    labels: new Array(markedFieldCount).fill('Open calendar picker|Open calendar picker'),
  });
  assert.deepEqual((await pickerState(page)).detail, [
    ['Solar', 'Fri 19 Jun 2026'], ['Lunar', 'Month 5, day 5 · 农历丙午年五月初五'], ['Weekday', 'Friday'],
    ['Public holiday', 'Dragon Boat Festival 端午节 · Off'],
  ]);

  await page.keyboard.press('Escape');
  await setLocale('zh');
  assert.deepEqual((await texts()).labels, new Array(markedFieldCount).fill('打开日历选择|打开日历选择'));
  await openFor(page, '2026/6/19');
  const chinese = await texts();
  assert.deepEqual([chinese.title, chinese.weekdays, chinese.buttons, chinese.badge],
    ['2026年6月', '日一二三四五六', ['今天', '取消', '确定'], '休']);
});

test('the focus opens on the chosen day, Tab keeps it in the dialog, and it goes back to the field', async (t) => {
  const page = await openPage(t);
  await openFor(page, '2026-06-01');
  assert.equal(await focused(page), 'cell 2026-06-01');
  // The grid is one Tab stop, between the header and the actions.
  for (const expected of ['cancel', 'confirm', 'prev', 'today', 'next', 'cell 2026-06-01']) {
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), expected);
  }
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'next');

  // Choosing a day by keyboard keeps the focus on the redrawn day.
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press(' ');
  assert.deepEqual((await pickerState(page)).selected, ['2026-06-02']);
  assert.equal(await focused(page), 'cell 2026-06-02');

  await page.click('[data-action="confirm"]');
  assert.equal(await focused(page), 'dateDiffStart');
  assert.equal(await field(page), '2026-06-02');
});

test('a date picked for the date calculator\'s start is what the next calculation counts from', async (t) => {
  const page = await openPage(t);
  await page.click('#dateDiffStart + .date-picker-btn');
  await page.click('[data-nav="prev"]');
  await page.click('#tfPickerGrid [data-ymd="2026-05-01"]');
  await page.click('[data-action="confirm"]');
  await page.fill('#dateDiffEnd', '2026-06-12');
  await page.click('#dateDiffCalc');
  const rows = await page.$$eval('#dateDiffResultRows .meta-row', (drawn) => drawn.map((row) => row.textContent));
  // 劳动节 2026: rest 05-01 to 05-05, work on Saturday 05-09; 端午节 is after 06-12: 29 workdays after 05-01.
  assert.deepEqual(rows, ['起始日期2026年5月1日 星期五', '结束日期2026年6月12日 星期五', '自然日（不含起始日）42 天',
    '自然日（含首尾）43 天', '工作日（不含起始日）29 天']);
});

test('a picker that cannot load leaves the fields plain and the page working', async (t) => {
  const page = await app.open(t, {
    prepare: (opening) => opening.route('**/calendar/ui/date-picker.js', (route) => route.abort()),
  });
  await page.click('.sidebar [data-view="date-calc"]');
  await page.fill('#dateDiffStart', '2026-06-01');
  await page.keyboard.press('F4');
  const shown = await page.evaluate(() => ({
    view: document.querySelector('.view.active').id,
    buttons: document.querySelectorAll('.date-picker-btn, .tf-picker-backdrop').length,
    value: document.getElementById('dateDiffStart').value,
  }));
  assert.deepEqual(shown, { view: 'view-date-calc', buttons: 0, value: '2026-06-01' });
  assert.deepEqual(page.errors, []);
});
