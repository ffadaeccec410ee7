// Start-up time and memory of the real app on a throw-away X desktop.
//
//   node bench/startup.mjs [path/to/tallyfold-test] [runs]
//
// A first run warms the file cache and is not counted. Each run starts the test build,
// waits for its start-up report ("startup-ms N": process start to the first frame
// painted after the entry module showed the home view), lets it settle, reads the
// resident and proportional memory of the app and its WebKit processes, and closes the
// window. Prints one line per run and the medians.
import { readFile, readdir, readlink } from 'node:fs/promises';
import { once } from 'node:events';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { pathToFileURL } from 'node:url';

import { appWindow, startDesktop, waitUntil } from '../tests/app/desktop.mjs';

const settleMs = 3_000;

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

async function memoryOf(root) {
  const processes = [];
  for (const pid of await processTree(root)) {
    processes.push({
      name: await programName(pid),
      rss: await kibibytes(`/proc/${pid}/status`, 'VmRSS'),
      pss: await kibibytes(`/proc/${pid}/smaps_rollup`, 'Pss'),
    });
  }
  return processes;
}

async function oneRun(desktop, binary) {
  const app = desktop.start(binary, [], { stdio: ['ignore', 'pipe', 'ignore'] });
  const exit = once(app, 'exit');
  let output = '';
  app.stdout.on('data', (chunk) => { output += chunk; });
  try {
    const [, ms] = await waitUntil(() => output.match(/^startup-ms (\d+)$/m),
      { timeoutMs: 60_000, intervalMs: 20, what: 'the start-up report' });
    await sleep(settleMs);
    const memory = await memoryOf(app.pid);
    await desktop.x('wmctrl', '-i', '-c', await appWindow(desktop));
    await Promise.race([exit, sleep(15_000)]);
    return { startupMs: Number(ms), memory };
  } finally {
    await desktop.stopProcess(app);
  }
}

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

export const totalOf = (memory, key) => memory.reduce((sum, process) => sum + process[key], 0);

/**
 * Runs the test build `runs` times after one uncounted warm-up run; `onRun` hears of each
 * counted run. Gives every run's start-up milliseconds and per-process memory in KiB.
 */
export async function measureStartup(binary, runs, onRun = () => {}) {
  const desktop = await startDesktop();
  try {
    await oneRun(desktop, binary);
    const results = [];
    for (let run = 1; run <= runs; ++run) {
      const result = await oneRun(desktop, binary);
      results.push(result);
      onRun(run, result);
    }
    return results;
  } finally {
    await desktop.stop();
  }
}

async function main() {
  const binary = path.resolve(process.argv[2] ?? process.env.TALLYFOLD_APP_TEST_BINARY ?? 'build/host/tallyfold-test');
  const runs = Number(process.argv[3] ?? 5);
  const mib = (kib) => (kib / 1024).toFixed(1);
  console.log('run  start-up ms  RSS MiB  PSS MiB');
  const results = await measureStartup(binary, runs, (run, result) => {
    console.log(`${String(run).padStart(3)}  ${String(result.startupMs).padStart(11)}  ` +
      `${mib(totalOf(result.memory, 'rss')).padStart(7)}  ${mib(totalOf(result.memory, 'pss')).padStart(7)}`);
  });
  console.log(`median start-up ${median(results.map((r) => r.startupMs))} ms, ` +
    `RSS ${mib(median(results.map((r) => totalOf(r.memory, 'rss'))))} MiB, ` +
    `PSS ${mib(median(results.map((r) => totalOf(r.memory, 'pss'))))} MiB`);
  const last = results.at(-1).memory;
  console.log(`last run by process: ${last.map((p) => `${p.name} ${mib(p.rss)}/${mib(p.pss)}`).join(', ')} (RSS/PSS MiB)`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) await main();
