// The performance report: start-up and memory of the real app, start-up of the single
// file in Chromium, the sizes of what ships, and every engine benchmark natively and in
// the page, as Markdown table rows.
//
//   node bench/report.mjs <build-dir>     (dev/perf-report.sh builds first, then runs this)
//
// TALLYFOLD_STARTUP_RUNS sets the counted start-ups (7), TALLYFOLD_BENCH_MIN_TIME the
// native benchmarks' minimum seconds each (0.1).
import { execFile } from 'node:child_process';
import { copyFile, mkdtemp, readFile, readdir, rm, stat } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

import { darkBackground, loadAverage, measureStartup, median, summariseStartup } from './startup.mjs';
import { measureWebStartup } from './web-startup.mjs';

const run = promisify(execFile);
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const build = path.resolve(process.argv[2] ?? 'build');
const startupRuns = Number(process.env.TALLYFOLD_STARTUP_RUNS ?? 7);
const benchMinTime = process.env.TALLYFOLD_BENCH_MIN_TIME ?? '0.1';

// Start-up and memory are held against WebKit's own floor measured in the same run (see
// bench/startup.mjs); the executable's size is in decimal megabytes.
// The single file in Chromium is held against the app's start-up measured in the same run.
const targets = {
  startupOverFloor: 1.05, windowShownMs: 250, pssOverDefaultFloor: 1, executableBytes: 5e6,
  webStartupOverApp: 1.5, singleFileBytes: 1.5e6,
};

const mib = (bytes) => bytes / 1024 / 1024;
const kib = (bytes) => bytes / 1024;
const grouped = (value, digits = 0) =>
  value.toFixed(digits).replace(/^(\d+)(\d{3})(?=\D|$)/, '$1 $2');
const verdict = (met) => (met ? 'met' : 'missed');
const megabytes = (bytes) => `${bytes / 1e6} MB (${mib(bytes).toFixed(1)} MiB)`;
const row = (...cells) => `| ${cells.join(' | ')} |`;

async function machine() {
  const cpu = (await readFile('/proc/cpuinfo', 'utf8')).match(/^model name\s*:\s*(.*)$/m)?.[1] ?? 'unknown CPU';
  return `${os.availableParallelism()} cores (${cpu.trim()}), ${Math.round(mib(os.totalmem()) / 1024)} GiB`;
}


// Stored as the host embeds them: each staged file Brotli-compressed at the highest
// quality with the default window, generic mode.
async function pagePayload(root) {
  const files = (await readdir(root, { recursive: true, withFileTypes: true })).filter((entry) => entry.isFile());
  let plain = 0;
  let packed = 0;
  for (const entry of files) {
    const bytes = await readFile(path.join(entry.parentPath ?? entry.path, entry.name));
    plain += bytes.length;
    packed += zlib.brotliCompressSync(bytes, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_DEFAULT_WINDOW,
        [zlib.constants.BROTLI_PARAM_MODE]: zlib.constants.BROTLI_MODE_GENERIC,
      },
    }).length;
  }
  return { count: files.length, plain, packed };
}

async function executableSizes(file) {
  const size = (await stat(file)).size;
  const scratch = await mkdtemp(path.join(os.tmpdir(), 'tallyfold-strip-'));
  try {
    const copy = path.join(scratch, 'tallyfold');
    await copyFile(file, copy);
    await run('strip', [copy]);
    return { size, stripped: (await stat(copy)).size };
  } finally {
    await rm(scratch, { recursive: true, force: true });
  }
}

