// Start-up of the single file (build/web/tallyfold.html) in Debian's Chromium, in a window
// on a throw-away X desktop like the app's own measurement.
//
//   node bench/web-startup.mjs [path/to/tallyfold.html] [runs]
//
// Each run starts Chromium on a kept profile and opens the file in its first tab, as a
// double click does when no browser is open, and times the browser's start to the first frame painted after the
// entry module showed the home view (the page's `tallyfold-home-painted` mark); then it
// opens the file again in a new tab of that browser and times the tab's navigation to the
// same mark. A first run creates the profile and is not counted.
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { startDesktop } from '../tests/app/desktop.mjs';
import { median } from './startup.mjs';

const MARK = 'tallyfold-home-painted';

// The mark's time as milliseconds since the epoch, and since the tab's navigation began.
async function markTimes(page) {
  await page.waitForFunction((name) => performance.getEntriesByName(name).length > 0, MARK, { timeout: 60_000 });
  return page.evaluate((name) => {
    const { startTime } = performance.getEntriesByName(name)[0];
    return { epochMs: performance.timeOrigin + startTime, sinceNavigationMs: startTime };
  }, MARK);
}

async function oneRun(desktop, fileUrl, profile) {
  const startedAt = Date.now();
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: false,
    env: desktop.env,
    viewport: null,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--window-size=1100,760',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    // The browser's first tab, sent to the file as soon as the browser answers.
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(fileUrl);
    const browserStartMs = (await markTimes(page)).epochMs - startedAt;
    const tab = await context.newPage();
    await tab.goto(fileUrl);
    const newTabMs = (await markTimes(tab)).sinceNavigationMs;
    return { browserStartMs, newTabMs };
  } finally {
    await context.close();
  }
}

/**
 * Runs `runs` counted start-ups of the single file after one uncounted one; `onRun` hears
 * of each. Gives every run's { browserStartMs, newTabMs }.
 */
export async function measureWebStartup(file, runs, onRun = () => {}) {
  const fileUrl = pathToFileURL(path.resolve(file)).href;
  const desktop = await startDesktop();
  const profile = path.join(desktop.home, 'chromium-profile');
  try {
    await oneRun(desktop, fileUrl, profile);
    const results = [];
    for (let run = 1; run <= runs; ++run) {
      const result = await oneRun(desktop, fileUrl, profile);
      results.push(result);
      onRun(run, result);
    }
    return results;
  } finally {
    await desktop.stop();
  }
}

async function main() {
  const file = process.argv[2] ?? 'build/web/tallyfold.html';
  const runs = Number(process.argv[3] ?? 5);
  console.log('run  browser start → home ms  new tab → home ms');
  const results = await measureWebStartup(file, runs, (run, { browserStartMs, newTabMs }) => {
    console.log(`${String(run).padStart(3)}  ${browserStartMs.toFixed(0).padStart(22)}  ${newTabMs.toFixed(0).padStart(17)}`);
  });
  console.log(`median: browser start ${median(results.map((r) => r.browserStartMs)).toFixed(0)} ms, ` +
    `new tab ${median(results.map((r) => r.newTabMs)).toFixed(0)} ms`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) await main();
