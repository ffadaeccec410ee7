// The engine's number helpers must give exactly what JavaScript gives on the same
// doubles. JavaScript itself is the oracle here, over fixed and generated cases.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { loadEngine } from '../../tests/page/harness.mjs';

let engine;
before(async () => { engine = await loadEngine(); });

// A small deterministic generator, so every run checks the same doubles.
function makeRandom(seed) {
  let state = BigInt(seed);
  return () => {
    state = (state * 6364136223846793005n + 1442695040888963407n) & 0xffffffffffffffffn;
    return state;
  };
}

function doublesFromBits(count) {
  const next = makeRandom(20261215);
  const view = new DataView(new ArrayBuffer(8));
  const values = [];
  while (values.length < count) {
    view.setBigUint64(0, next());
    const value = view.getFloat64(0);
    if (Number.isFinite(value)) values.push(value);
  }
  return values;
}

function decimalLike(count) {
  const next = makeRandom(42);
  const values = [];
  for (let i = 0; i < count; i += 1) {
    const digits = Number(next() % 10000000000000n);
    const scale = Number(next() % 12n);
    values.push((Number(next() % 2n) ? -1 : 1) * digits / 10 ** scale);
  }
  return values;
}

const edges = [
  0, -0, 0.1 + 0.2, 1e21, 1e21 - 65536, 9.999999999999999e20, 1e-6, 1e-7, 1.5e-7, 9.99999e-7,
  123e-20, 5e-324, Number.MAX_VALUE, -Number.MAX_VALUE, 2 ** 53, 2 ** 53 + 2, 1.005, 2.675,
  0.015, -0.004, -0.005, -0.5, 0.49999999999999994, 4503599627370497, 70368744177664.125,
  123456789012345.67, 9999999999999998, 1e16, 1.7976931348623157e306, 1e300, -1e-300,
  // Where formatFixed stops writing the rounded whole number and writes out the double.
  22517998136852.47, 22517998136852.48, -22517998136852.475, 225179981368.5248, 2251799813685.2475,
];

const jsRoundTo = (x, n) => Math.round(x * 10 ** n) / 10 ** n;

function jsFormatFixed(x, n) {
  const rounded = jsRoundTo(x, n);
  if (!(Math.abs(rounded) < 1e21)) return String(rounded);
  return rounded.toFixed(n).replace(/^-(?=0\.?0*$)/, '');
}

const sameDouble = (a, b) => Object.is(a, b);

test('plainNumberText writes every double as JavaScript does', () => {
  for (const value of [...edges, ...doublesFromBits(20000), ...decimalLike(20000)]) {
    assert.equal(engine.plainNumberText(value), String(value), `bits of ${value}`);
  }
  assert.equal(engine.plainNumberText(-0), '0');
});

test('roundTo agrees with Math.round on the scaled double, sign of zero included', () => {
  for (const value of [...edges, ...decimalLike(20000), ...doublesFromBits(5000)]) {
    for (const n of [0, 2, 4]) {
      const expected = jsRoundTo(value, n);
      assert.ok(sameDouble(engine.roundTo(value, n), expected), `roundTo(${value}, ${n}) should be ${expected}`);
    }
  }
});

test('formatFixed agrees with toFixed of the rounded value, zero unsigned', () => {
  for (const value of [...edges, ...decimalLike(20000), ...doublesFromBits(5000)]) {
    for (const n of [0, 2, 4]) {
      assert.equal(engine.formatFixed(value, n), jsFormatFixed(value, n), `formatFixed(${value}, ${n})`);
    }
  }
});

function generatedTexts(count) {
  const next = makeRandom(7);
  const pieces = ['0', '1', '5', '9', '.', 'e', 'E', '+', '-', ' ', '\u3000', '\u00a0', '\ufeff', 'x', ',', '%',
    'Infinity', 'Inf', '00', '12', '3.', '.5', 'e-', '１', '\t', '\n', '天', '1e400', '4e-330'];
  const texts = [];
  for (let i = 0; i < count; i += 1) {
    let text = '';
    const length = Number(next() % 7n);
    for (let j = 0; j < length; j += 1) text += pieces[Number(next() % BigInt(pieces.length))];
    texts.push(text);
  }
  return texts;
}

const longRuns = ['9'.repeat(17), '9'.repeat(25), '123456789'.repeat(4), '1'.repeat(309), '1'.repeat(400),
  '0'.repeat(30) + '7', '  -00012abc', '+', '-', ''];

test('leadingNumber reads what parseFloat reads', () => {
  for (const text of [...generatedTexts(20000), ...longRuns, '5%', '1,5', '1e3x', '0x10', '-0', '-Infinityx']) {
    const expected = Number.parseFloat(text);
    const actual = engine.leadingNumber(text);
    if (Number.isNaN(expected)) assert.equal(actual, null, JSON.stringify(text));
    else assert.ok(sameDouble(actual, expected), `${JSON.stringify(text)}: ${actual} vs ${expected}`);
  }
});

test('leadingInteger reads what parseInt(text, 10) reads', () => {
  for (const text of [...generatedTexts(20000), ...longRuns, '12.9', '30天', '1e3', '-0']) {
    const expected = Number.parseInt(text, 10);
    const actual = engine.leadingInteger(text);
    if (Number.isNaN(expected)) assert.equal(actual, null, JSON.stringify(text));
    else assert.ok(sameDouble(actual, expected), `${JSON.stringify(text)}: ${actual} vs ${expected}`);
  }
});
