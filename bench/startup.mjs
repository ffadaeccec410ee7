// Start-up time and memory of the real app against WebKit's own floor, on a throw-away
// X desktop.
//
//   node bench/startup.mjs [build-dir] [rounds]
//
// The floor is build/bench/startup/tallyfold-startup-reference: the app's window with a
// WebKit view showing a few lines of Chinese and an emoji. Each round starts, one after
// the other and in a rotating order, the test build of the app, the reference with the
// app's WebKit settings ("floor": the start-up floor) and the reference with WebKit's
// defaults ("default floor": the memory floor), so a busy machine slows all three alike;
// the ratios are what count. A first round warms the file cache and is not counted.
//
// Each start: a probe watches the screen pixel at the window's centre, the program
// reports "startup-ms N" (process start to the first frame painted after its page's
// script ran; for the app, after the entry module showed the home view), the CPU time
// each of its processes has used by then is read, the run settles, the resident and proportional memory of the program and its WebKit
// processes is read, and the window is closed.
import { execFile } from 'node:child_process';
import { once } from 'node:events';
import { readFile, readdir, readlink } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

import { appWindow, startDesktop, startScreenProbe, waitUntil } from '../tests/app/desktop.mjs';

const settleMs = 3_000;
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

/** A first start shows the dark theme's page background. */
export const darkBackground = '12131f';

/** The programs a round starts, in the order of the first round. */
export function startupVariants(build) {
  const reference = path.join(build, 'bench', 'startup', 'tallyfold-startup-reference');
  return [
    { key: 'app', label: 'app', command: path.join(build, 'host', 'tallyfold-test'), args: [] },
    { key: 'floor', label: 'floor', command: reference, args: [] },
    { key: 'defaultFloor', label: 'default floor', command: reference, args: ['--default'] },
  ];
}

