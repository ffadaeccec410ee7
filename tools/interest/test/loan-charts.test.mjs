// The loan's charts in Chromium, drawn from the page engine's computeLoan results as
// the loan view announces them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../../tests/page/harness.mjs';
import { fillFields, isHidden, openTool, switchLanguage } from './view-page.mjs';

const app = useApp();

// 24000 at 12 % (1 % a month), equal principal over 24 months: 1000 principal a month,
// interest 240, 230, … 10, so 2220 in the first twelve periods and 780 in the next.
const LOAN = { mode: 'equalPrincipal', principal: '24000', rate: '12', months: '24', events: [] };

/** Binds the charts to a container of their own and announces `input`'s result (null: none). */
async function announce(page, input) {
  await page.evaluate(async (loan) => {
    const { engine } = await import('/assets/shell/engine.js');
    const { bindLoanCharts } = await import('/assets/tools/interest/loan-charts.js');
    let container = document.getElementById('loanChartsUnderTest');
    if (!container) {
      container = document.createElement('div');
      container.id = 'loanChartsUnderTest';
      document.querySelector('#view-loan').append(container);
      bindLoanCharts(container);
    }
    container.dispatchEvent(new CustomEvent('loanresult', { detail: loan && engine.computeLoan(loan) }));
  }, input);
}

/** Each chart's caption and text alternative [title, description]. */
const charts = (page, containerId = 'loanChartsUnderTest') => page.$$eval(`#${containerId} figure`, (figures) => figures.map((figure) => {
  const svg = figure.querySelector('svg');
  return [figure.querySelector('figcaption').textContent,
    svg && svg.getAttribute('aria-labelledby').split(' ').map((id) => document.getElementById(id).textContent)];
}));

test('the bars list each year\'s principal and interest; the ring the totals and the interest share', async (t) => {
  const page = await openTool(app, t, 'loan');
  await announce(page, LOAN);
  assert.deepEqual(await charts(page), [
    ['每年还款构成', ['每年还款构成', '共 2 年，本金合计 24000.00，利息合计 3000.00；'
      + '第1年：本金 12000.00，利息 2220.00，合计 14220.00；第2年：本金 12000.00，利息 780.00，合计 12780.00']],
    ['本金与利息占比', ['本金与利息占比', '还款总额 27000.00，利息占 11.1%；本金：24000.00；利息：3000.00']],
  ]);
  // The first year's bar is the taller: its top is the axis's labelled top.
  assert.deepEqual(await page.$$eval('#loanChartsUnderTest .chart-axis text', (texts) => texts.slice(0, 2).map((text) => text.textContent)),
    ['14220.00', '0']);
  assert.deepEqual(await page.$$eval('#loanChartsUnderTest .chart-centre text', (texts) => texts.map((text) => text.textContent)),
    ['利息占比', '11.1%']);
});

test('with a first date the bars are calendar years, the first and last ones partial', async (t) => {
  const page = await openTool(app, t, 'loan');
  await announce(page, { ...LOAN, firstDate: '2026-07-01' });
  const [[, [, bars]]] = await charts(page);
  assert.equal(bars, ['共 3 年，本金合计 24000.00，利息合计 3000.00', '2026年：本金 6000.00，利息 1290.00，合计 7290.00',
    '2027年：本金 12000.00，利息 1500.00，合计 13500.00', '2028年：本金 6000.00，利息 210.00，合计 6210.00'].join('；'));
});

test('a loan without interest is a whole ring of principal; no result takes the charts away', async (t) => {
  const page = await openTool(app, t, 'loan');
  await announce(page, { ...LOAN, rate: '0' });
  const [, [, [, ring]]] = await charts(page);
  assert.equal(ring, '还款总额 24000.00，利息占 0%；本金：24000.00；利息：0.00');
  assert.equal(await page.$$eval('#loanChartsUnderTest .chart-ring .chart-mark', (marks) => marks.length), 1);
  await announce(page, null);
  assert.deepEqual((await charts(page)).map(([caption, alternative]) => [caption, alternative]),
    [['每年还款构成', null], ['本金与利息占比', null]]);
});

test('a language switch redraws both charts from the held result', async (t) => {
  const page = await openTool(app, t, 'loan');
  await announce(page, LOAN);
  await switchLanguage(page, 'en');
  assert.deepEqual(await charts(page), [
    ['Repayments by year', ['Repayments by year', '2 years; principal 24000.00 and interest 3000.00 in all; '
      + 'Year 1: principal 12000.00, interest 2220.00, total 14220.00; Year 2: principal 12000.00, interest 780.00, total 12780.00']],
    ['Principal and interest', ['Principal and interest',
      'Total repaid 27000.00, of which interest 11.1%; Principal: 24000.00; Interest: 3000.00']],
  ]);
});

test('the loan view draws both charts with each result, rewords them in English and takes them away on Clear', async (t) => {
  const page = await openTool(app, t, 'loan');
  assert.equal(await isHidden(page, 'loanCharts'), true);
  await page.click('[data-loan-mode="principal"]');
  await fillFields(page, { loanPrincipal: '24000', loanRate: '12', loanMonths: '24', loanFirstDate: '2026-07-01' });
  await page.click('#loanCalc');
  assert.equal(await isHidden(page, 'loanCharts'), false);
  assert.deepEqual(await charts(page, 'loanCharts'), [
    ['每年还款构成', ['每年还款构成', ['共 3 年，本金合计 24000.00，利息合计 3000.00',
      '2026年：本金 6000.00，利息 1290.00，合计 7290.00', '2027年：本金 12000.00，利息 1500.00，合计 13500.00',
      '2028年：本金 6000.00，利息 210.00，合计 6210.00'].join('；')]],
    ['本金与利息占比', ['本金与利息占比', '还款总额 27000.00，利息占 11.1%；本金：24000.00；利息：3000.00']],
  ]);

  await switchLanguage(page, 'en');
  const [[caption, [, bars]], [, [, ring]]] = await charts(page, 'loanCharts');
  assert.equal(caption, 'Repayments by year');
  assert.match(bars, /; 2026: principal 6000\.00, interest 1290\.00, total 7290\.00; /);
  assert.equal(ring, 'Total repaid 27000.00, of which interest 11.1%; Principal: 24000.00; Interest: 3000.00');

  await page.click('#loanClear');
  assert.equal(await isHidden(page, 'loanCharts'), true);
  assert.deepEqual(await charts(page, 'loanCharts'), [['Repayments by year', null], ['Principal and interest', null]]);
});
