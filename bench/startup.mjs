// Start-up time and memory of the real app on a throw-away X desktop.
//
//   node bench/startup.mjs [path/to/tallyfold-test] [runs]
//
// Each run starts the test build, waits for the page's start-up report
// ("startup-ms N": process start to the entry module running), lets it settle,
// sums the resident memory of the app and its WebKit processes, and closes the
// window. Prints one line per run and the medians.
import { readFile, readdir } from 'node:fs/promises';
import { once } from 'node:events';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { appWindow, startDesktop, waitUntil } from '../tests/app/desktop.mjs';

const binary = path.resolve(process.argv[2] ?? process.env.TALLYFOLD_APP_TEST_BINARY ?? 'build/host/tallyfold-test');
const runs = Number(process.argv[3] ?? 5);
const settleMs = 3_000;

async function statusOf(pid) {
  try {
    const stat = await readFile(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return { name: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')), parent: Number(fields[1]) };
  } catch {
    return null;
  }
}

async function processTree(root) {
  const parents = new Map();
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const status = await statusOf(entry);
    if (status) parents.set(Number(entry), status);
  }
  const tree = [root];
  for (let i = 0; i < tree.length; ++i) {
    for (const [pid, status] of parents) if (status.parent === tree[i]) tree.push(pid);
  }
  return tree.map((pid) => ({ pid, name: parents.get(pid)?.name ?? '?' }));
}

async function kibibytes(file, label) {
  try {
    const match = (await readFile(file, 'utf8')).match(new RegExp(`^${label}:\\s+(\\d+) kB`, 'm'));
    return match ? Number(match[1]) : null;
  } catch {
    return null;
  }
}

async function memoryOf(root) {
  const processes = [];
  for (const { pid, name } of await processTree(root)) {
    processes.push({
      name,
      rss: await kibibytes(`/proc/${pid}/status`, 'VmRSS'),
      pss: await kibibytes(`/proc/${pid}/smaps_rollup`, 'Pss'),
    });
  }
  return processes;
}

async function oneRun(desktop) {
  const app = desktop.start(binary, [], { stdio: ['ignore', 'pipe', 'ignore'] });
  const exit = once(app, 'exit');
  let output = '';
  app.stdout.on('data', (chunk) => { output += chunk; });
  try {
    const [, ms] = await waitUntil(() => output.match(/^startup-ms (\d+)$/m),
      { timeoutMs: 60_000, what: 'the start-up report' });
    await sleep(settleMs);
    const memory = await memoryOf(app.pid);
    await desktop.x('wmctrl', '-i', '-c', await appWindow(desktop));
    await Promise.race([exit, sleep(15_000)]);
    return { startupMs: Number(ms), memory };
  } finally {
    await desktop.stopProcess(app);
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const mib = (kib) => (kib / 1024).toFixed(1);
const total = (memory, key) => memory.reduce((sum, process) => sum + (process[key] ?? 0), 0);

const desktop = await startDesktop();
try {
  const results = [];
  console.log('run  start-up ms  RSS MiB  PSS MiB  processes');
  for (let run = 1; run <= runs; ++run) {
    const result = await oneRun(desktop);
    results.push(result);
    console.log(`${String(run).padStart(3)}  ${String(result.startupMs).padStart(11)}  ` +
      `${mib(total(result.memory, 'rss')).padStart(7)}  ${mib(total(result.memory, 'pss')).padStart(7)}  ` +
      result.memory.map((process) => process.name).join(', '));
  }
  console.log(`median start-up ${median(results.map((r) => r.startupMs))} ms, ` +
    `RSS ${mib(median(results.map((r) => total(r.memory, 'rss'))))} MiB, ` +
    `PSS ${mib(median(results.map((r) => total(r.memory, 'pss'))))} MiB`);
  const last = results.at(-1).memory;
  console.log(`last run by process: ${last.map((p) => `${p.name} ${mib(p.rss)}/${mib(p.pss ?? 0)}`).join(', ')} (RSS/PSS MiB)`);
} finally {
  await desktop.stop();
}