async function parentOf(pid) {
  try {
    const stat = await readFile(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return null;
  }
}

async function processTree(root) {
  const parents = new Map();
  for (const entry of await readdir('/proc')) {
    if (/^\d+$/.test(entry)) parents.set(Number(entry), await parentOf(entry));
  }
  const tree = [root];
  for (let i = 0; i < tree.length; ++i) {
    for (const [pid, parent] of parents) if (parent === tree[i]) tree.push(pid);
  }
  return tree;
}

// The executable's own name: the kernel's short name cuts WebKit's helpers at 15 characters.
async function programName(pid) {
  try {
    return path.basename(await readlink(`/proc/${pid}/exe`));
  } catch {
    return '?';
  }
}

async function kibibytes(file, label) {
  try {
    const match = (await readFile(file, 'utf8')).match(new RegExp(`^${label}:\\s+(\\d+) kB`, 'm'));
    return match ? Number(match[1]) : 0;
  } catch {
    return 0;
  }
}

/** The process's part: the program itself ("ui"), or WebKit's "network" or "web" process. */
export function processRole(name, isRoot) {
  if (isRoot) return 'ui';
  if (/network/i.test(name)) return 'network';
  if (/web/i.test(name)) return 'web';
  return name;
}

// What a mapping holds, for telling where two programs' memory differs.
const mappingKinds = [
  ['fonts', /\/fonts\//],
  ['WebKit', /libwebkit2gtk/],
  ['JavaScriptCore', /libjavascriptcore/],
  ['ICU', /libicu|icudt/],
  ['GL (Mesa, LLVM)', /libLLVM|libgallium|dri|libEGL|libGL|libgbm|mesa/i],
  ['GTK, GLib, cairo', /libgtk|libgdk|libglib|libgobject|libgio|libcairo|libpango|libharfbuzz|libfreetype|libfontconfig/],
  ['other libraries', /\.so/],
];

function mappingKind(name) {
  if (!name || name.startsWith('[')) return 'anonymous and heap';
  if (name.startsWith('/memfd:') || name.startsWith('/dev/')) return 'shared memory';
  return mappingKinds.find(([, pattern]) => pattern.test(name))?.[0] ?? 'other files';
}

// The process's proportional memory by what its mappings hold, in KiB.
async function pssByKind(pid) {
  const kinds = {};
  let kind = null;
  let text = '';
  try {
    text = await readFile(`/proc/${pid}/smaps`, 'utf8');
  } catch {
    return kinds;
  }
  for (const line of text.split('\n')) {
    const header = line.match(/^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/);
    if (header) {
      kind = mappingKind(header[1]);
      continue;
    }
    const pss = line.match(/^Pss:\s+(\d+) kB/);
    if (pss && kind) kinds[kind] = (kinds[kind] ?? 0) + Number(pss[1]);
  }
  return kinds;
}

// CPU time (user + system) each part has used so far, in ms (to the kernel's tick): unlike
// the wall clock, it hardly grows when other work shares the cores.
async function cpuOf(root) {
  const cpu = { ui: 0, network: 0, web: 0 };
  for (const pid of await processTree(root)) {
    try {
      const stat = await readFile(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const role = processRole(await programName(pid), pid === root);
      cpu[role] = (cpu[role] ?? 0) + (Number(fields[11]) + Number(fields[12])) * 1000 / ticksPerSecond;
    } catch {
      // The process ended meanwhile.
    }
  }
  return cpu;
}

async function memoryOf(root) {
  const processes = [];
  for (const pid of await processTree(root)) {
    const name = await programName(pid);
    processes.push({
      name,
      role: processRole(name, pid === root),
      rss: await kibibytes(`/proc/${pid}/status`, 'VmRSS'),
      pss: await kibibytes(`/proc/${pid}/smaps_rollup`, 'Pss'),
      kinds: await pssByKind(pid),
    });
  }
  return processes;
}

const ticksPerSecond = Number((await promisify(execFile)('getconf', ['CLK_TCK'])).stdout) || 100;

// The process's start on the boot clock, in milliseconds (to the kernel's tick).
async function startedAtMs(pid) {
  const stat = await readFile(`/proc/${pid}/stat`, 'utf8');
  return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[19]) * 1000 / ticksPerSecond;
}

function lines(stream) {
  const state = { text: '' };
  stream.on('data', (chunk) => { state.text += chunk; });
  return state;
}

async function oneRun(desktop, build, variant) {
  const probe = await startScreenProbe(desktop, path.join(build, 'bench', 'startup', 'tallyfold-screen-probe'));
  const program = desktop.start(variant.command, variant.args,
    { stdio: ['ignore', 'pipe', 'ignore'], env: { ...desktop.env, ...variant.env } });
  const exit = once(program, 'exit');
  const report = lines(program.stdout);
  try {
    const start = await startedAtMs(program.pid);
    const [, ms] = await waitUntil(() => report.text.match(/^startup-ms (\d+)$/m),
      { timeoutMs: 60_000, intervalMs: 20, what: `the start-up report of the ${variant.label}` });
    const cpuMs = await cpuOf(program.pid);
    await sleep(settleMs);
    const memory = await memoryOf(program.pid);
    await probe.stop();
    const changes = probe.changes(start);
    await desktop.x('wmctrl', '-i', '-c', await appWindow(desktop));
    await Promise.race([exit, sleep(15_000)]);
    return {
      startupMs: Number(ms),
      cpuMs,
      // Where the window first shows on screen, and when the dark background first shows there.
      shown: changes[0] ?? null,
      darkMs: changes.find((change) => change.color === darkBackground)?.ms ?? null,
      memory,
    };
  } finally {
    await desktop.stopProcess(program);
    await probe.stop();
  }
}

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

export const totalOf = (memory, key) => memory.reduce((sum, process) => sum + process[key], 0);

export const roleOf = (memory, role, key) =>
  memory.filter((process) => process.role === role).reduce((sum, process) => sum + process[key], 0);

export const loadAverage = () => os.loadavg().map((value) => value.toFixed(2)).join(', ');

/**
 * Starts every variant (by default the app and the two floors) `rounds` times after one uncounted warm-up round, alternating
 * (the order rotates each round); `onRun` hears of each counted run. Gives, per variant
 * key, every run's figures: start-up ms, the window's first colour on screen, when the
 * dark background showed, and per-process memory in KiB.
 */
export async function measureStartup(build, rounds, onRun = () => {}, variants = startupVariants(build)) {
  const results = Object.fromEntries(variants.map((variant) => [variant.key, []]));
  const desktop = await startDesktop();
  try {
    for (let round = 0; round <= rounds; ++round) {
      for (let i = 0; i < variants.length; ++i) {
        const variant = variants[(i + round) % variants.length];
        const result = await oneRun(desktop, build, variant);
        if (round === 0) continue;
        results[variant.key].push(result);
        onRun(round, variant, result);
      }
    }
    return results;
  } finally {
    await desktop.stop();
  }
}

const mib = (kib) => kib / 1024;
const range = (values, digits = 0) =>
  `${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)}`;

/** Medians, ranges and ratios of one measurement, as plain figures for the report. */
export function summariseStartup(results) {
  const figures = {};
  for (const [key, runs] of Object.entries(results)) {
    const startup = runs.map((run) => run.startupMs);
    const shown = runs.filter((run) => run.shown).map((run) => run.shown.ms);
    const dark = runs.filter((run) => run.darkMs !== null).map((run) => run.darkMs);
    const pss = runs.map((run) => mib(totalOf(run.memory, 'pss')));
    const rss = runs.map((run) => mib(totalOf(run.memory, 'rss')));
    const byRole = {};
    for (const role of ['ui', 'network', 'web']) {
      byRole[role] = {
        pss: median(runs.map((run) => mib(roleOf(run.memory, role, 'pss')))),
        rss: median(runs.map((run) => mib(roleOf(run.memory, role, 'rss')))),
      };
    }
    const kinds = {};
    for (const role of ['ui', 'network', 'web']) {
      const names = new Set(runs.flatMap((run) => run.memory.filter((p) => p.role === role).flatMap((p) => Object.keys(p.kinds))));
      kinds[role] = Object.fromEntries([...names].map((name) => [name, median(runs.map((run) =>
        mib(run.memory.filter((p) => p.role === role).reduce((sum, p) => sum + (p.kinds[name] ?? 0), 0))))]));
    }
    const cpu = Object.fromEntries(['ui', 'network', 'web'].map((role) => [role, median(runs.map((run) => run.cpuMs[role] ?? 0))]));
    figures[key] = {
      runs: runs.length,
      cpu,
      kinds,
      startup: { median: median(startup), range: range(startup) },
      shown: shown.length ? { median: median(shown), range: range(shown), of: shown.length } : null,
      dark: dark.length ? { median: median(dark), range: range(dark), of: dark.length } : null,
      firstColours: [...new Set(runs.map((run) => run.shown?.color ?? 'none'))],
      pss: { median: median(pss), range: range(pss, 1) },
      rss: { median: median(rss), range: range(rss, 1) },
      byRole,
    };
  }
  // Ratios of the medians, and the range of the ratios paired within each round.
  const paired = (key, base) => results[key].map((run, i) => run.startupMs / results[base][i].startupMs);
  figures.ratios = {
    startup: figures.app.startup.median / figures.floor.startup.median,
    startupPaired: range(paired('app', 'floor'), 2),
    pss: figures.app.pss.median / figures.defaultFloor.pss.median,
    pssSameSettings: figures.app.pss.median / figures.floor.pss.median,
  };
  return figures;
}

function printRun(round, variant, result) {
  const shown = result.shown ? `${result.shown.ms.toFixed(0).padStart(5)} #${result.shown.color}` : '    —        ';
  const dark = result.darkMs === null ? '   —' : result.darkMs.toFixed(0).padStart(4);
  const roles = ['ui', 'network', 'web'].map((role) => mib(roleOf(result.memory, role, 'pss')).toFixed(1).padStart(5));
  console.log(`${String(round).padStart(5)}  ${variant.label.padEnd(13)} ${String(result.startupMs).padStart(7)}  ` +
    `${shown}  ${dark}  ${mib(totalOf(result.memory, 'pss')).toFixed(1).padStart(6)}  ${roles.join(' ')}`);
}

async function main() {
  const build = path.resolve(repo, process.argv[2] ?? 'build');
  const rounds = Number(process.argv[3] ?? 7);
  const loadAtStart = loadAverage();
  console.log('round  program       start-up  shown ms colour  dark   PSS MiB  ui / network / web');
  const figures = summariseStartup(await measureStartup(build, rounds, printRun));
  console.log('');
  for (const variant of startupVariants(build)) {
    const f = figures[variant.key];
    const shown = f.shown ? `window shown ${f.shown.median.toFixed(0)} ms (${f.shown.range}), ` : '';
    const dark = f.dark ? `dark background ${f.dark.median.toFixed(0)} ms (${f.dark.range}, ${f.dark.of} of ${f.runs}), ` : '';
    console.log(`${variant.label.padEnd(13)} start-up ${f.startup.median} ms (${f.startup.range}), ${shown}${dark}` +
      `PSS ${f.pss.median.toFixed(1)} MiB (${f.pss.range}; ui ${f.byRole.ui.pss.toFixed(1)}, ` +
      `network ${f.byRole.network.pss.toFixed(1)}, web ${f.byRole.web.pss.toFixed(1)}), ` +
      `RSS ${f.rss.median.toFixed(1)} MiB, CPU to the report ui ${f.cpu.ui.toFixed(0)} / network ${f.cpu.network.toFixed(0)} / web ${f.cpu.web.toFixed(0)} ms, first colour ${f.firstColours.map((c) => `#${c}`).join('/')}`);
  }
  console.log('\nPSS MiB by what the mappings hold (medians): app / floor / default floor');
  for (const role of ['ui', 'network', 'web']) {
    const names = [...new Set(['app', 'floor', 'defaultFloor'].flatMap((key) => Object.keys(figures[key].kinds[role])))].sort();
    const cells = names.map((name) => `${name} ${['app', 'floor', 'defaultFloor']
      .map((key) => (figures[key].kinds[role][name] ?? 0).toFixed(1)).join('/')}`);
    console.log(`  ${role}: ${cells.join(', ')}`);
  }
  const { ratios } = figures;
  console.log(`app / floor: start-up ${ratios.startup.toFixed(3)} (paired per round ${ratios.startupPaired}), ` +
    `PSS ${ratios.pss.toFixed(3)} of the default floor (${ratios.pssSameSettings.toFixed(3)} of the floor)`);
  console.log(`load average ${loadAtStart} at the start, ${loadAverage()} at the end`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) await main();
