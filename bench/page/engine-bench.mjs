// The engine entries no other page benchmark times, called as the views call them in
// Chromium: the price–tax batch, workday arithmetic over the page's holiday store, a
// 1 200-month loan (alone and drawn by the loan view), one month's 42 calendar cells
// and every day of 1900–2100. The inputs are those of the native benchmarks.
//
//   TALLYFOLD_PAGE_ROOT=build/page-root node bench/page/engine-bench.mjs [rounds]
//
// Prints the median over the rounds.
import { startApp } from '../../tests/page/harness.mjs';
import { randomInts } from './fixed-random.mjs';

const rounds = Number(process.argv[2] ?? 7);
const priceTaxLines = 100_000;

// Amounts as pasted from a spreadsheet (CR LF), some with their own rate after a tab,
// comma or semicolon, now and then an empty line or a word.
function priceTaxColumn() {
  const ownRates = ['', '\t13%', ',6%', ';9', '\uFF0C0.03', '\t1%'];
  const next = randomInts(20261215);
  const lines = [];
  for (let i = 0; i < priceTaxLines; i += 1) {
    const kind = next(50);
    if (kind === 0) lines.push('');
    else if (kind === 1) lines.push('n/a');
    else {
      const cents = next(1_000_000_000);
      lines.push(`${Math.floor(cents / 100)}.${String(cents % 100).padStart(2, '0')}${ownRates[next(ownRates.length)]}`);
    }
  }
  return lines.join('\r\n');
}

