// A column copied from a spreadsheet into the price–tax batch of the real app: ten lines
// with CR LF ends, a blank line among them, cells joined by tabs ("1,130.00⇥13%"), a
// thousands-grouped amount and a yen sign. It arrives through the desktop's clipboard
// and Ctrl+V, and the copied table, pasted back beside the column, lines up with it.
// TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import { useDesktopApp } from './desktop.mjs';

const COLUMN = [
  '1130',
  '1,130.00\t13%',
  '¥200',
  '',
  '22,600.00',
  '1000\t6%',
  'abc',
  '500;9',
  '-1,000,000.5',
  '2000\t9%',
];

describe('a spreadsheet column through the price–tax batch', { timeout: 600_000 }, () => {
  const app = useDesktopApp();
  const { click, open, xdotool } = app;

  const tableRows = () => app.execute(`
    return [...document.querySelectorAll('#taxBatchBody tr')].map((row) => [...row.cells].map((cell) => cell.textContent));`);

  test('every line is read as meant and the copy has one line per pasted line', async () => {
    const source = path.join(app.desktop.home, 'column.txt');
    // As a spreadsheet puts a column on the clipboard: CR LF after every line.
    await writeFile(source, COLUMN.map((line) => `${line}\r\n`).join(''));
    app.desktop.start('xclip', ['-selection', 'clipboard', source]);

    await open('tax');
    await click('[data-tax-tab="batch"]');
    await click('#taxBatchInput');
    await xdotool('windowactivate', '--sync', app.windowId).catch(() => {});
    await app.waitUntil(async () => {
      await xdotool('key', '--clearmodifiers', 'ctrl+v');
      return app.execute(`return document.getElementById('taxBatchInput').value.includes('2000')`);
    }, { timeoutMs: 15_000, intervalMs: 1_000, what: 'the column to be pasted' });
    await click('#taxBatchCalc');

    await app.expectEventually(tableRows, [
      ['1', '1130', '1000.00', '130.00', '1130.00', '13%'],
      ['2', '1,130.00\t13%', '1000.00', '130.00', '1130.00', '13%'],
      ['3', '¥200', '176.99', '23.01', '200.00', '13%'],
      ['5', '22,600.00', '20000.00', '2600.00', '22600.00', '13%'],
      ['6', '1000\t6%', '943.40', '56.60', '1000.00', '6%'],
      ['7', 'abc', '请输入有效金额'],
      ['8', '500;9', '458.72', '41.28', '500.00', '9%'],
      ['9', '-1,000,000.5', '-884956.19', '-115044.31', '-1000000.50', '13%'],
      ['10', '2000\t9%', '1834.86', '165.14', '2000.00', '9%'],
    ], 'the table of the pasted column');

    await click('#taxBatchCopy');
    let copied = '';
    await app.waitUntil(async () => {
      copied = await app.x('xclip', '-selection', 'clipboard', '-o').catch(() => '');
      return copied.startsWith('输入');
    }, { timeoutMs: 10_000, what: 'the table on the clipboard' });

    // Pasted beside the column, the header goes beside the column's own heading and
    // each copied line beside the pasted line it came from, the blank one included.
    const [header, ...lines] = copied.split('\n');
    assert.equal(header, '输入\t不含税\t税额\t含税\t税率');
    assert.equal(lines.length, COLUMN.length);
    lines.forEach((line, index) => {
      const cells = line.split('\t');
      assert.equal(cells[0], COLUMN[index].replaceAll('\t', ' '), `line ${index + 1}`);
      assert.equal(cells.length, COLUMN[index] === '' ? 1 : COLUMN[index] === 'abc' ? 2 : 5, `line ${index + 1}`);
    });
    assert.equal(lines[1], '1,130.00 13%\t1000.00\t130.00\t1130.00\t13%');
    assert.equal(lines[2], '¥200\t176.99\t23.01\t200.00\t13%');
    assert.equal(lines[3], '');
  });
});
