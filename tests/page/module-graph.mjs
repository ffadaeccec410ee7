// The static import graph of a page module: every module that must be fetched before it
// can run. Dynamic import() is left out, as the browser loads it only when called.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
// Debian's node-acorn (installed with Emscripten, which uses it).
import { parse } from '/usr/share/nodejs/acorn/dist/acorn.mjs';

const staticSources = (program) => program.body
  .filter((node) => ['ImportDeclaration', 'ExportNamedDeclaration', 'ExportAllDeclaration'].includes(node.type))
  .map((node) => node.source?.value)
  .filter(Boolean);

/**
 * The site paths (such as "/assets/shell/views.js") of every module `entry` imports
 * statically, directly or not, without `entry` itself; files are read from `root`.
 */
export async function staticImportGraph(root, entry) {
  const seen = new Set([entry]);
  const pending = [entry];
  while (pending.length) {
    const current = pending.pop();
    const source = await readFile(path.join(root, current), 'utf8');
    const program = parse(source, { ecmaVersion: 'latest', sourceType: 'module' });
    for (const specifier of staticSources(program)) {
      const resolved = new URL(specifier, `http://page${current}`).pathname;
      if (seen.has(resolved)) continue;
      seen.add(resolved);
      pending.push(resolved);
    }
  }
  seen.delete(entry);
  return [...seen].sort();
}
