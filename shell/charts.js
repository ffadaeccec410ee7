// Charts drawn as inline SVG from results the engine computed. Values are only scaled
// to coordinates here; every figure a reader sees is a text the caller formatted, so a
// chart never shows a number the tables do not.
//
// Each chart fills a container element: an <svg role="img"> named by its <title> and
// <desc> (the desc lists every mark's text), a legend, and a tooltip for the mark under
// the pointer or with keyboard focus. The marks are one tab stop; arrow keys, Home and
// End move between them. Colours are the theme's custom properties, so a theme switch
// needs no redraw; callers redraw on a language switch from the result they hold.
import { translate } from './i18n.js';
import { textElement } from './dom-text.js';

const SVG = 'http://www.w3.org/2000/svg';
// Plot sizes in viewBox units. A wide chart's viewBox is as wide as its container when
// drawn, so its text has the page's size however wide the card; the SVG then scales
// with the container.
const WIDE = { width: 640, height: 260, left: 72, right: 16, top: 16, bottom: 30 };
const MIN_WIDTH = 320;
const RING = { size: 200, outer: 92, inner: 56 };
// Axis labels under the bars or points are at least this far apart, so they never overlap.
const AXIS_LABEL_SPACING = 44;

let chartCount = 0;

function svgElement(name, attributes = {}, text = undefined) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// Coordinates are rounded to a hundredth of a unit: enough for any screen, and a path
// of a hundred points stays short.
const at = (value) => Math.round(value * 100) / 100;

// The viewBox width for a container this wide; one not laid out (hidden) gets the default.
const wideWidth = (containerWidth) => (containerWidth > 0 ? Math.max(containerWidth, MIN_WIDTH) : WIDE.width);

// The value axis's label sits left of the plot: a long amount takes a wider margin.
function wideBox(container, topText) {
  return { ...WIDE, width: wideWidth(container.clientWidth), left: Math.max(WIDE.left, topText.length * 7 + 14) };
}

// A wide chart is laid out for the width its container had when it was drawn. When that
// width changes (the window resized, or a chart drawn while its view was hidden and then
// shown), it is drawn again, so its text keeps the page's size instead of being scaled
// with the picture; the mark that had the keyboard focus keeps it.
const wideCharts = new WeakMap();
const widthWatcher = new ResizeObserver((entries) => {
  for (const { target } of entries) {
    const drawn = wideCharts.get(target);
    const width = target.clientWidth;
    if (!drawn || width === 0 || wideWidth(width) === wideWidth(drawn.width)) continue;
    const focused = [...target.querySelectorAll('.chart-mark')].indexOf(document.activeElement);
    drawn.redraw();
    if (focused >= 0) target.querySelectorAll('.chart-mark')[focused]?.focus();
  }
});

function keepToWidth(container, redraw) {
  wideCharts.set(container, { width: container.clientWidth, redraw });
  widthWatcher.observe(container);
}

function forgetWidth(container) {
  wideCharts.delete(container);
  widthWatcher.unobserve(container);
}

function colourClass(series) {
  return `chart-c${series}`;
}

/** The legend under a chart: one swatch and text per series. */
function legend(entries) {
  const list = document.createElement('ul');
  list.className = 'chart-legend';
  for (const { series, text } of entries) {
    const item = document.createElement('li');
    const swatch = document.createElement('span');
    swatch.className = `chart-swatch ${colourClass(series)}`;
    item.append(swatch, textElement('span', null, text));
    list.append(item);
  }
  return list;
}

/**
 * The SVG with its title and desc, in a figure-like frame with its tooltip; marks and
 * the legend are added by each kind of chart.
 */
function chartFrame(container, { kind, title, summary, labels, width, height }) {
  const id = `chart-${(chartCount += 1)}`;
  const svg = svgElement('svg', {
    class: `chart-svg chart-${kind}`,
    viewBox: `0 0 ${width} ${height}`,
    role: 'img',
    'aria-labelledby': `${id}-title ${id}-desc`,
  });
  const description = [summary, ...labels].filter(Boolean).join(translate('chartListSeparator'));
  svg.append(svgElement('title', { id: `${id}-title` }, title), svgElement('desc', { id: `${id}-desc` }, description));
  const tip = textElement('div', 'chart-tip', '');
  tip.hidden = true;
  tip.setAttribute('aria-hidden', 'true');
  const plot = document.createElement('div');
  plot.className = 'chart-plot';
  plot.append(svg, tip);
  container.classList.add('chart');
  container.replaceChildren(plot);
  return { svg, plot, tip };
}

