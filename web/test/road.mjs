// A short road through every tool, the same wherever the page is opened: one input, the
// result the view shows, and what its copy button puts on the clipboard.
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';

// Steps: ['fill', selector, text], ['press', selector, key], ['click', selector],
// ['select', selector, value].
// `shows` maps selectors to the texts of every element they match.
export const road = [
  {
    view: 'rmb',
    steps: [['fill', '#rmbInput', '1234.56'], ['press', '#rmbInput', 'Enter']],
    shows: { '#rmbResult': ['壹仟贰佰叁拾肆圆伍角陆分'] },
    copy: '#rmbCopy',
    copied: '壹仟贰佰叁拾肆圆伍角陆分',
  },
  {
    view: 'rmb-reverse',
    steps: [['fill', '#rmbRevInput', '壹仟贰佰叁拾肆圆伍角陆分'], ['click', '#rmbRevCalc']],
    shows: { '#rmbRevResult': ['1234.56'] },
    copy: '#rmbRevCopy',
    copied: '1234.56',
  },
  {
    view: 'check-date',
    steps: [['fill', '#checkDateInput', '2026-06-12'], ['press', '#checkDateInput', 'Enter']],
    shows: { '#checkDateResult': ['贰零贰陆年陆月壹拾贰日'] },
    copy: '#checkDateCopy',
    copied: '贰零贰陆年陆月壹拾贰日',
  },
  {
    view: 'format',
    steps: [['fill', '#formatInput', '1234567.89'], ['press', '#formatInput', 'Enter']],
    shows: { '#formatResult': ['1,234,567.89'] },
    copy: '#formatCopy',
    copied: '1,234,567.89',
  },
  {
    view: 'tax',
    steps: [['fill', '#taxAmount', '1130'], ['press', '#taxAmount', 'Enter']],
    shows: { '#taxResultRows .meta-value': ['1130', '13%', '1000.00', '130.00', '1130.00'] },
    copy: '#taxCopyTax',
    copied: '130.00',
  },
  {
    view: 'date-calc',
    // Ten workdays from Friday 12 June 2026 over the Dragon Boat Festival (19 June).
    steps: [['click', '[data-date-tab="due"]'], ['fill', '#dateDueStart', '2026-06-12'], ['fill', '#dateDueDays', '10'],
      ['click', '[data-due-mode="work"]'], ['click', '#dateDueCalc']],
    shows: { '#dateDueResultRows .tf-highlight': ['2026年6月29日 星期一'] },
    copy: '#dateDueCopy',
    copied: '2026-06-29',
  },
  {
    view: 'interest',
    steps: [['fill', '#interestPrincipal', '100000'], ['fill', '#interestRate', '5'], ['fill', '#interestDays', '90'],
      ['click', '#interestCalc']],
    shows: { '#interestResultRows .meta-value': ['100000.00', '5%', '90 天', '365', '1232.88', '101232.88'] },
    copy: '#interestCopy',
    copied: '利息：1232.88（90 天 / 365 基数）',
  },
  {
    view: 'loan',
    steps: [['fill', '#loanPrincipal', '10000'], ['fill', '#loanRate', '6'], ['fill', '#loanMonths', '12'],
      ['click', '#loanCalc']],
    shows: { '#loanSummaryRows .meta-value': ['等额本息', '10000.00', '6%', '12', '860.66', '327.96', '10327.96'] },
    copy: '#loanCopyTsv',
    copiedLines: { count: 14, first: '期数\t月供\t本金\t利息\t剩余本金', last: '第1年小计\t10327.96\t10000.00\t327.96\t0.00' },
  },
  {
    view: 'depreciation',
    steps: [['fill', '#deprCost', '120000'], ['fill', '#deprSalvage', '5000'], ['fill', '#deprYears', '5'],
      ['click', '#deprCalc']],
    shows: { '#deprResultRows .meta-value': ['120000.00', '5000.00', '5', '115000.00', '23000.00', '1916.67'] },
    copy: '#deprCopy',
    copied: '月折旧：1916.67，年折旧：23000.00',
  },
  {
    view: 'allocate',
    steps: [['fill', '#allocTotal', '100'], ['fill', '#allocWeights', '1\n1\n1'], ['click', '#allocCalc']],
    shows: { '#allocResultTable tbody td:last-child': ['33.33', '33.33', '33.34', '100.00'] },
    copy: '#allocCopy',
    copied: '行\t权重\t比例\t分摊金额\n1\t1\t33.3333%\t33.33\n2\t1\t33.3333%\t33.33\n3\t1\t33.3333%\t33.34\n合计\t3\t100%\t100.00',
  },
  {
    view: 'iit',
    // January, so the month's figures are the year's so far; the view starts at today's month.
    steps: [['select', '#iitMonth', '1'], ['fill', '#iitGross', '15000'], ['fill', '#iitSocial', '2000'],
      ['fill', '#iitAdditional', '2000'], ['click', '#iitCalc']],
    shows: {
      '#iitResultRows .meta-value': ['15000.00', '2000.00', '2000.00', '6000.00', '3%', '180.00', '12820.00', '180.00'],
    },
    copy: '#iitCopy',
    copied: '本月税额：180.00，实发：12820.00',
  },
  {
    view: 'validate',
    steps: [['click', '[data-val-tab="bank"]'], ['fill', '#validateBankInput', '1234 5678 9012 3452'],
      ['click', '#validateBankBtn']],
    shows: { '#validateBankRows .val-ok-hint': ['✓ 通过 Luhn 校验'] },
    copy: '#validateBankCopy',
    copied: '1234567890123452',
  },
  {
    view: 'calendar',
    // The calendar takes no typed input and copies nothing: a day chosen in today's month.
    steps: [['click', '#calendarGrid [data-ymd="2026-06-19"]']],
    shows: { '#calendarDetailBody dd': ['2026年6月19日', '农历丙午年五月初五', '五', '端午节 · 休'] },
  },
];

