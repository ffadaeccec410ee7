// The committed table source must be exactly what the generator makes of the
// year-per-line holiday list, so neither can change without the other.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { buildRecords, generate, outputPath } from '../gen/make_statutory_table.mjs';

test('statutory_table.cpp is what the generator makes of the holiday list', async () => {
  assert.equal(await readFile(outputPath, 'utf8'), await generate());
});

test('buildRecords counts offsets to the bracketed own day and orders records by date', () => {
  const records = buildRecords('2009: 国庆节 10-01–10-02 (work 09-27); 中秋节 10-05 [10-03] (work 10-10).\n');
  assert.deepEqual(records, [
    '2009092706+04', '2009100116+00', '2009100216-01', '2009100515-02', '2009101005-07',
  ]);
});

test('buildRecords refuses a line it cannot read or a day listed twice', () => {
  assert.throws(() => buildRecords('2009: 国庆 10-01.\n'), /unknown holiday name/);
  assert.throws(() => buildRecords('2009: 国庆节 10-01–10-32.\n'), /no such day/);
  assert.throws(() => buildRecords('2009: 国庆节 10-01; 中秋节 10-01.\n'), /day listed twice/);
  assert.throws(() => buildRecords('2009 国庆节 10-01.\n'), /unreadable line/);
});