/** Shows the mark's text over it, kept inside the chart's box. */
function showTip(frame, mark) {
  const { plot, tip } = frame;
  tip.textContent = mark.getAttribute('aria-label');
  tip.hidden = false;
  const box = plot.getBoundingClientRect();
  const shape = mark.getBoundingClientRect();
  const half = tip.offsetWidth / 2;
  const centre = shape.left + shape.width / 2 - box.left;
  tip.style.left = `${Math.min(Math.max(centre, half), Math.max(half, box.width - half))}px`;
  // Above the mark, or over its top when that would leave the chart's box.
  tip.style.top = `${Math.max(shape.top - box.top, tip.offsetHeight + 6)}px`;
}

function hideTip(frame) {
  frame.tip.hidden = true;
}

/**
 * Makes `marks` (in reading order) focusable as one tab stop, each showing its label
 * in the tooltip on hover and on focus.
 */
function bindMarks(frame, marks) {
  marks.forEach((mark, index) => {
    mark.setAttribute('tabindex', index === 0 ? '0' : '-1');
    mark.classList.add('chart-mark');
    mark.addEventListener('pointerenter', () => showTip(frame, mark));
    mark.addEventListener('pointerleave', () => {
      if (document.activeElement === mark) showTip(frame, mark);
      else hideTip(frame);
    });
    mark.addEventListener('focus', () => {
      for (const other of marks) other.setAttribute('tabindex', other === mark ? '0' : '-1');
      showTip(frame, mark);
    });
    mark.addEventListener('blur', () => hideTip(frame));
    mark.addEventListener('keydown', (event) => {
      const next = {
        ArrowRight: index + 1, ArrowDown: index + 1, ArrowLeft: index - 1, ArrowUp: index - 1,
        Home: 0, End: marks.length - 1,
      }[event.key];
      if (next === undefined) return;
      event.preventDefault();
      marks[Math.min(Math.max(next, 0), marks.length - 1)].focus();
    });
  });
}

function mark(label) {
  return svgElement('g', { role: 'img', 'aria-label': label });
}

/** Index of the largest value: the top of the value axis, labelled with its text. */
function largest(values) {
  let best = 0;
  values.forEach((value, index) => {
    if (value > values[best]) best = index;
  });
  return best;
}

/**
 * Gridlines at quarters of the value axis, the top one labelled with `topText`, the
 * bottom one "0"; and as many axis labels under the plot as fit, evenly picked.
 */
function axes(svg, box, topText, axisLabels, xOf) {
  const { width, height, left, right, top, bottom } = box;
  const grid = svgElement('g', { class: 'chart-grid', 'aria-hidden': 'true' });
  for (let quarter = 0; quarter <= 4; quarter += 1) {
    const y = at(top + ((height - top - bottom) * quarter) / 4);
    grid.append(svgElement('line', { x1: left, x2: width - right, y1: y, y2: y }));
  }
  const text = svgElement('g', { class: 'chart-axis', 'aria-hidden': 'true' });
  text.append(
    svgElement('text', { x: left - 6, y: top + 4, 'text-anchor': 'end' }, topText),
    svgElement('text', { x: left - 6, y: height - bottom + 4, 'text-anchor': 'end' }, '0'),
  );
  const fit = Math.max(Math.floor((width - left - right) / AXIS_LABEL_SPACING), 1);
  const step = Math.ceil(axisLabels.length / fit);
  axisLabels.forEach((label, index) => {
    if (index % step === 0) {
      text.append(svgElement('text', { x: at(xOf(index)), y: height - 10, 'text-anchor': 'middle' }, label));
    }
  });
  svg.append(grid, text);
}

