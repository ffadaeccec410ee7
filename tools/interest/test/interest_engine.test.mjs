// The interest tools as the page calls them: plain objects with the views' names,
// and the same doubles as the steps computed in JavaScript itself (pow, rounding
// points and evaluation order included).
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { loadEngine } from '../../../tests/page/harness.mjs';

let engine;
before(async () => { engine = await loadEngine(); });

const roundTo = (x, n = 2) => Math.round(x * 10 ** n) / 10 ** n;

// A small deterministic generator, so every run checks the same inputs.
function makeRandom(seed) {
  let state = seed >>> 0;
  return (limit) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % limit;
  };
}

function loanCases(count) {
  const next = makeRandom(2026);
  const cases = [];
  for (let i = 0; i < count; i += 1) {
    // Every fourth principal is small enough for the rounded parts to settle it early.
    const whole = i % 4 === 0 ? 1 + next(30) : next(5000000);
    const principal = `${whole}.${String(next(100)).padStart(2, '0')}`;
    const rate = `${next(20)}.${next(1000)}`;
    cases.push([principal, rate, String(1 + next(480))]);
  }
  return cases;
}

// The schedule steps in JavaScript, the settling row included.
function jsSchedule(principalText, rateText, monthsText, mode) {
  const P = Number(principalText.replaceAll(',', ''));
  const rate = Number(rateText) > 1 ? Number(rateText) / 100 : Number(rateText);
  const N = parseInt(monthsText, 10);
  const f = rate / 12;
  const rows = [];
  let b = P;
  if (mode === 'equalPayment') {
    let m;
    if (f === 0) m = roundTo(P / N);
    else {
      const r = Math.pow(1 + f, N);
      m = roundTo(((P * f) * r) / (r - 1));
    }
    for (let k = 1; k <= N; k += 1) {
      const u = roundTo(b * f);
      let p = roundTo(m - u);
      let payment = m;
      if (k === N || roundTo(b - p) <= 0) {
        p = roundTo(b);
        payment = roundTo(p + u);
      }
      b = roundTo(b - p);
      if (b < 0) b = 0;
      rows.push({ period: k, payment, principal: p, interest: u, balance: b, prepayment: false });
    }
    return { monthlyPayment: m, rows };
  }
  const m = roundTo(P / N);
  for (let k = 1; k <= N; k += 1) {
    const u = k === N || roundTo(b - m) <= 0 ? roundTo(b) : m;
    const p = roundTo(b * f);
    const payment = roundTo(u + p);
    b = roundTo(b - u);
    if (b < 0) b = 0;
    rows.push({ period: k, payment, principal: u, interest: p, balance: b, prepayment: false });
  }
  return { rows };
}

const sum = (rows, key) => roundTo(rows.reduce((total, row) => total + row[key], 0));

test('equalPaymentSchedule and equalPrincipalSchedule give the doubles JavaScript gives, row by row', () => {
  let settledEarly = 0;
  for (const [principal, rate, months] of loanCases(300)) {
    for (const mode of ['equalPayment', 'equalPrincipal']) {
      const run = mode === 'equalPayment' ? engine.equalPaymentSchedule : engine.equalPrincipalSchedule;
      const result = run(principal, rate, months);
      const expected = jsSchedule(principal, rate, months, mode);
      const where = `${mode} ${principal} / ${rate} / ${months}`;
      assert.equal(result.ok, true, where);
      assert.deepEqual(result.schedule, expected.rows, where);
      assert.ok(Object.is(result.totalPayment, sum(expected.rows, 'payment')), where);
      assert.ok(Object.is(result.totalInterest, sum(expected.rows, 'interest')), where);
      if (mode === 'equalPayment') assert.ok(Object.is(result.monthlyPayment, expected.monthlyPayment), where);
      // The loan without events or a date is the same plan.
      const loan = engine.computeLoan({ mode, principal, rate, months });
      assert.deepEqual(loan.schedule, expected.rows, where);
      assert.ok(Object.is(loan.totalInterest, result.totalInterest), where);
      if (result.schedule.findIndex((row) => row.balance === 0) < result.months - 1) settledEarly += 1;
    }
  }
  assert.ok(settledEarly > 0);
});

test('computeInterest multiplies principal, rate and days left to right as JavaScript does', () => {
  const next = makeRandom(5);
  for (let i = 0; i < 2000; i += 1) {
    const principal = `${next(10000000)}.${String(next(100)).padStart(2, '0')}`;
    const rate = `${next(12)}.${next(10000)}`;
    const days = String(next(1000));
    const basis = next(2) ? 360 : 365;
    const P = Number(principal);
    const r = Number(rate) > 1 ? Number(rate) / 100 : Number(rate);
    const interest = roundTo(((P * r) * Number(days)) / basis);
    const result = engine.computeInterest({ principal, rate, basis, days });
    assert.deepEqual(result, {
      ok: true,
      principal: roundTo(P),
      ratePercent: roundTo(r * 100, 4),
      days: Number(days),
      basis,
      interest,
      total: roundTo(P + interest),
      // A bare rate of 1 or less was taken as a fraction, and the result says so.
      rateNote: Number(rate) > 0 && Number(rate) <= 1
        ? { typed: String(Number(rate)), percent: String(roundTo(Number(rate) * 100, 4)) }
        : null,
    }, `${principal} / ${rate} / ${days} / ${basis}`);
  }
});

