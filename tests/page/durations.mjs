// A reporter for node's test runner that says where a page suite's time goes: each
// file's tests added up, slowest first, and the slowest tests; the files at the top
// belong in the SLOWEST_FIRST list of tests/page/run.mjs. Beside the usual report:
//
//   node tests/page/run.mjs --test-reporter=spec --test-reporter-destination=stdout \
//     --test-reporter=./tests/page/durations.mjs --test-reporter-destination=durations.txt FILE...
import path from 'node:path';

const SLOWEST_TESTS = 15;
const seconds = (ms) => (ms / 1000).toFixed(1).padStart(7);

export default async function* durations(source) {
  const files = new Map();
  const tests = [];
  for await (const { type, data } of source) {
    if ((type !== 'test:pass' && type !== 'test:fail') || data.nesting !== 0 || !data.file) continue;
    const file = path.relative(process.cwd(), data.file);
    const ms = data.details.duration_ms;
    // A file's own entry (when the runner reports one) spans its tests and its start.
    if (path.resolve(data.name) === path.resolve(data.file)) continue;
    const entry = files.get(file) ?? { ms: 0, tests: 0 };
    entry.ms += ms;
    entry.tests += 1;
    files.set(file, entry);
    tests.push({ file, name: data.name, ms });
  }
  yield 'seconds tests file\n';
  for (const [file, entry] of [...files].sort((a, b) => b[1].ms - a[1].ms)) {
    yield `${seconds(entry.ms)} ${String(entry.tests).padStart(5)} ${file}\n`;
  }
  yield `\nslowest tests (seconds):\n`;
  for (const test of tests.sort((a, b) => b.ms - a.ms).slice(0, SLOWEST_TESTS)) {
    yield `${seconds(test.ms)} ${test.file}: ${test.name}\n`;
  }
}
