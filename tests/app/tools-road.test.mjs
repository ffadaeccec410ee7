// Every tool in the real app, once through its main path and once into its own failure
// message: the views are reached from the sidebar, typed into with the driver's key
// events and read back as the page shows them. One app start for the whole table.
// TALLYFOLD_APP_TEST_BINARY names the test build.
import { describe, test } from 'node:test';

import { useDesktopApp } from './desktop.mjs';
import { Keys } from './webdriver.mjs';

// Steps: ['type', selector, text] replaces a field's text by typing, ['click', selector],
// ['month', 'YYYY年M月'] pages the calendar to that month with its arrows. `shows` and
// `fails` map selectors to the texts of every element they match.
const cases = [
  {
    tool: 'uppercase reverse check',
    view: 'rmb-reverse',
    main: [['type', '#rmbRevAmount', '1234.56'], ['type', '#rmbRevInput', '壹仟贰佰叁拾肆圆伍角陆分']],
    shows: { '#rmbRevResult': ['1234.56'], '#rmbRevVerify.match:not([hidden])': ['✓ 与左侧金额 1234.56 一致'] },
    failure: [['type', '#rmbRevInput', '两元']],
    fails: {
      '#rmbRevError:not([hidden])': ['无法识别的大写格式'], '#rmbRevResult': [''], '#rmbRevVerify:not([hidden])': [],
    },
  },
  {
    tool: 'cheque date',
    view: 'check-date',
    main: [['type', '#checkDateInput', `2026-06-12${Keys.enter}`]],
    shows: { '#checkDateResult': ['贰零贰陆年陆月壹拾贰日'] },
    failure: [['type', '#checkDateInput', `2026-02-30${Keys.enter}`]],
    fails: { '#checkDateError:not([hidden])': ['请输入有效日期，如 2026-06-12'], '#checkDateResult': [''] },
  },
  {
    tool: 'amount formatting',
    view: 'format',
    main: [['type', '#formatInput', `1234567.89${Keys.enter}`]],
    shows: { '#formatResult': ['1,234,567.89'] },
    failure: [['type', '#formatInput', 'abc'], ['click', '#formatCalc']],
    fails: { '#formatError:not([hidden])': ['请输入有效数字'], '#formatResult': [''] },
  },
  {
    tool: 'price–tax split',
    view: 'tax',
    main: [['type', '#taxAmount', `1130${Keys.enter}`]],
    shows: { '#taxResultRows .meta-value': ['1130', '13%', '1000.00', '130.00', '1130.00'] },
    failure: [['type', '#taxAmount', 'abc'], ['click', '#taxCalc']],
    fails: { '#taxError:not([hidden])': ['请输入有效金额'], '#taxResultRows .meta-value': [] },
  },
  {
    tool: 'salary tax',
    view: 'iit',
    main: [['type', '#iitGross', '15000'], ['type', '#iitSocial', '2000'], ['type', '#iitAdditional', '2000'],
      ['click', '#iitCalc']],
    shows: {
      // The view starts at today's month, June: six months so far.
      '#iitResultRows .meta-value': ['15000.00', '2000.00', '2000.00', '36000.00', '3%', '180.00', '12820.00', '1080.00'],
    },
    failure: [['type', '#iitSocial', '   '], ['click', '#iitCalc']],
    fails: { '#iitError:not([hidden])': ['请输入有效专项扣除'], '#iitResultRows .meta-value': [] },
  },
  {
    tool: 'interest',
    view: 'interest',
    main: [['type', '#interestPrincipal', '100000'], ['type', '#interestRate', '5'], ['type', '#interestDays', '90'],
      ['click', '#interestCalc']],
    shows: { '#interestResultRows .meta-value': ['100000.00', '5%', '90 天', '365', '1232.88', '101232.88'] },
    failure: [['type', '#interestRate', '-5'], ['click', '#interestCalc']],
    fails: { '#interestError:not([hidden])': ['请输入有效利率'], '#interestResultRows .meta-value': [] },
  },
  {
    tool: 'loan',
    view: 'loan',
    main: [['type', '#loanPrincipal', '10000'], ['type', '#loanRate', '6'], ['type', '#loanMonths', '12'],
      ['click', '#loanCalc']],
    shows: {
      '#loanSummaryRows .meta-value': ['等额本息', '10000.00', '6%', '12', '860.66', '327.96', '10327.96'],
      '#loanScheduleTable tbody tr:first-child td': ['1', '860.66', '810.66', '50.00', '9189.34'],
      '#loanScheduleTable tbody tr:nth-last-child(2) td': ['12', '860.70', '856.42', '4.28', '0.00'],
      '#loanScheduleTable tbody tr:last-child td': ['第1年小计', '10327.96', '10000.00', '327.96', '0.00'],
    },
    failure: [['type', '#loanMonths', '0'], ['click', '#loanCalc']],
    fails: {
      '#loanError:not([hidden])': ['请输入有效期数（月）'], '#loanSummaryRows .meta-value': [],
      '#loanScheduleCard:not([hidden])': [],
    },
  },
  {
    tool: 'depreciation',
    view: 'depreciation',
    main: [['type', '#deprCost', '120000'], ['type', '#deprSalvage', '5000'], ['type', '#deprYears', '5'],
      ['click', '#deprCalc']],
    shows: {
      '#deprResultRows .meta-value': ['120000.00', '5000.00', '5', '115000.00', '23000.00', '1916.67'],
      '#deprScheduleTable tbody tr:last-child td': ['60', '5', '12', '1916.47', '115000.00', '5000.00'],
    },
    failure: [['type', '#deprSalvage', '120000'], ['click', '#deprCalc']],
    fails: {
      '#deprError:not([hidden])': ['残值不能大于或等于原值'], '#deprResultRows .meta-value': [],
      '#deprScheduleCard:not([hidden])': [],
    },
  },
  {
    tool: 'allocation',
    view: 'allocate',
    main: [['type', '#allocTotal', '10000'], ['type', '#allocWeights', `3${Keys.enter}2${Keys.enter}1`],
      ['click', '#allocCalc']],
    shows: {
      '#allocResultTable tbody td': ['1', '3', '3', '50%', '5000.00', '2', '2', '2', '33.3333%', '3333.33',
        '3', '1', '1', '16.6667%', '1666.67', '合计', '6', '100%', '10000.00'],
    },
    failure: [['type', '#allocWeights', `0${Keys.enter}0`], ['click', '#allocCalc']],
    fails: { '#allocError:not([hidden])': ['权重之和须大于 0'], '#allocResultCard:not([hidden])': [] },
  },
  {
    tool: 'date calculation',
    view: 'date-calc',
    // The later date first: the one workday counted is 2026-06-12, a Friday.
    main: [['type', '#dateDiffStart', '2026-06-12'], ['type', '#dateDiffEnd', '2026-06-11'], ['click', '#dateDiffCalc']],
    shows: { '#dateDiffResultRows dd': ['2026年6月12日 星期五', '2026年6月11日 星期四', '-1 天', '2 天', '1 天'] },
    failure: [['type', '#dateDiffStart', ''], ['type', '#dateDiffEnd', ''], ['click', '#dateDiffCalc']],
    fails: { '#dateDiffError:not([hidden])': ['请输入有效日期，如 2026-06-12'], '#dateDiffResultRows dd': [] },
  },
  {
    tool: 'ID card validation',
    view: 'validate',
    main: [['click', '[data-val-tab="id"]'], ['type', '#validateIdInput', '000000200001010013'],
      ['click', '#validateIdBtn']],
    shows: {
      '#validateIdRows .meta-value': ['000000200001010013', '2000-01-01', '26 岁', '男', '000000'],
      '#validateIdRows .val-ok-hint': ['✓ 身份证格式与校验码正确'],
    },
    failure: [['type', '#validateIdInput', '000000200001010010'], ['click', '#validateIdBtn']],
    fails: { '#validateIdError:not([hidden])': ['校验码不正确'], '#validateIdRows .meta-value': [] },
  },
  {
    tool: 'bank card validation',
    view: 'validate',
    main: [['click', '[data-val-tab="bank"]'], ['type', '#validateBankInput', '1234 5678 9012 3452'],
      ['click', '#validateBankBtn']],
    shows: {
      '#validateBankRows .meta-value': ['1234 **** **** 3452', '16 位'],
      '#validateBankRows .val-ok-hint': ['✓ 通过 Luhn 校验'],
    },
    failure: [['type', '#validateBankInput', '1234 5678 9012 3453'], ['click', '#validateBankBtn']],
    fails: { '#validateBankError:not([hidden])': ['未通过 Luhn 校验'], '#validateBankRows .meta-value': [] },
  },
  {
    tool: 'calendar',
    view: 'calendar',
    main: [['month', '2026年6月'], ['click', '#calendarGrid [data-ymd="2026-06-12"]']],
    shows: {
      '#calendarTitle': ['2026年6月'],
      '#calendarDetailBody dd': ['2026年6月12日', '农历丙午年四月廿七', '五'],
    },
    // The calendar takes no typed input, so it has no failure message; its second road is
    // a statutory holiday instead.
    failure: [['month', '2026年10月'], ['click', '#calendarGrid [data-ymd="2026-10-01"]']],
    fails: {
      '#calendarTitle': ['2026年10月'],
      '#calendarDetailBody dd': ['2026年10月1日', '农历丙午年八月廿一', '四', '国庆节 · 休', '国庆节'],
    },
  },
];

