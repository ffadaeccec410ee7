// The allocation view: a total shared by pasted weights, each share rounded to cents
// with the last row taking the difference; a table with a total row and a TSV copy.
import { engine } from '/assets/shell/engine.js';
import { bindErrorLine, copyText, fillTableBody, translate } from '/assets/shell/helpers.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';

const ERROR_KEYS = Object.freeze({
  invalidTotal: 'errInvalidAmount',
  emptyLines: 'allocErrEmpty',
  invalidWeight: 'allocErrWeight',
  zeroWeightSum: 'allocErrZeroSum',
});

const byId = (id) => document.getElementById(id);
const highlight = 'tallyfold-highlight';

// The copy text holds a header, one line per row (line, weight, ratio, share), an empty
// line and the total line (合计, weight sum, 100%, sum of shares); the input column
// comes from the rows, as typed.
function tableRows({ result, tsv }) {
  const lines = tsvCells(tsv);
  const rows = result.rows.map((row, index) => {
    const [line, weight, ratio, share] = lines[index + 1];
    return [line, row.input, weight, ratio, { text: share, className: highlight }];
  });
  const [, weightSum, ratioSum, sumShares] = lines[lines.length - 1];
  rows.push({
    className: 'batch-summary',
    cells: [{ text: translate('allocTotal'), colSpan: 2 }, weightSum, ratioSum, { text: sumShares, className: highlight }],
  });
  return rows;
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initAllocate() {
  const card = byId('allocResultCard');
  const body = byId('allocResultTable').tBodies[0];
  const error = bindErrorLine(byId('allocError'), ERROR_KEYS);
  // The result with its copy text, which also gives the table's number cells.
  let held = null;

  function draw() {
    error.hide();
    fillTableBody(body, tableRows(held));
    card.hidden = false;
  }

  function drop() {
    held = null;
    fillTableBody(body, []);
    card.hidden = true;
  }

  function calculate() {
    const result = engine.allocateByWeights(byId('allocTotal').value, byId('allocWeights').value);
    if (!result.ok) {
      drop();
      error.show(result.error);
      return;
    }
    held = { result, tsv: engine.allocationToTsv(result) };
    draw();
  }

  function clear() {
    byId('allocTotal').value = '';
    byId('allocWeights').value = '';
    drop();
    error.hide();
  }

  byId('allocCalc').addEventListener('click', calculate);
  byId('allocCopy').addEventListener('click', () => {
    if (held) copyText(held.tsv);
  });
  byId('allocClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    error.redraw();
    if (held) draw();
  });
}
