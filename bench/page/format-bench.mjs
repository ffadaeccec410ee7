// A pasted column through the formatting view's batch mode, in Chromium: 100 000 lines
// converted and drawn as the user's click does it (a piece at a time, the table holding
// the rows in view), leaving the view and coming back, and the engine alone converting
// 10 000 and 100 000 lines in one call, its result handed over as one text of cells.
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

  const { batchCells } = await import('/assets/shell/batch-cells.js');
  const engineMs = (text) => {
    const times = [];
    for (let round = 0; round <= roundCount; round += 1) {
      const start = performance.now();
      const column = new engine.PastedColumn(text);
      const rows = batchCells(engine.formatBatchCells(column, 0, column.lineCount(), 'thousands', 2), 3);
      column.delete();
      const elapsed = performance.now() - start;
      if (rows.rowCount === 0) throw new Error('no rows');
      if (round > 0) times.push(elapsed);
    }
    return median(times);
  };

  const input = document.getElementById('formatBatchInput');
  const button = document.getElementById('formatBatchCalc');
  const body = document.getElementById('formatBatchBody');
  const progress = document.getElementById('formatBatchProgress');
  input.value = drawn;
  const click = [];
  const painted = [];
  for (let round = 0; round <= roundCount; round += 1) {
    body.replaceChildren();
    await nextFrame();
    const start = performance.now();
    button.click();
    const handled = performance.now();
    // The last piece draws the rows and hides the progress bar.
    while (!progress.hidden || body.rows.length === 0) await nextFrame();
    const shown = performance.now();
    if (round > 0) {
      click.push(handled - start);
      painted.push(shown - start);
    }
  }
  const leave = [];
  const enter = [];
  const showView = async (name, times) => {
    const start = performance.now();
    document.querySelector(`.sidebar [data-view="${name}"]`).click();
    await nextFrame();
    times.push(performance.now() - start);
  };
  for (let round = 0; round <= roundCount; round += 1) {
    await showView('home', leave);
    await showView('format', enter);
  }
  leave.shift();
  enter.shift();
  return {
    rowsDrawn: body.rows.length,
    viewClickMs: median(click),
    viewPaintedMs: median(painted),
    leaveMs: median(leave),
    enterMs: median(enter),
    engine10kMs: engineMs(engineOnly.split('\r\n').slice(0, 10_000).join('\r\n')),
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
    drawn: pastedColumn(100_000),
    engineOnly: pastedColumn(100_000),
    roundCount: rounds,
  });
  const line = (label, ms) => console.log(`${label.padEnd(64)} ${ms.toFixed(1).padStart(8)} ms  (median of ${rounds})`);
  line(`view, 100 000 lines: click handled (first piece), ${results.rowsDrawn} rows drawn`, results.viewClickMs);
  line('view, 100 000 lines: click to the last piece painted', results.viewPaintedMs);
  line('view holding them: left (home shown, painted)', results.leaveMs);
  line('view holding them: entered again (painted)', results.enterMs);
  line('engine alone, 10 000 lines, cells handed over', results.engine10kMs);
  line('engine alone, 100 000 lines, cells handed over', results.engine100kMs);
} finally {
  await app.close();
}
