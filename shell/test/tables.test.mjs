import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';

const app = useApp();
let page;
before(async () => { page = await app.open(); });

test('fillTableBody writes pasted markup as text, spans error cells and replaces old rows', async () => {
  const table = await page.evaluate(async () => {
    const { fillTableBody } = await import('/assets/shell/tables.js');
    const body = document.createElement('tbody');
    fillTableBody(body, [['old']]);
    fillTableBody(body, [
      ['1', '<img src=x onerror=alert(1)>', '1,234.00'],
      { cells: ['2', 'abc', { text: '无法解析为数字', className: 'batch-err', colSpan: 4 }], className: 'batch-summary' },
    ]);
    return {
      html: body.innerHTML,
      rows: [...body.rows].map((row) => [...row.cells].map((cell) => cell.textContent)),
      span: body.rows[1].cells[2].colSpan,
      rowClass: body.rows[1].className,
    };
  });
  assert.deepEqual(table.rows, [['1', '<img src=x onerror=alert(1)>', '1,234.00'], ['2', 'abc', '无法解析为数字']]);
  assert.equal(table.span, 4);
  assert.equal(table.rowClass, 'batch-summary');
  assert.ok(!table.html.includes('<img'), 'markup must be escaped');
});

test('fillMetaRows builds label/value rows, as dt/dd inside a dl', async () => {
  const lists = await page.evaluate(async () => {
    const { fillMetaRows } = await import('/assets/shell/tables.js');
    const rows = [{ label: '税额', value: '130.00', valueClass: 'tf-highlight' }, { label: '税率', value: '13%' }];
    const dl = document.createElement('dl');
    const div = document.createElement('div');
    fillMetaRows(dl, rows);
    fillMetaRows(div, rows);
    return { dl: dl.innerHTML, div: div.innerHTML };
  });
  assert.equal(lists.dl, '<div class="meta-row"><dt class="meta-label">税额</dt><dd class="meta-value tf-highlight">130.00</dd></div>'
    + '<div class="meta-row"><dt class="meta-label">税率</dt><dd class="meta-value">13%</dd></div>');
  assert.match(lists.div, /^<div class="meta-row"><span class="meta-label">税额<\/span>/);
});
