// The SVG charts in Chromium: what a screen reader is told, where the shapes land,
// keyboard and pointer access to each value, and the theme's colours.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';

const app = useApp();
let page;
before(async () => { page = await app.open(); });

// Draws one chart into a fresh container at the top of the page and returns what it
// holds: the SVG's name and description, each mark's label and shapes' boxes in
// viewBox units, and the legend.
async function draw(kind, spec) {
  return page.evaluate(async ([chartKind, chartSpec]) => {
    const charts = await import('/assets/shell/charts.js');
    document.getElementById('chartUnderTest')?.remove();
    const container = document.createElement('div');
    container.id = 'chartUnderTest';
    container.style.cssText = 'position:fixed;left:0;top:0;width:640px;z-index:1000;background:var(--bg)';
    document.body.append(container);
    charts[chartKind](container, chartSpec);
    const svg = container.querySelector('svg');
    const byRef = (attribute) => svg.getAttribute(attribute).split(' ').map((id) => document.getElementById(id).textContent);
    return {
      role: svg.getAttribute('role'),
      name: byRef('aria-labelledby'),
      marks: [...svg.querySelectorAll('.chart-mark')].map((mark) => ({
        label: mark.getAttribute('aria-label'),
        tabindex: mark.getAttribute('tabindex'),
        shapes: [...mark.querySelectorAll('.chart-shape')].map((shape) => {
          const box = shape.getBBox();
          return [box.x, box.y, box.width, box.height].map((value) => Math.round(value));
        }),
        centres: [...mark.querySelectorAll('.chart-shape')].map((shape) => {
          const box = shape.getBBox();
          return [box.x + box.width / 2, box.y + box.height / 2].map((value) => Math.round(value));
        }),
      })),
      legend: [...container.querySelectorAll('.chart-legend li')].map((item) => item.textContent),
      html: container.innerHTML,
    };
  }, [kind, spec]);
}

const bars = {
  title: '每年还款构成',
  summary: '2 年',
  series: ['本金', '利息'],
  bars: [
    { axisLabel: '2027', values: [8000, 2000], total: 10000, totalText: '10000.00', label: '2027年：本金 8000.00，利息 2000.00' },
    { axisLabel: '2028', values: [5000, 0], total: 5000, totalText: '5000.00', label: '2028年：本金 5000.00，利息 0.00' },
  ],
};

test('stackedBarChart names the chart, lists every bar in its description and stacks to scale', async () => {
  const chart = await draw('stackedBarChart', bars);
  assert.equal(chart.role, 'img');
  assert.deepEqual(chart.name, ['每年还款构成', '2 年；2027年：本金 8000.00，利息 2000.00；2028年：本金 5000.00，利息 0.00']);
  assert.deepEqual(chart.legend, ['本金', '利息']);
  assert.deepEqual(chart.marks.map((mark) => [mark.label, mark.tabindex]),
    [['2027年：本金 8000.00，利息 2000.00', '0'], ['2028年：本金 5000.00，利息 0.00', '-1']]);
  // The plot runs from y 16 to 230 (214 units): the taller bar fills it, principal at
  // the bottom, interest above; the half-size bar ends halfway.
  const [first, second] = chart.marks.map((mark) => mark.shapes);
  assert.deepEqual(first.map(([, y, , height]) => [y, height]), [[59, 171], [16, 43]]);
  assert.deepEqual(second.map(([, y, , height]) => [y, height]), [[123, 107], [123, 0]]);
});

test('lineChart puts the largest value at the top and the axis is labelled with its text', async () => {
  const chart = await draw('lineChart', {
    title: '账面净值走势',
    summary: '',
    legend: '账面净值',
    points: [
      { axisLabel: '0', value: 100, text: '100.00', label: '原值：100.00' },
      { axisLabel: '1', value: 50, text: '50.00', label: '第1年末：50.00' },
      { axisLabel: '2', value: 0, text: '0.00', label: '第2年末：0.00' },
    ],
  });
  assert.deepEqual(chart.name, ['账面净值走势', '原值：100.00；第1年末：50.00；第2年末：0.00']);
  // Dot centres: x across 72…624, y from the top (16) to the baseline (230).
  assert.deepEqual(chart.marks.map((mark) => mark.centres[0]), [[72, 16], [348, 123], [624, 230]]);
  assert.match(chart.html, />100\.00<\/text>/);
  assert.deepEqual(chart.legend, ['账面净值']);
});

