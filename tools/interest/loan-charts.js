// The loan's two charts: principal and interest stacked per year, and the ring of
// everything repaid split into principal and interest, drawn from the engine's yearly
// sums and totals whenever the loan view announces a result.
import { engine } from '/assets/shell/engine.js';
import { money } from '/assets/shell/number-cells.js';
import { textElement, translate } from '/assets/shell/helpers.js';
import { clearChart, ringChart, stackedBarChart } from '/assets/shell/charts.js';

// A plan with dates sums calendar years ("2027年"); one without, twelve periods each ("第1年").
function yearBar(year, calendar) {
  const texts = [money(year.principal), money(year.interest), money(year.payment)];
  return {
    axisLabel: String(year.year),
    values: [year.principal, year.interest],
    total: year.payment,
    totalText: texts[2],
    label: translate(calendar ? 'loanChartYearCalendar' : 'loanChartYearCounted', year.year, ...texts),
  };
}

// The two charts side by side, each under a caption naming it.
function layout(container) {
  const pair = document.createElement('div');
  pair.className = 'chart-pair';
  const parts = ['loanChartYearsTitle', 'loanChartShareTitle'].map((key) => {
    const figure = document.createElement('figure');
    figure.className = 'chart-figure';
    const caption = textElement('figcaption', 'chart-caption', translate(key));
    caption.dataset.i18n = key;
    const plot = document.createElement('div');
    figure.append(caption, plot);
    pair.append(figure);
    return plot;
  });
  container.replaceChildren(pair);
  return parts;
}

function draw([bars, ring], result) {
  const calendar = result.firstDate !== null;
  const principal = money(result.totalPrincipal);
  const interest = money(result.totalInterest);
  const share = `${engine.plainNumberText(result.interestSharePercent)}%`;
  stackedBarChart(bars, {
    title: translate('loanChartYearsTitle'),
    summary: translate('loanChartYearsSummary', result.years.length, principal, interest),
    series: [translate('loanColPrincipal'), translate('loanColInterest')],
    bars: result.years.map((year) => yearBar(year, calendar)),
  });
  const slices = [
    [result.totalPrincipal, 'loanColPrincipal', principal],
    [result.totalInterest, 'loanColInterest', interest],
  ].map(([value, key, text]) => {
    const label = translate('loanChartSlice', translate(key), text);
    return { value, legend: label, label };
  });
  ringChart(ring, {
    title: translate('loanChartShareTitle'),
    summary: translate('loanChartShareSummary', money(result.totalPayment), share),
    total: result.totalPayment,
    centre: [translate('loanChartInterestShare'), share],
    slices,
  });
}

/**
 * Draws the loan's charts in `container` from each "loanresult" event's result (its
 * `years`, `firstDate` and totals; null takes them away), and again in the new
 * language from the result it holds.
 */
export function bindLoanCharts(container) {
  const plots = layout(container);
  let held = null;
  container.addEventListener('loanresult', (event) => {
    held = event.detail;
    if (held) draw(plots, held);
    else for (const plot of plots) clearChart(plot);
  });
  document.addEventListener('localechange', () => {
    if (held) draw(plots, held);
  });
}