function shownTexts(page, selectors) {
  return page.evaluate((list) => Object.fromEntries(list.map((selector) =>
    [selector, [...document.querySelectorAll(selector)].map((element) => element.textContent)])), selectors);
}

// The view may still be drawing; the last texts seen make the failure message.
async function expectShown(page, expected, what) {
  let last;
  const deadline = Date.now() + 10_000;
  do {
    last = await shownTexts(page, Object.keys(expected));
    if (isDeepStrictEqual(last, expected)) return;
    await page.waitForTimeout(50);
  } while (Date.now() < deadline);
  assert.deepEqual(last, expected, what);
}

/**
 * Runs one tool's road in an opened page. `readClipboard` gives the clipboard's text; it
 * holds `sentinel` before the copy, so a copy that writes nothing is seen.
 */
export async function runRoad(page, { view, steps, shows, copy, copied, copiedLines }, readClipboard, writeClipboard) {
  await page.click(`.sidebar [data-view="${view}"]`);
  await page.waitForFunction((id) => document.querySelector('.view.active')?.id === `view-${id}`, view);
  for (const [kind, selector, value] of steps) {
    if (kind === 'fill') await page.fill(selector, value);
    else if (kind === 'press') await page.press(selector, value);
    else if (kind === 'select') await page.selectOption(selector, value);
    else await page.click(selector);
  }
  await expectShown(page, shows, `${view}: the result`);
  if (!copy) return;
  await writeClipboard('sentinel');
  // A toast of an earlier copy may still be up.
  await page.evaluate(() => document.getElementById('toastStack').replaceChildren());
  await page.click(copy);
  await page.waitForFunction(() => [...document.querySelectorAll('#toastStack .toast')]
    .some((toast) => toast.textContent === '已复制到剪贴板'));
  const text = await readClipboard();
  if (copiedLines) {
    const lines = text.split('\n');
    assert.deepEqual([lines.length, lines[0], lines.at(-1)], [copiedLines.count, copiedLines.first, copiedLines.last],
      `${view}: the copied lines`);
  } else {
    assert.equal(text, copied, `${view}: the copied text`);
  }
}