// Runs in the page. Each measured function runs once more than counted: the first
// round warms the engine up.
async function measure({ column, roundCount }) {
  const { engine } = await import('/assets/shell/engine.js');
  const { holidayStore } = await import('/assets/calendar/holidays/holidays.js');
  const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
  // A quick call runs `calls` times a round, as the page's clock is too coarse for
  // one; the figure is one call.
  const timed = (run, calls = 1) => {
    const times = [];
    for (let round = 0; round <= roundCount; round += 1) {
      const start = performance.now();
      for (let call = 0; call < calls; call += 1) run();
      const elapsed = performance.now() - start;
      if (round > 0) times.push(elapsed / calls);
    }
    return median(times);
  };
  const expect = (condition, what) => {
    if (!condition) throw new Error(`unexpected result: ${what}`);
  };

  // A few dozen user marks, as a busy user might keep; they stay in this page only.
  for (let day = 1; day <= 28; day += 1) {
    holidayStore.setOverride(`2026-03-${String(day).padStart(2, '0')}`, day % 2 ? 'rest' : 'work');
  }

  // Next to nothing computed: what crossing into the engine and back costs.
  const results = [{
    label: 'formatYmd, one call',
    ms: timed(() => expect(engine.formatYmd(2026, 12, 15).length === 10, 'formatYmd'), 100_000),
  }];
  // The whole column in one call, its rows handed over as one text of cells.
  const { batchCells } = await import('/assets/shell/batch-cells.js');
  results.push({
    label: `price–tax batch, ${column.split('\r\n').length} lines, one call`,
    ms: timed(() => {
      const pasted = new engine.PastedColumn(column);
      const cells = engine.priceTaxBatchCells(pasted, 0, engine.priceTaxBatchRowCount(pasted), 0.13, 'inclusive');
      pasted.delete();
      expect(batchCells(cells, 7).rowCount > 0, 'price–tax rows');
    }),
  });
  results.push({
    label: 'countWorkdays 1950-01-01 … 2049-12-31',
    ms: timed(() => expect(holidayStore.countWorkdays('1950-01-01', '2049-12-31').ok, 'countWorkdays'), 10_000),
  });
  results.push({
    label: 'dueDate 2020-01-01 + 10 000 workdays',
    ms: timed(() => expect(holidayStore.dueDate('2020-01-01', '10000', 'work').ok, 'dueDate'), 10_000),
  });
  results.push({
    label: 'equalPaymentSchedule, 1 200 months',
    ms: timed(() => expect(engine.equalPaymentSchedule('1,000,000', '4.9%', '1200').schedule.length === 1200, 'schedule'), 100),
  });
  // A 30-year mortgage as borrowers live it, as the native benchmark has it: a
  // prepayment and a rate reset every other year, the two options in turn, with dates.
  const events = [];
  for (let event = 0; event < 6; event += 1) {
    const period = 24 * event + 12;
    events.push({ kind: 'prepayment', period: String(period), amount: '50000',
      option: event % 2 === 0 ? 'shortenTerm' : 'lowerInstalment' });
    events.push({ kind: 'rateChange', period: String(period + 12), rate: event % 2 === 0 ? '4.2%' : '3.95%' });
  }
  const mortgage = { mode: 'equalPayment', principal: '1,000,000', rate: '4.9%', months: '360', firstDate: '2027-01-31', events };
  results.push({
    label: 'computeLoan, 360 months, 12 events, dated, with its table',
    ms: timed(() => expect(engine.computeLoan(mortgage).table.text.length > 0, 'loan with events'), 100),
  });

  // One month's cells (up to 42, a row of 7 per week), a different month of 1900–2100
  // on every call, as a user paging through months meets them.
  const months = [];
  for (let year = 1900; year <= 2100; year += 1) {
    for (let month = 1; month <= 12; month += 1) months.push([year, month]);
  }
  let nextMonth = 0;
  results.push({
    label: 'monthCells, one month',
    ms: timed(() => {
      const [year, month] = months[nextMonth];
      nextMonth = (nextMonth + 1) % months.length;
      const grid = engine.monthCells(year, month);
      expect(grid.cells.length === grid.weekCount * 7, 'month cells');
    }, months.length),
  });

  const days = [];
  for (const day = new Date(Date.UTC(1900, 0, 1)); day.getUTCFullYear() <= 2100; day.setUTCDate(day.getUTCDate() + 1)) {
    days.push([day.getUTCFullYear(), day.getUTCMonth() + 1, day.getUTCDate()]);
  }
  results.push({
    label: 'solarDayInfo of every day 1900-01-01 … 2100-12-31',
    ms: timed(() => {
      for (const [year, month, day] of days) expect(engine.solarDayInfo(year, month, day).lunarDay > 0, 'lunar day');
    }),
  });

  // The loan view as a click runs it: computed, copied to TSV and drawn, up to the next frame.
  const { ensureToolLoaded } = await import('/assets/shell/views.js');
  await ensureToolLoaded('loan');
  const nextFrame = () => new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
  });
  const body = document.getElementById('loanScheduleTable').tBodies[0];
  const click = [];
  const painted = [];
  for (let round = 0; round <= roundCount; round += 1) {
    document.getElementById('loanClear').click();
    document.getElementById('loanMonths').value = '1200';
    document.getElementById('loanPrincipal').value = '1,000,000';
    document.getElementById('loanRate').value = '4.9%';
    await nextFrame();
    const start = performance.now();
    document.getElementById('loanCalc').click();
    const handled = performance.now();
    await nextFrame();
    const shown = performance.now();
    // Every month and a subtotal after each twelve.
    expect(body.rows.length === 1300, 'loan rows drawn');
    if (round > 0) {
      click.push(handled - start);
      painted.push(shown - start);
    }
  }
  results.push({ label: 'loan view: click handled, 1 200 months and 100 subtotals drawn', ms: median(click) });
  results.push({ label: 'loan view: click to the next frame painted', ms: median(painted) });

  return { results, dayCount: days.length };
}

const app = await startApp();
try {
  const page = await app.open();
  await page.click('.sidebar [data-view="loan"]');
  const { results, dayCount } = await page.evaluate(measure, { column: priceTaxColumn(), roundCount: rounds });
  for (const { label, ms } of results) {
    let figure = `${(ms * 1e6).toFixed(0)} ns`;
    if (ms >= 1) figure = `${ms.toFixed(1)} ms`;
    else if (ms >= 0.001) figure = `${(ms * 1000).toFixed(1)} µs`;
    console.log(`${label.padEnd(52)} ${figure.padStart(10)}  (median of ${rounds})`);
  }
  const walk = results.find(({ label }) => label.startsWith('solarDayInfo'));
  console.log(`${'  per day'.padEnd(52)} ${`${((walk.ms * 1e6) / dayCount).toFixed(0)} ns`.padStart(10)}  (${dayCount} days)`);
  if (page.errors.length > 0) throw page.errors[0];
} finally {
  await app.close();
}