/** The plot's width divided into `count` equal slots (one at least). */
function slotWidth(box, count) {
  return (box.width - box.left - box.right) / Math.max(count, 1);
}

/**
 * The set-up of a chart over a value axis (bars, a line): the frame as wide as its
 * container, the axis topped by the largest item's value (labelled with its text) and
 * each item's `axisLabel` under the x that `positions(box)` gives it. Returns the frame,
 * the box, the scale from values to viewBox units and the items' x.
 */
function valueAxisChart(container, { kind, title, summary, items, valueOf, topTextOf, positions }) {
  const values = items.map(valueOf);
  const top1 = items.length ? largest(values) : 0;
  const topText = items.length ? topTextOf(items[top1]) : '0';
  const box = wideBox(container, topText);
  const { width, height, top, bottom } = box;
  const frame = chartFrame(container, { kind, title, summary, labels: items.map((item) => item.label), width, height });
  const scale = items.length && values[top1] > 0 ? (height - top - bottom) / values[top1] : 0;
  const xOf = positions(box);
  axes(frame.svg, box, topText, items.map((item) => item.axisLabel), xOf);
  return { frame, box, scale, xOf };
}

/** Adds the marks (focusable, with their tooltips) over what is drawn, and the legend. */
function finishChart(container, frame, marks, legendEntries) {
  const layer = svgElement('g', { class: 'chart-marks' });
  layer.append(...marks);
  frame.svg.append(layer);
  bindMarks(frame, marks);
  container.append(legend(legendEntries));
}

/**
 * Stacked bars, one per group (a year), each stacking its series from the bottom:
 * stackedBarChart(container, {
 *   title, summary, series: ['本金', '利息'],
 *   bars: [{ axisLabel: '2027', values: [8000, 2000], total: 10000, totalText: '10000.00',
 *            label: '2027年：本金 8000.00，利息 2000.00' }],
 * }).
 * `total` is the bar's height (the engine's sum, not added up here).
 */
export function stackedBarChart(container, options) {
  const { title, summary, series, bars } = options;
  keepToWidth(container, () => stackedBarChart(container, options));
  const { frame, box, scale, xOf } = valueAxisChart(container, {
    kind: 'bars', title, summary, items: bars, valueOf: (bar) => bar.total, topTextOf: (bar) => bar.totalText,
    positions: (plot) => {
      const slot = slotWidth(plot, bars.length);
      return (index) => plot.left + slot * index + slot / 2;
    },
  });
  const { height, left, top, bottom } = box;
  const slot = slotWidth(box, bars.length);
  const barWidth = Math.max(slot * 0.64, 1);

  const marks = bars.map((bar, index) => {
    const group = mark(bar.label);
    // A wider, invisible target, so a thin bar in a long plan is easy to point at.
    group.append(svgElement('rect', {
      class: 'chart-hit', x: at(left + slot * index), y: top, width: at(slot), height: height - top - bottom,
    }));
    let base = height - bottom;
    bar.values.forEach((value, part) => {
      const size = Math.max(value * scale, 0);
      base -= size;
      group.append(svgElement('rect', {
        class: `chart-shape ${colourClass(part)}`,
        x: at(xOf(index) - barWidth / 2), y: at(base), width: at(barWidth), height: at(size),
      }));
    });
    return group;
  });
  finishChart(container, frame, marks, series.map((text, part) => ({ series: part, text })));
}

// A ring slice from angle `from` to `to` (radians, clockwise from 12 o'clock).
function slicePath(from, to) {
  const { size, outer, inner } = RING;
  const c = size / 2;
  const point = (radius, angle) => `${at(c + radius * Math.sin(angle))} ${at(c - radius * Math.cos(angle))}`;
  const large = to - from > Math.PI ? 1 : 0;
  return `M ${point(outer, from)} A ${outer} ${outer} 0 ${large} 1 ${point(outer, to)} `
    + `L ${point(inner, to)} A ${inner} ${inner} 0 ${large} 0 ${point(inner, from)} Z`;
}

// A whole ring: two half arcs each way, since one arc cannot end where it starts.
function fullRingPath() {
  return `${slicePath(0, Math.PI)} ${slicePath(Math.PI, 2 * Math.PI)}`;
}