test('computeInterest counts a date range and reports bad fields by code', () => {
  const range = { principal: '100000', rate: '5', basis: '360', startDate: '2026-09-12', endDate: '2026-06-12' };
  assert.equal(engine.computeInterest(range).days, 92);
  assert.equal(engine.computeInterest(range).interest, 1277.78);
  assert.deepEqual(engine.computeInterest({ ...range, endDate: '' }), { ok: false, error: 'invalidDays' });
  assert.deepEqual(engine.computeInterest({ ...range, endDate: '2026-02-30' }), { ok: false, error: 'invalidDate' });
  assert.deepEqual(engine.computeInterest({ principal: '1', rate: '%', days: '1' }), { ok: false, error: 'invalidRate' });
  assert.deepEqual(engine.computeInterest(undefined), { ok: false, error: 'invalidPrincipal' });
});

test('the readers give a number or null', () => {
  assert.equal(engine.parseAnnualRate('5％'), 0.05);
  assert.equal(engine.parseAnnualRate('-5'), null);
  assert.equal(engine.parseLoanMonths('12期'), 12);
  assert.equal(engine.parseLoanMonths('1201'), null);
  assert.equal(engine.parseUsefulYears('5年'), 5);
  assert.equal(engine.parseUsefulYears('101'), null);
  assert.equal(engine.parseWeight('1,000'), 1000);
  assert.equal(engine.parseWeight('weight'), null);
  assert.equal(engine.parseAnnualRate(undefined), null);
});

test('a loan result carries the fields of its mode and copies its schedule as TSV', () => {
  const payment = engine.equalPaymentSchedule('100000', '0', '3');
  assert.deepEqual(Object.keys(payment), [
    'ok', 'mode', 'principal', 'ratePercent', 'rateNote', 'months', 'monthlyPayment', 'totalPayment', 'totalInterest',
    'schedule',
  ]);
  const principal = engine.equalPrincipalSchedule('10000', '6', '12');
  assert.equal(principal.mode, 'equalPrincipal');
  assert.equal(principal.firstPayment, 883.33);
  assert.equal(principal.lastPayment, 837.54);
  assert.equal('monthlyPayment' in principal, false);
  assert.deepEqual(engine.scheduleTotals(principal.schedule), { totalPayment: 10325, totalInterest: 325 });
  assert.equal(engine.scheduleToTsv(payment.schedule), [
    '期数\t月供\t本金\t利息\t剩余本金',
    '1\t33333.33\t33333.33\t0.00\t66666.67',
    '2\t33333.33\t33333.33\t0.00\t33333.34',
    '3\t33333.34\t33333.34\t0.00\t0.00',
  ].join('\n'));
  assert.equal(engine.scheduleToTsv([null, {}, 'row']).split('\n').length, 4);
  assert.deepEqual(engine.equalPaymentSchedule('0', '5', '12'), { ok: false, error: 'invalidPrincipal' });
  assert.deepEqual(engine.equalPrincipalSchedule('100', '5', 'x'), { ok: false, error: 'invalidMonths' });
});

