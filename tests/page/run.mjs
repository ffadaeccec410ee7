// Runs the page test files two at a time with node's test runner, all against one
// Chromium and one page server started here (each file still gets browser contexts of
// its own), so that no file pays for starting a browser. Exits as the runner does.
//
//   node tests/page/run.mjs FILE...
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { chromium } from 'playwright-core';
import { startPageServer, testBrowserOptions } from './harness.mjs';

const files = process.argv.slice(2);
const server = await startPageServer();
const browserServer = await chromium.launchServer(testBrowserOptions);
let exitCode = 1;
try {
  const runner = spawn(process.execPath, ['--test', '--test-concurrency=2', ...files], {
    stdio: 'inherit',
    env: {
      ...process.env,
      TALLYFOLD_PAGE_URL: server.url,
      TALLYFOLD_BROWSER_ENDPOINT: browserServer.wsEndpoint(),
    },
  });
  const [code, signal] = await once(runner, 'exit');
  exitCode = signal ? 1 : code;
} finally {
  await browserServer.close();
  await server.close();
}
process.exitCode = exitCode;
