// Tallyfold for any browser, from the staged page:
//   <out>/tallyfold.html   one self-contained file that works opened from disk, offline;
//   <out>/site/            the same page for a static web server, installable, with a
//                          manifest, its icons and a service worker that keeps it offline.
//
//   node web/build.mjs --page-root DIR --engine DIR --icon-192 PNG --icon-512 PNG --out DIR
//
// --page-root is the staged page, --engine the folder of the engine built for browsers.
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

import { singleFileDocument } from './single-file.mjs';

const names = ['page-root', 'engine', 'icon-192', 'icon-512', 'out'];
const { values } = parseArgs({ options: Object.fromEntries(names.map((name) => [name, { type: 'string' }])) });
const missing = names.filter((name) => !values[name]);
if (missing.length > 0) {
  console.error(`web/build.mjs: missing ${missing.map((name) => `--${name}`).join(', ')}`);
  process.exit(2);
}
const pageRoot = path.resolve(values['page-root']);
const engineDir = path.resolve(values.engine);
const out = path.resolve(values.out);
const site = path.join(out, 'site');

// The installed app's texts come from the string tables like every other visible text.
const { zh } = await import(pathToFileURL(path.join(pageRoot, 'assets/shell/strings-zh.js')).href);

// The dark theme's page and title bar colours, which the app opens in.
const colours = { background: '#12131f', titleBar: '#0c0d16' };

const manifest = {
  id: './',
  name: zh.appName,
  short_name: zh.appName,
  description: zh.homeSubtitle,
  lang: 'zh-CN',
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: colours.background,
  theme_color: colours.titleBar,
  icons: [
    { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
    { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
    { src: 'logo.svg', sizes: 'any', type: 'image/svg+xml' },
  ],
};

// Registered once the page has loaded, so the worker's first download never delays the
// first view. The worker script itself is always fetched anew, never from the HTTP cache,
// so a new release is seen on the next visit.
const registration = `<script>
  if ('serviceWorker' in navigator) {
    addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
    });
  }
</script>
`;
const siteHead = `<meta name="theme-color" content="${colours.titleBar}">
<link rel="manifest" href="manifest.webmanifest">
${registration}`;

await rm(site, { recursive: true, force: true });
await mkdir(site, { recursive: true });

await writeFile(path.join(out, 'tallyfold.html'), await singleFileDocument({ pageRoot, engineDir }));

await writeFile(path.join(site, 'index.html'), await singleFileDocument({ pageRoot, engineDir }, {
  extraHead: siteHead,
  // The browser fetches the manifest's icons under the page's image sources.
  extraSources: { 'img-src': ["'self'"], 'manifest-src': ["'self'"], 'worker-src': ["'self'"] },
}));
await writeFile(path.join(site, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);
await copyFile(values['icon-192'], path.join(site, 'icon-192.png'));
await copyFile(values['icon-512'], path.join(site, 'icon-512.png'));
await copyFile(path.join(pageRoot, 'logo.svg'), path.join(site, 'logo.svg'));

// The worker caches every other file of the folder. Its release is a digest of them, so
// the worker's own text changes exactly when a file does, and the browser installs it.
const files = (await readdir(site)).sort();
const digest = createHash('sha256');
for (const file of files) digest.update(file).update('\0').update(await readFile(path.join(site, file)));
const worker = await readFile(path.join(import.meta.dirname, 'service-worker.js'), 'utf8');
await writeFile(path.join(site, 'sw.js'), [
  `const RELEASE = ${JSON.stringify(digest.digest('hex').slice(0, 16))};`,
  `const FILES = ${JSON.stringify(files)};`,
  worker,
].join('\n'));
