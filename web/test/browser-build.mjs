// Shared set-up for the browser build's tests: where the build is, the site folder served
// from loopback, and a page of Tallyfold opened with every request recorded.
import http from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

export { launchBrowser } from '../../tests/page/harness.mjs';

export const webBuild = process.env.TALLYFOLD_WEB_BUILD
  ?? path.resolve(import.meta.dirname, '../../build/web');
export const singleFile = path.join(webBuild, 'tallyfold.html');
export const siteFolder = path.join(webBuild, 'site');

// The day the tests live on, a Friday.
export const today = new Date('2026-06-12T10:00:00');

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

/**
 * Serves a folder on a free loopback port as a plain static server does (a folder's
 * address gives its index.html); `setFolder` swaps in another folder, as a deployment
 * does. Resolves to { url, served, setFolder, close }; `served` lists every path asked for.
 */
export async function serveFolder(folder) {
  let root = path.resolve(folder);
  const served = [];
  const server = http.createServer(async (request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    served.push(pathname);
    const file = path.resolve(root, `.${pathname.endsWith('/') ? `${pathname}index.html` : pathname}`);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    setFolder(next) { root = path.resolve(next); },
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

/**
 * Watches a page for what must never happen: an uncaught error, a console error, or a
 * load the Content-Security-Policy blocked. Call before the page's first navigation.
 */
export async function watchForFaults(context, page) {
  const faults = [];
  await context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`policy violation: ${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  page.on('pageerror', (error) => faults.push(`uncaught: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push(`console: ${message.text()}`);
  });
  return faults;
}

/** Waits until the entry module has shown the home view (the engine loads when a tool is headed for). */
export function waitForApp(page) {
  return page.waitForFunction(() => document.documentElement.dataset.ready === '1');
}
