// Tables and label/value lists built from plain text, each in one DOM update.
// Every value is set as text: pasted input and results can never become markup.
import { textElement } from './dom-text.js';

/**
 * A cell is a text (or number), or { text, className, colSpan, title }.
 * fillTableBody(body, [['1', '1,234.00'], ['2', { text: '无法解析为数字', className: 'batch-err', colSpan: 2 }]])
 */
function tableCell(cell) {
  const spec = cell !== null && typeof cell === 'object' ? cell : { text: cell };
  const element = textElement('td', spec.className, spec.text);
  if (spec.colSpan > 1) element.colSpan = spec.colSpan;
  if (spec.title) element.title = spec.title;
  return element;
}

/** A table row of plain-text cells; a row is an array of cells, or { cells, className }. */
export function tableRow(row) {
  const spec = Array.isArray(row) ? { cells: row } : row;
  const element = document.createElement('tr');
  if (spec.className) element.className = spec.className;
  for (const cell of spec.cells) element.append(tableCell(cell));
  return element;
}

/** Replaces the rows of a table body with tableRow(row) of each row. */
export function fillTableBody(body, rows) {
  if (!body) return;
  const fragment = document.createDocumentFragment();
  for (const row of rows) fragment.append(tableRow(row));
  body.replaceChildren(fragment);
}

/** The class of the figure a result is for (the tax, the payment, the due date), in rows and cells alike. */
export const HIGHLIGHT = 'tf-highlight';

/**
 * Replaces a list's content with `meta-row` rows of a label and a value:
 * fillMetaRows(list, [{ label: '不含税金额', value: '1,000.00', valueClass: HIGHLIGHT }]).
 * Inside a <dl> the rows hold <dt>/<dd>, elsewhere two <span>s.
 */
export function fillMetaRows(list, rows) {
  if (!list) return;
  const inList = list.tagName === 'DL';
  const fragment = document.createDocumentFragment();
  for (const row of rows) {
    const element = document.createElement('div');
    element.className = 'meta-row';
    element.append(
      textElement(inList ? 'dt' : 'span', 'meta-label', row.label),
      textElement(inList ? 'dd' : 'span', row.valueClass ? `meta-value ${row.valueClass}` : 'meta-value', row.value),
    );
    fragment.append(element);
  }
  list.replaceChildren(fragment);
}
