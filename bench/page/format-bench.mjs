// Pasted columns of 100 000 lines through the batch views in Chromium, as the user's click
// runs them (a piece at a time, the table holding the rows in view): the formatting view
// and the price–tax view, each up to the last piece painted, then leaving the view and
// coming back, against the same with the pasted field emptied (measured in the same run,
// the floor for switching views); and the formatting engine alone converting 10 000 and
// 100 000 lines in one call, its result handed over as one text of cells.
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

// Runs in the page with the views bound. Round 0 warms up and is not counted.
async function measure({ drawn, engineOnly, roundCount }) {
  const { engine } = await import('/assets/shell/engine.js');
  const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
  const nextFrame = () => new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
  });
  const showView = (name) => document.querySelector(`.sidebar [data-view="${name}"]`).click();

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

  // The view `name` (its batch tab open, its elements' ids starting with `prefix`).
  const viewMs = async (name, prefix) => {
    showView(name);
    await nextFrame();
    const input = document.getElementById(`${prefix}Input`);
    const button = document.getElementById(`${prefix}Calc`);
    const body = document.getElementById(`${prefix}Body`);
    const progress = document.getElementById(`${prefix}Progress`);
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
    const leaveAndEnter = async () => {
      const leave = [];
      const enter = [];
      for (let round = 0; round <= roundCount; round += 1) {
        for (const [shown, times] of [['home', leave], [name, enter]]) {
          const start = performance.now();
          showView(shown);
          await nextFrame();
          if (round > 0) times.push(performance.now() - start);
        }
      }
      return { leave: median(leave), enter: median(enter) };
    };
    const { leave, enter } = await leaveAndEnter();
    const rowsDrawn = body.rows.length;
    // The reference: the same view and rows with the pasted field emptied. The next
    // view's measure then starts without this one's column in the page.
    input.value = '';
    const emptied = await leaveAndEnter();
    return {
      rowsDrawn, click: median(click), painted: median(painted), leave, enter,
      leaveEmptied: emptied.leave, enterEmptied: emptied.enter,
    };
  };

  return {
    format: await viewMs('format', 'formatBatch'),
    tax: await viewMs('tax', 'taxBatch'),
    engine10kMs: engineMs(engineOnly.split('\r\n').slice(0, 10_000).join('\r\n')),
    engine100kMs: engineMs(engineOnly),
  };
}

const app = await startApp();
try {
  const page = await app.open();
  for (const [view, tab] of [['format', '[data-format-mode="batch"]'], ['tax', '[data-tax-tab="batch"]']]) {
    await page.click(`.sidebar [data-view="${view}"]`);
    await page.evaluate(async (name) => (await import('/assets/shell/views.js')).ensureToolLoaded(name), view);
    await page.click(tab);
  }
  const results = await page.evaluate(measure, {
    drawn: pastedColumn(100_000),
    engineOnly: pastedColumn(100_000),
    roundCount: rounds,
  });
  const line = (label, ms) => console.log(`${label.padEnd(66)} ${ms.toFixed(1).padStart(8)} ms  (median of ${rounds})`);
  for (const [view, name] of [['format', 'formatting view'], ['tax', 'price–tax view']]) {
    const figures = results[view];
    line(`${name}, 100 000 lines: click handled (first piece), ${figures.rowsDrawn} rows drawn`, figures.click);
    line(`${name}, 100 000 lines: click to the last piece painted`, figures.painted);
    line(`${name} holding them: left (home shown, painted)`, figures.leave);
    line(`${name} holding them: entered again (painted)`, figures.enter);
    line(`${name}, rows kept, pasted field emptied: left / reference`, figures.leaveEmptied);
    line(`${name}, rows kept, pasted field emptied: entered again / reference`, figures.enterEmptied);
  }
  line('formatting engine alone, 10 000 lines, cells handed over', results.engine10kMs);
  line('formatting engine alone, 100 000 lines, cells handed over', results.engine100kMs);
  if (page.errors.length > 0) throw page.errors[0];
} finally {
  await app.close();
}
