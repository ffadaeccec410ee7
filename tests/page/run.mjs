// Runs the page test files two at a time with node's test runner against one page server
// and two Chromiums started here, one for each file running at a time (a browser's
// clipboard is shared by all its contexts; see claimBrowser in harness.mjs), so that no
// file pays for starting a browser. Exits as the runner does.
//
//   node tests/page/run.mjs FILE...
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { startPageServer, testBrowserOptions } from './harness.mjs';

const CONCURRENCY = 2;
const files = process.argv.slice(2);
const server = await startPageServer();
const browsers = await Promise.all(Array.from({ length: CONCURRENCY }, () => chromium.launchServer(testBrowserOptions)));
const claims = await mkdtemp(path.join(os.tmpdir(), 'tallyfold-browser-claims-'));
let exitCode = 1;
try {
  const runner = spawn(process.execPath, ['--test', `--test-concurrency=${CONCURRENCY}`, ...files], {
    stdio: 'inherit',
    env: {
      ...process.env,
      TALLYFOLD_PAGE_URL: server.url,
      TALLYFOLD_BROWSER_ENDPOINTS: JSON.stringify(browsers.map((browser) => browser.wsEndpoint())),
      TALLYFOLD_BROWSER_CLAIMS: claims,
    },
  });
  const [code, signal] = await once(runner, 'exit');
  exitCode = signal ? 1 : code;
} finally {
  await Promise.all(browsers.map((browser) => browser.close()));
  await server.close();
  await rm(claims, { recursive: true, force: true });
}
process.exitCode = exitCode;
