// The site folder served from loopback in Chromium: an installable app whose service
// worker keeps every file, so that offline a reload still opens it and every tool runs
// its road; and a new release, once deployed, is what the next visit after it opens.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser, serveFolder, siteFolder, today, waitForApp, watchForFaults } from './browser-build.mjs';
import { road, runRoad } from './road.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

async function openSite(t, server) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 760 } });
  t.after(() => context.close());
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  const page = await context.newPage();
  await page.clock.setFixedTime(today);
  const faults = await watchForFaults(context, page);
  await page.goto(server.url);
  await waitForApp(page);
  return { context, page, faults };
}

// Until the worker of this release controls the page and its cache is the only one.
async function workerInControl(page, release) {
  const deadline = Date.now() + 30_000;
  let state;
  do {
    state = await page.evaluate(async () => ({
      controlled: navigator.serviceWorker.controller !== null,
      caches: await caches.keys(),
    }));
    if (state.controlled && state.caches.join() === `tallyfold-${release}`) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  } while (Date.now() < deadline);
  assert.fail(`the worker of release ${release} never took control: ${JSON.stringify(state)}`);
}

const releaseOf = async (folder) =>
  (await readFile(path.join(folder, 'sw.js'), 'utf8')).match(/^const RELEASE = "([0-9a-f]+)";$/m)[1];

test('the served app is installable, and its worker keeps every file of the folder', async (t) => {
  const server = await serveFolder(siteFolder);
  t.after(() => server.close());
  const { context, page, faults } = await openSite(t, server);
  await workerInControl(page, await releaseOf(siteFolder));

  const cdp = await context.newCDPSession(page);
  const { errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Tallyfold');
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512', 'any']);
  // A test context is a private window, where no browser installs; that is its only objection.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((error) => error.errorId), ['in-incognito']);

  const cached = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
  });
  const files = (await readdir(siteFolder)).filter((file) => file !== 'sw.js').sort();
  assert.deepEqual(cached, files);
  assert.deepEqual(faults, []);
});

test('offline, with the server gone, a reload opens the app and every tool runs its road', async (t) => {
  const server = await serveFolder(siteFolder);
  const { context, page, faults } = await openSite(t, server);
  await workerInControl(page, await releaseOf(siteFolder));
  await server.close();
  // Offline: whatever would still reach the network is refused, and the test hears of it.
  const networkRequests = [];
  await context.route('**/*', (route) => {
    networkRequests.push(route.request().url());
    return route.abort('internetdisconnected');
  });
  await page.reload();
  await waitForApp(page);
  const clipboard = {
    read: () => page.evaluate(() => navigator.clipboard.readText()),
    write: (text) => page.evaluate((value) => navigator.clipboard.writeText(value), text),
  };
  for (const tool of road) {
    await t.test(tool.view, () => runRoad(page, tool, clipboard.read, clipboard.write));
  }
  assert.deepEqual(networkRequests, []);
  assert.deepEqual(faults, []);
});

test('a new release deployed over the folder is cached by its worker and opened on the next visit', async (t) => {
  const scratch = await mkdtemp(path.join(os.tmpdir(), 'tallyfold-site-'));
  t.after(() => rm(scratch, { recursive: true, force: true }));
  // The next release: a changed page, and the worker that names it.
  const next = path.join(scratch, 'next');
  await cp(siteFolder, next, { recursive: true });
  const nextPage = (await readFile(path.join(next, 'index.html'), 'utf8'))
    .replace('</head>', '<meta name="release" content="next">\n</head>');
  await writeFile(path.join(next, 'index.html'), nextPage);
  const worker = await readFile(path.join(next, 'sw.js'), 'utf8');
  await writeFile(path.join(next, 'sw.js'), worker.replace(/^const RELEASE = "[0-9a-f]+";$/m, 'const RELEASE = "0000000000000002";'));

  const server = await serveFolder(siteFolder);
  t.after(() => server.close());
  const { page, faults } = await openSite(t, server);
  await workerInControl(page, await releaseOf(siteFolder));

  server.setFolder(next);
  // This visit still opens the cached release, and the browser finds the new worker.
  await page.reload();
  await waitForApp(page);
  const release = () => page.evaluate(() => document.querySelector('meta[name="release"]')?.content ?? 'first');
  assert.equal(await release(), 'first');
  await workerInControl(page, '0000000000000002');
  await page.reload();
  await waitForApp(page);
  assert.equal(await release(), 'next');
  assert.deepEqual(faults, []);
});
