// A pasted column through the formatting view's batch mode, in Chromium: 10 000 lines
// converted and drawn as the user's click does it, and the engine's one call alone over
// 10 000 and 100 000 lines.
//
//   TALLYFOLD_PAGE_ROOT=build/page-root node bench/page/format-bench.mjs [rounds]
//
// Prints the median over the rounds, in ms.
import { startApp } from '../../tests/page/harness.mjs';
import { randomInts } from './fixed-random.mjs';

const rounds = Number(process.argv[2] ?? 7);

function grouped(digits) {
  return digits.replace(/\B(?=(\d{3})+$)/g, ',');
}

// Amounts as a spreadsheet pastes them: CR LF, grouping commas, now and then a
// negative, an empty line or a word (the same mix as the native format benchmark).
function pastedColumn(lineCount) {
  const next = randomInts(20261215);
  const lines = [];
  for (let i = 0; i < lineCount; i += 1) {
    const kind = next(50);
    if (kind === 0) lines.push('');
    else if (kind === 1) lines.push('n/a');
    else lines.push(`${kind === 2 ? '-' : ''}${grouped(String(next(100_000_000)))}.${String(next(100)).padStart(2, '0')}`);
  }
  return lines.join('\r\n');
}

// Runs in the page with the view bound. Round 0 warms up and is not counted.
async function measure({ drawn, engineOnly, roundCount }) {
  const { engine } = await import('/assets/shell/engine.js');
  const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
  const nextFrame = () => new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
  });

  const engineMs = (column) => {
    const times = [];
    for (let round = 0; round <= roundCount; round += 1) {
      const start = performance.now();
      const rows = engine.runBatch(column, 'thousands', 2);
      const elapsed = performance.now() - start;
      if (rows.length === 0) throw new Error('no rows');
      if (round > 0) times.push(elapsed);
    }
    return median(times);
  };

  const input = document.getElementById('formatBatchInput');
  const button = document.getElementById('formatBatchCalc');
  const body = document.getElementById('formatBatchBody');
  input.value = drawn;
  const click = [];
  const layout = [];
  const painted = [];
  for (let round = 0; round <= roundCount; round += 1) {
    body.replaceChildren();
    await nextFrame();
    const start = performance.now();
    button.click();
    const handled = performance.now();
    void document.body.offsetHeight;
    const laidOut = performance.now();
    await nextFrame();
    const shown = performance.now();
    if (round > 0) {
      click.push(handled - start);
      layout.push(laidOut - start);
      painted.push(shown - start);
    }
  }
  return {
    rowsDrawn: body.rows.length,
    viewClickMs: median(click),
    viewLaidOutMs: median(layout),
    viewPaintedMs: median(painted),
    engine10kMs: engineMs(drawn),
    engine100kMs: engineMs(engineOnly),
  };
}

const app = await startApp();
try {
  const page = await app.open();
  await page.click('.sidebar [data-view="format"]');
  await page.evaluate(async () => (await import('/assets/shell/views.js')).ensureToolLoaded('format'));
  await page.click('[data-format-mode="batch"]');
  const results = await page.evaluate(measure, {
    drawn: pastedColumn(10_000),
    engineOnly: pastedColumn(100_000),
    roundCount: rounds,
  });
  const line = (label, ms) => console.log(`${label.padEnd(48)} ${ms.toFixed(1).padStart(8)} ms  (median of ${rounds})`);
  line(`view: click handled, ${results.rowsDrawn} rows in the table`, results.viewClickMs);
  line('view: click to layout done', results.viewLaidOutMs);
  line('view: click to the next frame painted', results.viewPaintedMs);
  line('engine runBatch alone, 10 000 lines', results.engine10kMs);
  line('engine runBatch alone, 100 000 lines', results.engine100kMs);
} finally {
  await app.close();
}