describe('every tool in the app window', { timeout: 900_000 }, () => {
  const app = useDesktopApp();
  const { click, open, type } = app;

  // Pages with the arrows; the number of steps comes from the title the view shows.
  async function pageCalendarTo(title) {
    const [year, month] = title.match(/\d+/g).map(Number);
    await app.waitUntil(async () => {
      const shown = await app.execute(`return document.getElementById('calendarTitle').textContent`);
      if (shown === title) return true;
      const [shownYear, shownMonth] = (shown.match(/\d+/g) ?? ['0', '0']).map(Number);
      await click(shownYear * 12 + shownMonth < year * 12 + month ? '#calendarNext' : '#calendarPrev');
      return false;
    }, { timeoutMs: 30_000, intervalMs: 50, what: `the calendar to show ${title}` });
  }

  async function run(steps) {
    for (const [kind, target, text] of steps) {
      if (kind === 'type') await type(target, text);
      else if (kind === 'click') await click(target);
      else await pageCalendarTo(target);
    }
  }

  const shownTexts = (selectors) => app.execute(`return Object.fromEntries(arguments[0].map((selector) =>
    [selector, [...document.querySelectorAll(selector)].map((element) => element.textContent)]))`, selectors);

  // The page may still be drawing; the last texts seen make the failure message.
  const expectShown = (expected, what) => app.expectEventually(() => shownTexts(Object.keys(expected)), expected, what);

  for (const { tool, view, main, shows, failure, fails } of cases) {
    test(tool, async () => {
      await open(view);
      await run(main);
      await expectShown(shows, `${tool}: the main path`);
      await run(failure);
      await expectShown(fails, `${tool}: the failure`);
    });
  }
});