test('ringChart draws a slice per share, none for a share of 0, and a whole ring for one share', async () => {
  const slices = (interest) => [
    { value: 100000, legend: '本金 100000.00', label: '本金：100000.00' },
    { value: interest, legend: `利息 ${interest}.00`, label: `利息：${interest}.00` },
  ];
  const split = await draw('ringChart', { title: '本息构成', summary: '', total: 200000, centre: ['利息占比', '50.0%'], slices: slices(100000) });
  assert.deepEqual(split.marks.map((mark) => mark.label), ['本金：100000.00', '利息：100000.00']);
  // Half and half: the principal is the right half of the ring, the interest the left.
  assert.deepEqual(split.marks.map((mark) => mark.shapes[0]), [[100, 8, 92, 184], [8, 8, 92, 184]]);
  assert.match(split.html, />50\.0%<\/text>/);

  const whole = await draw('ringChart', { title: '本息构成', summary: '', total: 100000, slices: slices(0) });
  assert.deepEqual(whole.marks.map((mark) => [mark.label, mark.shapes[0]]), [['本金：100000.00', [8, 8, 184, 184]]]);
  assert.deepEqual(whole.legend, ['本金 100000.00', '利息 0.00']);
  assert.equal(whole.name[1], '本金：100000.00；利息：0.00');
});

test('the marks are one tab stop; arrows, Home and End move along them and the tooltip follows', async () => {
  await draw('stackedBarChart', {
    ...bars,
    bars: [...bars.bars, { axisLabel: '2029', values: [1, 1], total: 2, totalText: '2.00', label: '2029年：本金 1.00，利息 1.00' }],
  });
  const state = () => page.evaluate(() => {
    const tip = document.querySelector('#chartUnderTest .chart-tip');
    return {
      focused: document.activeElement.getAttribute('aria-label'),
      tip: tip.hidden ? null : tip.textContent,
      stops: [...document.querySelectorAll('#chartUnderTest [tabindex="0"]')].length,
    };
  });
  await page.focus('#chartUnderTest .chart-mark');
  assert.deepEqual(await state(), { focused: '2027年：本金 8000.00，利息 2000.00', tip: '2027年：本金 8000.00，利息 2000.00', stops: 1 });
  const moves = [
    ['ArrowRight', '2028年：本金 5000.00，利息 0.00'],
    ['End', '2029年：本金 1.00，利息 1.00'],
    ['ArrowRight', '2029年：本金 1.00，利息 1.00'],
    ['Home', '2027年：本金 8000.00，利息 2000.00'],
    ['ArrowLeft', '2027年：本金 8000.00，利息 2000.00'],
    ['ArrowDown', '2028年：本金 5000.00，利息 0.00'],
  ];
  for (const [key, label] of moves) {
    await page.keyboard.press(key);
    assert.deepEqual(await state(), { focused: label, tip: label, stops: 1 }, key);
  }
  // Tab leaves the chart from whichever mark holds the stop.
  await page.keyboard.press('Tab');
  assert.equal((await state()).tip, null);
});

test('pointing at a mark shows its value; leaving hides it', async () => {
  await draw('stackedBarChart', bars);
  const tip = () => page.$eval('#chartUnderTest .chart-tip', (element) => (element.hidden ? null : element.textContent));
  await page.hover('#chartUnderTest .chart-mark:nth-child(2)');
  assert.equal(await tip(), '2028年：本金 5000.00，利息 0.00');
  await page.mouse.move(700, 700);
  assert.equal(await tip(), null);
});

