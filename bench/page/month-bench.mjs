// One month of the shared month grid drawn in Chromium, engine and page together: the
// 42 cells of May 2026 drawn again and again by renderMonthGrid, and the open date
// picker flipped month by month through the ten years 2020–2029 by its next button,
// each drawing laid out before the next.
//
//   TALLYFOLD_PAGE_ROOT=build/page-root node bench/page/month-bench.mjs [rounds]
//
// Prints the median over the rounds, in ms per month: the wall time, and the CPU time
// of the page's renderer processes (read from /proc), which other work on a shared
// machine inflates far less.
import { readFileSync, readdirSync } from 'node:fs';
import { startApp } from '../../tests/page/harness.mjs';

const rounds = Number(process.argv[2] ?? 7);
const monthsPerRound = 120;

// Chromium's renderer processes started by this script, found by their ancestry.
function rendererPids() {
  const parentOf = new Map();
  const renderers = [];
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      parentOf.set(pid, readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      if (readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) renderers.push(pid);
    } catch {
      // The process ended while the list was read.
    }
  }
  const ours = (pid) => {
    for (let at = pid; at && at !== '0'; at = parentOf.get(at)) if (at === String(process.pid)) return true;
    return false;
  };
  return renderers.filter(ours);
}

// User and system time of the processes, in ms (clock ticks of 10 ms).
function cpuMs(pids) {
  let ticks = 0;
  for (const pid of pids) {
    const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
    ticks += Number(fields[11]) + Number(fields[12]);
  }
  return ticks * 10;
}

// Runs in the page: opens the picker and leaves one drawing routine per measure.
async function prepare() {
  const { renderMonthGrid } = await import('/assets/calendar/ui/month-grid.js');
  const { openDatePicker } = await import('/assets/calendar/ui/date-picker.js');
  const field = document.getElementById('dateDiffStart');
  const grid = document.getElementById('tfPickerGrid');
  const next = document.querySelector('.tf-picker [data-nav="next"]');
  const timed = (draw, count) => {
    const start = performance.now();
    for (let i = 0; i < count; i += 1) {
      draw();
      void grid.offsetHeight;
    }
    return (performance.now() - start) / count;
  };
  window.monthBench = {
    redraw(count) {
      field.value = '2026-05-20';
      openDatePicker(field);
      const ms = timed(() => renderMonthGrid(grid, { year: 2026, month: 5, selectedYmd: '2026-05-20' }), count);
      if (grid.children.length !== 42) throw new Error(`May 2026 drew ${grid.children.length} cells`);
      return ms;
    },
    flip(count) {
      field.value = '2019-12-15';
      openDatePicker(field);
      const ms = timed(() => next.click(), count);
      const title = document.getElementById('tfPickerTitle').textContent;
      if (title !== '2029年12月') throw new Error(`flipped to ${title}`);
      return ms;
    },
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Round 0 warms up and is not counted.
async function measure(page, pids, kind) {
  const wall = [];
  const cpu = [];
  for (let round = 0; round <= rounds; round += 1) {
    const before = cpuMs(pids);
    const ms = await page.evaluate(([name, count]) => window.monthBench[name](count), [kind, monthsPerRound]);
    const used = (cpuMs(pids) - before) / monthsPerRound;
    if (round > 0) {
      wall.push(ms);
      cpu.push(used);
    }
  }
  return { wall: median(wall), cpu: median(cpu) };
}

const app = await startApp();
try {
  const page = await app.open();
  // The pickers come with the engine, which the first tool opened loads.
  await page.click('.sidebar [data-view="date-calc"]');
  await page.waitForFunction(() => document.querySelectorAll('[data-picker-ready="true"]').length > 0);
  await page.evaluate(prepare);
  const pids = rendererPids();
  const line = (label, { wall, cpu }) => console.log(
    `${label.padEnd(58)} ${wall.toFixed(2).padStart(7)} ms wall ${cpu.toFixed(2).padStart(7)} ms CPU  (median of ${rounds})`,
  );
  line('renderMonthGrid, May 2026 (42 cells) drawn and laid out', await measure(page, pids, 'redraw'));
  line('date picker, one flip of 120 (2020–2029) drawn and laid out', await measure(page, pids, 'flip'));
} finally {
  await app.close();
}