test('computeLoan applies events, dates the rows, closes each year and names a failing event', () => {
  const loan = engine.computeLoan({
    mode: 'equalPayment', principal: '10000', rate: '6', months: '12', firstDate: '2027-10-31',
    events: [{ kind: 'prepayment', period: '6', amount: '2000', option: 'shortenTerm' }],
  });
  assert.equal(loan.ok, true);
  assert.equal(loan.firstDate, '2027-10-31');
  assert.deepEqual(loan.schedule[6], {
    period: 6, payment: 2000, principal: 2000, interest: 0, balance: 3074.83, prepayment: true,
  });
  assert.deepEqual(loan.events, [{
    event: 1, kind: 'prepayment', period: 6, applied: true, option: 'shortenTerm', amount: 2000,
    paymentAfter: 860.66, lastPeriodAfter: 10,
  }]);
  assert.equal(loan.lastPeriod, 10);
  assert.equal(loan.periodsSaved, 2);
  assert.equal(loan.totalPrepaid, 2000);
  // Periods 1-3 fall in 2027 (Oct 31, Nov 30, Dec 31), the rest in 2028.
  assert.deepEqual(loan.years.map((year) => [year.year, year.lastRow]), [[2027, 2], [2028, loan.schedule.length - 1]]);
  const lines = loan.table.text.split('\n');
  assert.equal(lines[0], '期数\t还款日期\t月供\t本金\t利息\t剩余本金\t说明');
  assert.equal(lines[2], '2\t2027-11-30\t860.66\t814.71\t45.95\t8374.63\t');
  assert.match(lines[4], /^2027年小计\t\t2581\.98\t/);
  assert.deepEqual(loan.table.marks[0], { line: 3, kind: 'subtotal', year: 2027 });
  assert.deepEqual(loan.table.marks.find((mark) => mark.kind === 'prepayment'),
    { line: 7, kind: 'prepayment', option: 'shortenTerm' });

  assert.deepEqual(engine.computeLoan({
    principal: '10000', rate: '6', months: '12',
    events: [{ kind: 'rateChange', period: '2', rate: '5' }, { kind: 'rateChange', period: '12', rate: '5' }],
  }), { ok: false, error: 'invalidEventPeriod', event: 2 });
  assert.deepEqual(engine.computeLoan({ principal: '1', rate: '%', months: '12', events: 'x' }),
    { ok: false, error: 'invalidRate' });
  assert.deepEqual(engine.computeLoan(null), { ok: false, error: 'invalidPrincipal' });
});

test('computeDepreciation takes a method and a start month and gives yearly rows and both copied tables', () => {
  const result = engine.computeDepreciation({
    cost: '10000', salvage: '1000', years: '3', method: 'sumOfYearsDigits', startMonth: '2026年4月',
  });
  assert.equal(result.method, 'sumOfYearsDigits');
  assert.equal(result.startMonth, '2026-04');
  // 9000 over digits 3 + 2 + 1: 4500, 3000 and the rest.
  assert.deepEqual(result.yearly, [
    { year: 1, amount: 4500, accumulated: 4500, bookValue: 5500 },
    { year: 2, amount: 3000, accumulated: 7500, bookValue: 2500 },
    { year: 3, amount: 1500, accumulated: 9000, bookValue: 1000 },
  ]);
  assert.equal(result.tables.years.split('\n')[1], '1\t2026-04 – 2027-03\t4500.00\t4500.00\t5500.00');
  assert.equal(result.tables.months.split('\n')[12], '12\t1\t2027-03\t375.00\t4500.00\t5500.00');
  assert.equal(engine.computeDepreciation({ cost: '100', years: '1' }).method, 'straightLine');
  assert.equal(engine.computeDepreciation({ cost: '100', years: '1' }).startMonth, null);
  assert.deepEqual(engine.computeDepreciation({ cost: '100', years: '1', method: 'fast' }),
    { ok: false, error: 'invalidMethod' });
  assert.deepEqual(engine.computeDepreciation({ cost: '100', years: '1', startMonth: '2026-13' }),
    { ok: false, error: 'invalidStartMonth' });
});

test('computeDepreciation gives its monthly rows as objects', () => {
  const result = engine.computeDepreciation({ cost: '120000', salvage: '5000', years: '5' });
  assert.equal(result.schedule.length, 60);
  assert.deepEqual(result.schedule[11], {
    period: 12, year: 1, month: 12, amount: 1916.67, accumulated: 23000.04, bookValue: 96999.96,
  });
  assert.deepEqual(result.schedule[59], {
    period: 60, year: 5, month: 12, amount: 1916.47, accumulated: 115000, bookValue: 5000,
  });
  assert.equal(engine.computeDepreciation({ cost: '100', years: '1' }).salvage, 0);
  assert.deepEqual(engine.computeDepreciation({ cost: '100', salvage: '100', years: '0' }),
    { ok: false, error: 'salvageTooHigh' });
});

test('allocateByWeights keeps each input text as typed and copies one line per pasted line as TSV', () => {
  const result = engine.allocateByWeights('10000', 'Weight\n3\n\n2 <b>\n1');
  assert.deepEqual(result.rows.map((row) => [row.line, row.input, row.share]), [
    [2, '3', 5000], [4, '2 <b>', 3333.33], [5, '1', 1666.67],
  ]);
  assert.deepEqual(result.skippedLines, [1]);
  assert.equal(result.roundingRemainder, null);
  assert.equal(engine.allocationToTsv(result), [
    '行\t权重\t比例\t分摊金额',
    '1',
    '2\t3\t50%\t5000.00',
    '',
    '4\t2\t33.3333%\t3333.33',
    '5\t1\t16.6667%\t1666.67',
    '合计\t6\t100%\t10000.00',
  ].join('\n'));
  assert.equal(engine.allocationToTsv(null).split('\n').length, 2);
  assert.deepEqual(engine.allocateByWeights('10', '0\n0'), { ok: false, error: 'zeroWeightSum' });
});
