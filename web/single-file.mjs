// The staged page turned into one self-contained document: the style sheet inline, every
// module script bundled by esbuild into one inline module, the engine's WebAssembly inside
// that module and instantiated from memory, the images as data: URLs, and a
// Content-Security-Policy that lets the document load nothing from anywhere.
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

import * as esbuild from 'esbuild';

const ENGINE_GLUE = '/assets/engine/tallyfold-engine.js';

const imageTypes = {
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

const attributePattern = /([^\s=/>]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;

function attributesOf(tag) {
  const inner = tag.replace(/^<[a-z]+/i, '').replace(/\/?>$/, '');
  const attributes = new Map();
  for (const match of inner.matchAll(attributePattern)) {
    attributes.set(match[1].toLowerCase(), match[2] ?? match[3] ?? match[4] ?? '');
  }
  return attributes;
}

// The page names its files by their served path ("/assets/shell/main.js"); in the staged
// tree that is a path under the page root, and nothing outside it may be named.
function servedFile(pageRoot, reference) {
  if (!reference.startsWith('/') || reference.startsWith('//')) {
    throw new Error(`the page names "${reference}"; only served paths from the root ("/…") can be inlined`);
  }
  const file = path.resolve(pageRoot, `.${decodeURIComponent(reference)}`);
  if (!file.startsWith(pageRoot + path.sep)) throw new Error(`"${reference}" is outside the page root`);
  return file;
}

async function dataUrl(pageRoot, reference) {
  const file = servedFile(pageRoot, reference);
  const type = imageTypes[path.extname(file)];
  if (!type) throw new Error(`"${reference}" is not an image that can be inlined`);
  return `data:${type};base64,${(await readFile(file)).toString('base64')}`;
}

const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// Resolves the page's served paths to the staged files, except the engine: its glue comes
// from `engineDir` (the build made without eval) and is handed its WebAssembly as bytes,
// so the module never fetches it.
function stagedPagePlugin(pageRoot, engineDir) {
  return {
    name: 'tallyfold-staged-page',
    setup(build) {
      build.onResolve({ filter: /^\/assets\// }, ({ path: reference }) => (reference === ENGINE_GLUE
        ? { path: ENGINE_GLUE, namespace: 'engine-in-memory' }
        : { path: servedFile(pageRoot, reference) }));
      build.onLoad({ filter: /.*/, namespace: 'engine-in-memory' }, () => ({
        contents: [
          `import createEngineFromFiles from ${JSON.stringify(path.join(engineDir, 'tallyfold-engine.js'))};`,
          `import wasmBinary from ${JSON.stringify(path.join(engineDir, 'tallyfold-engine.wasm'))};`,
          'export default (options = {}) => createEngineFromFiles({ wasmBinary, ...options });',
        ].join('\n'),
        loader: 'js',
        resolveDir: pageRoot,
      }));
    },
  };
}

/** Bundles the given module entries, in order, into one ES module's text. */
export async function bundleModules({ pageRoot, engineDir }, entries) {
  const result = await esbuild.build({
    stdin: {
      contents: entries.map((entry) => `import ${JSON.stringify(entry)};`).join('\n'),
      resolveDir: pageRoot,
      sourcefile: 'tallyfold-entry.js',
      loader: 'js',
    },
    bundle: true,
    format: 'esm',
    // Top-level await (the engine's one load) needs ES2022 in every browser.
    target: 'es2022',
    platform: 'browser',
    minify: true,
    charset: 'utf8',
    legalComments: 'none',
    loader: { '.wasm': 'binary' },
    plugins: [stagedPagePlugin(pageRoot, engineDir)],
    write: false,
    logLevel: 'silent',
  });
  // A warning here is an import the bundle could not follow: it would fail at run time.
  if (result.warnings.length > 0) {
    const text = await esbuild.formatMessages(result.warnings, { kind: 'warning' });
    throw new Error(`the bundle has warnings:\n${text.join('\n')}`);
  }
  const code = result.outputFiles[0].text;
  // Inside an inline script the parser would end the element at this text.
  if (/<\/script/i.test(code)) throw new Error('the bundle contains "</script", which would end its inline element');
  return code;
}

function stripTrailingNewline(text) {
  return text.endsWith('\n') ? text.slice(0, -1) : text;
}

/**
 * The staged page's document made self-contained, with the engine from `engineDir`. A
 * served copy adds markup before the head ends (`extraHead`: its manifest link and worker
 * registration) and the sources the policy then allows (`extraSources`, by directive); an
 * inline script there is allowed by its hash.
 */
export async function singleFileDocument({ pageRoot, engineDir }, { extraHead = '', extraSources = {} } = {}) {
  let html = await readFile(path.join(pageRoot, 'index.html'), 'utf8');
  const entries = [];
  const styles = [];

  // Module scripts become bundle entries; preload hints have nothing left to preload.
  html = html.replace(/<script\b[^>]*\bsrc\b[^>]*>\s*<\/script>\n?/gi, (tag) => {
    const attributes = attributesOf(tag.slice(0, tag.indexOf('>') + 1));
    if (attributes.get('type') !== 'module') throw new Error(`only module scripts can be bundled: ${tag}`);
    entries.push(attributes.get('src'));
    return '';
  });
  html = html.replace(/<link\b[^>]*>\n?/gi, (tag) => {
    const attributes = attributesOf(tag.trim());
    const relations = (attributes.get('rel') ?? '').toLowerCase().split(/\s+/);
    if (relations.includes('modulepreload') || relations.includes('preload')) return '';
    if (relations.includes('stylesheet')) {
      styles.push(attributes.get('href'));
      return tag.endsWith('\n') ? '\u0000style\u0000\n' : '\u0000style\u0000';
    }
    return tag;
  });
  if (entries.length === 0) throw new Error('the page has no module script to bundle');
  if (/<script\b[^>]*\btype="module"/i.test(html)) throw new Error('an inline module script would not be bundled');
  if (styles.length !== 1) throw new Error(`the page has ${styles.length} style sheets; one is expected`);

  // Images: every src and href that names a served file.
  const references = new Set();
  for (const match of html.matchAll(/\s(?:src|href)="(\/[^"]*)"/g)) references.add(match[1]);
  const inlined = new Map();
  for (const reference of references) inlined.set(reference, await dataUrl(pageRoot, reference));
  html = html.replace(/(\s(?:src|href)=")(\/[^"]*)"/g, (_, before, reference) => `${before}${inlined.get(reference)}"`);

  // Anything still named by address would be fetched; the page must name nothing.
  const leftover = html.match(/\s(?:src|href)="(?!data:|#)[^"]*"/);
  if (leftover) throw new Error(`the document still names a file: ${leftover[0].trim()}`);

  let css = await readFile(servedFile(pageRoot, styles[0]), 'utf8');
  if (/url\(|@import/i.test(css)) throw new Error('the style sheet loads other files; they are not inlined');
  css = stripTrailingNewline(css);
  const code = stripTrailingNewline(await bundleModules({ pageRoot, engineDir }, entries));

  html = html.replace('\u0000style\u0000', () => `<style>\n${css}\n</style>`);
  html = html.replace('</head>', () => `${extraHead}<script type="module">\n${code}\n</script>\n</head>`);

  const scripts = [...html.matchAll(/<script\b[^>]*>([\s\S]*?)<\/script>/gi)].map((match) => match[1]);
  const sheets = [...html.matchAll(/<style\b[^>]*>([\s\S]*?)<\/style>/gi)].map((match) => match[1]);
  const directives = {
    'default-src': ["'none'"],
    // Compiling the engine is WebAssembly's own compilation, not eval.
    'script-src': [...scripts.map(sha256), "'wasm-unsafe-eval'"],
    'style-src': sheets.map(sha256),
    'img-src': ['data:'],
    'base-uri': ["'none'"],
    'form-action': ["'none'"],
  };
  for (const [directive, sources] of Object.entries(extraSources)) {
    directives[directive] = [...(directives[directive] ?? []), ...sources];
  }
  const policy = Object.entries(directives).map(([directive, sources]) => `${directive} ${sources.join(' ')}`).join('; ');
  const charset = html.match(/<meta charset="utf-8">\n?/i);
  if (!charset) throw new Error('the page does not open with <meta charset="utf-8">');
  const at = charset.index + charset[0].length;
  return `${html.slice(0, at)}<meta http-equiv="Content-Security-Policy" content="${policy}">\n${html.slice(at)}`;
}