test('texts are set as text: a label with markup stays visible as typed', async () => {
  const chart = await draw('lineChart', {
    title: '<b>t</b>', summary: '<img src=x>', legend: '<i>l</i>',
    points: [{ axisLabel: '<u>0</u>', value: 1, text: '<s>1</s>', label: '<script>1</script>' }],
  });
  assert.deepEqual(chart.name, ['<b>t</b>', '<img src=x>；<script>1</script>']);
  assert.deepEqual(chart.legend, ['<i>l</i>']);
  assert.ok(!/<(b|img|i|u|s|script)>/.test(chart.html.replace(/aria-label="[^"]*"/g, '')), chart.html);
});

test('the colours come from the theme and change with it without a redraw', async () => {
  await draw('stackedBarChart', bars);
  const fills = () => page.$$eval('#chartUnderTest .chart-mark:first-child .chart-shape',
    (shapes) => shapes.map((shape) => getComputedStyle(shape).fill));
  const dark = await fills();
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
  const light = await fills();
  await page.evaluate(() => document.documentElement.removeAttribute('data-theme'));
  assert.equal(new Set(dark).size, 2, 'principal and interest differ');
  assert.notDeepEqual(light, dark);
  assert.deepEqual(light, ['rgb(67, 97, 238)', 'rgb(217, 119, 6)']);
});

test('a long amount on the value axis widens the margin, so its label stays inside the chart', async () => {
  await draw('lineChart', {
    title: '账面净值走势', summary: '', legend: '账面净值',
    points: [{ axisLabel: '0', value: 123456789.01, text: '123456789.01', label: '原值：123456789.01' },
      { axisLabel: '1', value: 0, text: '0.00', label: '第1年末：0.00' }],
  });
  const left = await page.$eval('#chartUnderTest .chart-axis text', (text) => text.getBBox().x);
  assert.ok(left >= 0, `the label starts at ${left}`);
});

test('a bar or line chart is drawn again when its container changes width, so its text keeps the page\'s size', async () => {
  await draw('stackedBarChart', bars);
  const viewBox = () => page.$eval('#chartUnderTest svg', (svg) => svg.getAttribute('viewBox'));
  const focused = () => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
  const widthBecomes = (box) => page.waitForFunction(
    (expected) => document.querySelector('#chartUnderTest svg')?.getAttribute('viewBox') === expected, box);
  assert.equal(await viewBox(), '0 0 640 260');
  await page.focus('#chartUnderTest .chart-mark');
  await page.keyboard.press('ArrowRight');

  // A wider window: laid out again at the new width, the focused bar still focused.
  await page.$eval('#chartUnderTest', (container) => { container.style.width = '900px'; });
  await widthBecomes('0 0 900 260');
  assert.equal(await focused(), '2028年：本金 5000.00，利息 0.00');
  assert.equal(await page.$$eval('#chartUnderTest .chart-mark', (marks) => marks.length), 2);

  // Drawn while hidden (a language switch in another view), it takes the default width;
  // shown again, the width of its container.
  await page.evaluate(async (spec) => {
    const charts = await import('/assets/shell/charts.js');
    const container = document.getElementById('chartUnderTest');
    container.style.display = 'none';
    container.style.width = '720px';
    charts.lineChart(container, spec);
  }, { title: '账面净值走势', summary: '', legend: '账面净值', points: [{ axisLabel: '0', value: 5, text: '5.00', label: '原值：5.00' }] });
  assert.equal(await viewBox(), '0 0 640 260');
  await page.$eval('#chartUnderTest', (container) => { container.style.display = 'block'; });
  await widthBecomes('0 0 720 260');
  assert.equal(await page.$eval('#chartUnderTest svg', (svg) => svg.classList.contains('chart-line')), true);

  // A cleared chart stays cleared whatever its container does next.
  await page.evaluate(async () => {
    const charts = await import('/assets/shell/charts.js');
    const container = document.getElementById('chartUnderTest');
    charts.clearChart(container);
    container.style.width = '500px';
    await new Promise((resolve) => { requestAnimationFrame(() => requestAnimationFrame(resolve)); });
  });
  assert.equal(await page.$eval('#chartUnderTest', (container) => container.childElementCount), 0);
});
