// Shared set-up for page tests: the staged page served from loopback, Debian's
// Chromium driven by playwright-core, and the engine module loaded in node.
import http from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const pageRoot = process.env.TALLYFOLD_PAGE_ROOT
  ?? path.resolve(import.meta.dirname, '../../build/page-root');

const contentTypes = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

/** The engine module as the page gets it, instantiated in node from its files. */
export async function loadEngine() {
  const engineDir = path.join(pageRoot, 'assets/engine');
  const { default: createEngine } = await import(pathToFileURL(path.join(engineDir, 'tallyfold-engine.js')).href);
  const wasmBinary = await readFile(path.join(engineDir, 'tallyfold-engine.wasm'));
  return createEngine({ wasmBinary });
}

/** Serves the staged page on a free loopback port; resolves to { url, close }. */
export async function startPageServer() {
  const server = http.createServer(async (request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const relative = pathname === '/' ? 'index.html' : pathname.slice(1);
    const file = path.resolve(pageRoot, relative);
    if (!file.startsWith(pageRoot + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
}

/**
 * One browser and page server for a test file. `open()` gives a fresh page of the app
 * once its entry module has run; `storage` pre-fills localStorage before any script.
 */
export async function startApp() {
  const server = await startPageServer();
  const browser = await launchBrowser();
  return {
    url: server.url,
    browser,
    async open({ storage = {}, viewport = { width: 1100, height: 760 } } = {}) {
      const context = await browser.newContext({ viewport });
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
      await context.addInitScript((entries) => {
        if (sessionStorage.getItem('tallyfold-test-seeded')) return;
        sessionStorage.setItem('tallyfold-test-seeded', '1');
        for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
      }, storage);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error));
      await page.goto(server.url);
      await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
      page.errors = errors;
      return page;
    },
    async close() {
      await browser.close();
      await server.close();
    },
  };
}
