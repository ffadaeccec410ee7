// The document preloads exactly the entry module's static import graph: a module
// missing from the list is fetched a level later, one the entry no longer imports is
// fetched for nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

import { pageRoot } from '../../tests/page/harness.mjs';
import { staticImportGraph } from '../../tests/page/module-graph.mjs';

test('the modulepreload links name every module the entry imports statically, and nothing else', async () => {
  const html = await readFile(path.join(pageRoot, 'index.html'), 'utf8');
  const entry = html.match(/<script type="module" src="([^"]+)"><\/script>/)[1];
  const preloaded = [...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((match) => match[1]);
  assert.equal(new Set(preloaded).size, preloaded.length, 'a module is preloaded twice');
  assert.deepEqual(preloaded.sort(), await staticImportGraph(pageRoot, entry));
});

test('the graph reader follows static imports and re-exports only', async () => {
  const root = path.join(import.meta.dirname, 'fixtures', 'module-graph');
  assert.deepEqual(await staticImportGraph(root, '/entry.js'), ['/lib/a.js', '/lib/b.js', '/lib/c.js', '/shared.js']);
});
