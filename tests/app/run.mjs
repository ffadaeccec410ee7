// Runs the real-app test files one after another. These tests drive a real pointer and
// keyboard on a virtual X desktop, where an event can be lost; a file that fails is run
// again, at most three times in all. Every file that needed another run is printed on a
// line of its own, with the tests that failed, and appended to TALLYFOLD_RETRY_LOG so
// that the test command can repeat it at the end: a retry is a fault to fix, not to hide.
//
//   node tests/app/run.mjs FILE...
import { appendFile } from 'node:fs/promises';
import path from 'node:path';
import { run } from 'node:test';
import { spec } from 'node:test/reporters';

const attempts = 3;
const retryLog = process.env.TALLYFOLD_RETRY_LOG;
const files = process.argv.slice(2);

/** Runs one file, its report on our output; resolves to the names of the tests that failed. */
async function runFile(file) {
  const failed = [];
  const stream = run({ files: [file], concurrency: 1 });
  stream.on('test:fail', ({ name, nesting, details }) => {
    // A suite fails with any of its tests: only the deepest failures are named below.
    const error = details?.error?.cause ?? details?.error;
    failed.push({ name: error?.message ? `${name} (${error.message.split('\n')[0]})` : name, nesting });
  });
  stream.compose(new spec()).pipe(process.stdout, { end: false });
  await new Promise((resolve, reject) => {
    stream.on('end', resolve);
    stream.on('error', reject);
  });
  const deepest = Math.max(...failed.map(({ nesting }) => nesting));
  return failed.filter(({ nesting }) => nesting === deepest).map(({ name }) => name);
}

let failedFiles = 0;
for (const file of files) {
  const shown = path.relative(process.cwd(), file);
  const failures = [];
  let passed = false;
  for (let attempt = 1; attempt <= attempts && !passed; attempt += 1) {
    if (attempt > 1) console.log(`\n# ${shown}: run ${attempt} of ${attempts} after failures in: ${failures.at(-1).join('; ')}\n`);
    const failed = await runFile(file);
    if (failed.length === 0) passed = true;
    else failures.push(failed);
  }
  if (failures.length === 0) continue;
  const history = failures.map((names, index) => `run ${index + 1}: ${names.join('; ')}`).join(' | ');
  const line = passed
    ? `RETRIED: ${shown} passed only on run ${failures.length + 1} (${history})`
    : `FAILED: ${shown} failed ${attempts} runs (${history})`;
  console.log(`\n${line}\n`);
  if (retryLog) await appendFile(retryLog, `${line}\n`);
  if (!passed) failedFiles += 1;
}
process.exitCode = failedFiles === 0 ? 0 : 1;