function formatDuration(value, unit) {
  const ns = value * { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[unit];
  if (ns >= 1e9) return `${(ns / 1e9).toFixed(2)} s`;
  if (ns >= 1e6) return `${grouped(ns / 1e6, ns >= 1e8 ? 0 : 1)} ms`;
  if (ns >= 1e3) return `${grouped(ns / 1e3, ns >= 1e5 ? 0 : 1)} µs`;
  return `${ns.toFixed(0)} ns`;
}

async function nativeBenchmarks() {
  const { stdout } = await run(path.join(build, 'bench', 'tallyfold_bench'),
    [`--benchmark_min_time=${benchMinTime}`, '--benchmark_format=json'], { maxBuffer: 64 * 1024 * 1024 });
  return JSON.parse(stdout).benchmarks.map((benchmark) => {
    // The batch benchmarks also give the time of one line or one amount, in seconds.
    const each = benchmark.per_line ?? benchmark.per_op;
    return row(`\`${benchmark.name}\``, formatDuration(benchmark.cpu_time, benchmark.time_unit),
      each === undefined ? '' : formatDuration(each * 1e9, 'ns'));
  });
}

// A page script prints "label  figure  (note)" lines; the figure is the first field that
// starts with a digit.
function pageRows(script, output) {
  return output.split('\n').filter((line) => line.trim()).map((line) => {
    const fields = line.trim().split(/\s{2,}/);
    const at = fields.findIndex((field) => /^\d/.test(field));
    if (at < 1) return row(script, line.trim(), '', '');
    return row(script, fields.slice(0, at).join(' '), fields[at], fields.slice(at + 1).join(' '));
  });
}

async function pageBenchmarks() {
  const folder = path.join(repo, 'bench', 'page');
  const scripts = (await readdir(folder)).filter((name) => name.endsWith('-bench.mjs')).sort();
  const rows = [];
  for (const script of scripts) {
    const { stdout } = await run(process.execPath, [path.join(folder, script)], {
      env: { ...process.env, TALLYFOLD_PAGE_ROOT: path.join(build, 'page-root') },
      maxBuffer: 16 * 1024 * 1024,
    });
    rows.push(...pageRows(script, stdout));
  }
  return rows;
}

// Start-up and memory: the app against the reference window, rounds alternating.
function startupRows(figures, rounds) {
  const { app, floor, defaultFloor, ratios } = figures;
  const ms = (f) => `${grouped(f.median)} ms (${f.range})`;
  const ratio = (value) => `${value.toFixed(2)} ×`;
  const perProcess = (f) => `ui ${f.byRole.ui.pss.toFixed(0)}, network ${f.byRole.network.pss.toFixed(0)}, ` +
    `web ${f.byRole.web.pss.toFixed(0)}`;
  const shownTarget = `≤ ${targets.windowShownMs} ms: ${verdict(app.shown !== null && app.shown.median <= targets.windowShownMs)}`;
  return [
    row('What (medians of ' + rounds + ' alternating rounds, range in brackets)', 'App', 'Floor', 'App / floor', 'Target'),
    row('---', '---', '---', '---', '---'),
    row('Start-up: process start → first frame painted (app: home view shown)', ms(app.startup), ms(floor.startup),
      `${ratio(ratios.startup)} (per round ${ratios.startupPaired})`,
      `≤ ${targets.startupOverFloor} × floor: ${verdict(ratios.startup <= targets.startupOverFloor)}`),
    row('Window first shown on screen', app.shown ? `${ms(app.shown)}, #${app.firstColours.join('/#')}` : '—',
      floor.shown ? `${ms(floor.shown)}, #${floor.firstColours.join('/#')}` : '—', '—',
      `${shownTarget}, in the theme's background (#${darkBackground}): ${verdict(app.firstColours.every((c) => c === darkBackground))}`),
    row('Memory (PSS) of all processes after start-up, MiB', `${app.pss.median.toFixed(0)} (${perProcess(app)})`,
      `${defaultFloor.pss.median.toFixed(0)} (${perProcess(defaultFloor)}); with the app's settings ` +
      `${floor.pss.median.toFixed(0)} (${perProcess(floor)})`,
      `${ratio(ratios.pss)} (${ratio(ratios.pssSameSettings)} the floor with the app's settings)`,
      `≤ default floor: ${verdict(ratios.pss <= targets.pssOverDefaultFloor)}`),
    row('Memory (RSS) of all processes, MiB', app.rss.median.toFixed(0), defaultFloor.rss.median.toFixed(0), '—', '—'),
  ];
}

// The single file: browser start and new tab to the home view, against the app's start-up.
function webRows(results, appStartupMs, singleFileBytes) {
  const figure = (values) => `${grouped(median(values))} ms (${grouped(Math.min(...values))}–${grouped(Math.max(...values))})`;
  const browserStart = results.map((result) => result.browserStartMs);
  const overApp = median(browserStart) / appStartupMs;
  return [
    row(`Single file \`web/tallyfold.html\` in Chromium (medians of ${results.length} runs, range in brackets)`, 'Figure', 'Target'),
    row('---', '---', '---'),
    row('Browser start → home view painted', `${figure(browserStart)}, ${overApp.toFixed(2)} × the app's ${grouped(appStartupMs)} ms`,
      `≤ ${targets.webStartupOverApp} × the app: ${verdict(overApp <= targets.webStartupOverApp)}`),
    row('New tab in that browser → home view painted', figure(results.map((result) => result.newTabMs)), '—'),
    row('Size', `${grouped(kib(singleFileBytes))} KiB`,
      `< ${megabytes(targets.singleFileBytes)}: ${verdict(singleFileBytes < targets.singleFileBytes)}`),
  ];
}

const startedAt = new Date();
const loadAtStart = loadAverage();
console.error(`measuring ${startupRuns} rounds of start-ups (app, floor, default floor)…`);
const startup = summariseStartup(await measureStartup(build, startupRuns));
console.error(`measuring ${startupRuns} start-ups of the single file in Chromium…`);
const singleFile = path.join(build, 'web', 'tallyfold.html');
const web = webRows(await measureWebStartup(singleFile, startupRuns), startup.app.startup.median, (await stat(singleFile)).size);
const executable = await executableSizes(path.join(build, 'host', 'tallyfold'));
const payload = await pagePayload(path.join(build, 'page-root'));
console.error('running the native benchmarks…');
const native = await nativeBenchmarks();
console.error('running the page benchmarks…');
const page = await pageBenchmarks();

const strippedNote = executable.stripped < executable.size
  ? `${mib(executable.size).toFixed(2)} MiB, ${mib(executable.stripped).toFixed(2)} MiB stripped`
  : `${mib(executable.size).toFixed(2)} MiB (stripped)`;
const lines = [
  `Tallyfold performance report, ${startedAt.toISOString().slice(0, 10)}, Release build`,
  `Machine: ${await machine()}; load average ${loadAtStart} at the start, ${loadAverage()} at the end`,
  '',
  ...startupRows(startup, startupRuns),
  '',
  ...web,
  '',
  row('What', 'Figure', 'Target'),
  row('---', '---', '---'),
  row('Executable `tallyfold`', strippedNote,
    `< ${megabytes(targets.executableBytes)}: ${verdict(executable.size < targets.executableBytes)}`),
  row(`Page payload: ${payload.count} files, Brotli as embedded`,
    `${grouped(kib(payload.packed))} KiB (${grouped(kib(payload.plain))} KiB plain)`, '—'),
  '',
  row('Engine benchmark, native', 'CPU time', 'Per line or amount'),
  row('---', '---', '---'),
  ...native,
  '',
  row('Page script (WebAssembly in Chromium)', 'What', 'Figure', 'Over'),
  row('---', '---', '---', '---'),
  ...page,
];
console.log(lines.join('\n'));
