// Runs the page test files two at a time with node's test runner against one page server
// and two Chromiums started here, one for each file running at a time (a browser's
// clipboard is shared by all its contexts; see claimBrowser in harness.mjs), so that no
// file pays for starting a browser. Exits 1 when a test failed.
//
//   node tests/page/run.mjs [--test-reporter=R --test-reporter-destination=D]... FILE...
//
// R is spec, tap, dot or a reporter module's path (such as tests/page/durations.mjs, which
// says where the time goes); D is stdout, stderr or a file. Without one: tap, or spec on a
// terminal, to stdout.
import { createWriteStream } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { PassThrough } from 'node:stream';
import { finished } from 'node:stream/promises';
import { run } from 'node:test';
import * as builtInReporters from 'node:test/reporters';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { startPageServer, testBrowserOptions } from './harness.mjs';

const CONCURRENCY = 2;
// Files start in the order given here (`node --test` would sort them by name): the
// longest first, so that neither lane is left with a long file at the end while the other
// has nothing to do. durations.mjs shows which files these are.
const SLOWEST_FIRST = [
  'shell/test/long-batch.test.mjs',
  'tools/interest/test/loan-view.test.mjs',
  'tools/tax/test/tax-view.test.mjs',
  'calendar/ui/test/calendar-view.test.mjs',
  'calendar/ui/test/date-picker.test.mjs',
  'tools/interest/test/interest-view.test.mjs',
  'tools/dates/test/date-calc-view.test.mjs',
  'shell/test/table-export.test.mjs',
  'calendar/ui/test/settings-view.test.mjs',
  'tools/interest/test/depreciation-view.test.mjs',
  'tools/tax/test/iit-view.test.mjs',
];
const rank = (file) => {
  const index = SLOWEST_FIRST.findIndex((slow) => file.endsWith(slow));
  return index < 0 ? SLOWEST_FIRST.length : index;
};

const args = process.argv.slice(2);
const option = (name) => args.filter((arg) => arg.startsWith(`${name}=`)).map((arg) => arg.slice(name.length + 1));
// A stable sort: the files not named above keep their order.
const files = args.filter((arg) => !arg.startsWith('--')).map((file) => path.resolve(file))
  .sort((a, b) => rank(a) - rank(b));
const reporterNames = option('--test-reporter');
if (reporterNames.length === 0) reporterNames.push(process.stdout.isTTY ? 'spec' : 'tap');
const destinations = option('--test-reporter-destination');

async function reporter(name) {
  if (name === 'spec') return new builtInReporters.spec();
  if (Object.hasOwn(builtInReporters, name)) return builtInReporters[name];
  return (await import(pathToFileURL(path.resolve(name)).href)).default;
}

function destination(name = 'stdout') {
  if (name === 'stdout') return process.stdout;
  if (name === 'stderr') return process.stderr;
  return createWriteStream(name);
}

const server = await startPageServer({ cacheable: true });
const browsers = await Promise.all(Array.from({ length: CONCURRENCY }, () => chromium.launchServer(testBrowserOptions)));
const claims = await mkdtemp(path.join(os.tmpdir(), 'tallyfold-browser-claims-'));
let failed = true;
try {
  // The test files' processes inherit this environment.
  Object.assign(process.env, {
    TALLYFOLD_PAGE_URL: server.url,
    TALLYFOLD_BROWSER_ENDPOINTS: JSON.stringify(browsers.map((browser) => browser.wsEndpoint())),
    TALLYFOLD_BROWSER_CLAIMS: claims,
  });
  const events = run({ files, concurrency: CONCURRENCY });
  failed = false;
  events.on('test:fail', () => {
    failed = true;
  });
  // Each reporter reads its own copy of the events; done when every report is written.
  await Promise.all(reporterNames.map(async (name, index) => {
    const copy = new PassThrough({ objectMode: true });
    events.pipe(copy);
    const output = destination(destinations[index]);
    const shared = output === process.stdout || output === process.stderr;
    const report = copy.compose(await reporter(name));
    report.pipe(output, { end: !shared });
    await finished(shared ? report : output);
  }));
} finally {
  await Promise.all(browsers.map((browser) => browser.close()));
  await server.close();
  await rm(claims, { recursive: true, force: true });
}
process.exitCode = failed ? 1 : 0;