/**
 * A ring of shares of a whole, clockwise from the top:
 * ringChart(container, {
 *   title, summary, total: 130000, centre: ['利息占比', '23.1%'],
 *   slices: [{ value: 100000, legend: '本金 100000.00', label: '本金：100000.00' }, …],
 * }).
 * `total` is the engine's whole the slices share; a slice of 0 is in the legend only.
 */
export function ringChart(container, { title, summary, total, centre = [], slices }) {
  forgetWidth(container);
  const { size } = RING;
  const frame = chartFrame(container, {
    kind: 'ring', title, summary, labels: slices.map((slice) => slice.label), width: size, height: size,
  });
  const marks = [];
  let from = 0;
  slices.forEach((slice, index) => {
    if (!(total > 0) || !(slice.value > 0)) return;
    const sweep = Math.min((slice.value / total) * 2 * Math.PI, 2 * Math.PI - from);
    const group = mark(slice.label);
    const whole = sweep >= 2 * Math.PI - 1e-9;
    group.append(svgElement('path', {
      class: `chart-shape ${colourClass(index)}`,
      d: whole ? fullRingPath() : slicePath(from, from + sweep),
      'fill-rule': 'evenodd',
    }));
    marks.push(group);
    from += sweep;
  });
  finishChart(container, frame, marks, slices.map((slice, index) => ({ series: index, text: slice.legend })));
  const middle = svgElement('g', { class: 'chart-centre', 'aria-hidden': 'true' });
  centre.forEach((line, index) => {
    const y = size / 2 + (index - (centre.length - 1) / 2) * 20 + 5;
    middle.append(svgElement('text', { x: size / 2, y: at(y), 'text-anchor': 'middle', class: index ? 'chart-strong' : '' }, line));
  });
  frame.svg.append(middle);
}

/**
 * A line through values in order, from 0 up to the largest:
 * lineChart(container, {
 *   title, summary, legend: '账面净值',
 *   points: [{ axisLabel: '0', value: 120000, text: '120000.00', label: '第0年末：120000.00' }, …],
 * }).
 */
export function lineChart(container, options) {
  const { title, summary, legend: legendText, points } = options;
  keepToWidth(container, () => lineChart(container, options));
  const { frame, box, scale, xOf } = valueAxisChart(container, {
    kind: 'line', title, summary, items: points, valueOf: (point) => point.value, topTextOf: (point) => point.text,
    positions: (plot) => {
      const span = plot.width - plot.left - plot.right;
      return (index) => (points.length > 1 ? plot.left + (span * index) / (points.length - 1) : plot.left + span / 2);
    },
  });
  const { height, bottom } = box;
  const yOf = (value) => height - bottom - Math.max(value, 0) * scale;

  if (points.length) {
    const line = points.map((point, index) => `${index ? 'L' : 'M'} ${at(xOf(index))} ${at(yOf(point.value))}`).join(' ');
    const base = height - bottom;
    frame.svg.append(
      svgElement('path', {
        class: `chart-area ${colourClass(0)}`,
        d: `${line} L ${at(xOf(points.length - 1))} ${base} L ${at(xOf(0))} ${base} Z`,
        'aria-hidden': 'true',
      }),
      svgElement('path', { class: `chart-line ${colourClass(0)}`, d: line, 'aria-hidden': 'true' }),
    );
  }
  const marks = points.map((point, index) => {
    const group = mark(point.label);
    const cx = at(xOf(index));
    const cy = at(yOf(point.value));
    group.append(
      svgElement('circle', { class: 'chart-hit', cx, cy, r: 10 }),
      svgElement('circle', { class: `chart-shape chart-dot ${colourClass(0)}`, cx, cy, r: 3.5 }),
    );
    return group;
  });
  finishChart(container, frame, marks, [{ series: 0, text: legendText }]);
}

/** Empties a chart's container, as when its result is dropped: it is left as the page had it. */
export function clearChart(container) {
  forgetWidth(container);
  container.classList.remove('chart');
  container.replaceChildren();
}
