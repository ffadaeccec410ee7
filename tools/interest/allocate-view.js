// The allocation view: a total shared by pasted weights, each share rounded to cents
// with the last row taking the difference; a table with a total row and a TSV copy.
import { engine } from '/assets/shell/engine.js';
import {
  HIGHLIGHT, byId, bindErrorLine, copyText, fillTableBody, setText, showToast, translate,
} from '/assets/shell/helpers.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';
import { bindExportMenu, headerTexts, typedSheet } from '/assets/shell/table-export.js';

const ERROR_KEYS = Object.freeze({
  invalidTotal: 'errInvalidAmount',
  emptyLines: 'allocErrEmpty',
  invalidWeight: 'allocErrWeight',
  zeroWeightSum: 'allocErrZeroSum',
});

// The copy text holds a header, one line per pasted line (a row's line, weight, ratio
// and share; a skipped line's number; an empty line) and the total line (合计, weight
// sum, 100%, sum of shares). The table draws the rows' cells from it by line number;
// the input column comes from the rows, as typed.
function tableRows({ result, tsv }) {
  const lines = tsvCells(tsv);
  const cellsByLine = new Map(lines.slice(1, -1).filter((cells) => cells.length === 4).map((cells) => [cells[0], cells]));
  const rows = result.rows.map((row) => {
    const [line, weight, ratio, share] = cellsByLine.get(String(row.line));
    return [line, row.input, weight, ratio, { text: share, className: HIGHLIGHT }];
  });
  const [, weightSum, ratioSum, sumShares] = lines[lines.length - 1];
  rows.push({
    className: 'batch-summary',
    cells: [{ text: translate('allocTotal'), colSpan: 2 }, weightSum, ratioSum, { text: sumShares, className: HIGHLIGHT }],
  });
  return rows;
}

// "3、5" or "3, 5 and 7", by the language's list words.
function lineList(numbers) {
  const texts = numbers.map(String);
  if (texts.length < 2) return texts.join('');
  return texts.slice(0, -1).join(translate('allocListSeparator')) + translate('allocListLast') + texts[texts.length - 1];
}

// What the allocation did besides the shares: the lines it left out, and a rounding
// difference of more than a cent that the last row took.
function showNotes({ result }) {
  const skipped = byId('allocSkipped');
  skipped.hidden = result.skippedLines.length === 0;
  if (!skipped.hidden) {
    setText(skipped, translate(result.skippedLines.length === 1 ? 'allocSkippedOne' : 'allocSkippedMany',
      lineList(result.skippedLines)));
  }
  const remainder = byId('allocRemainder');
  remainder.hidden = result.roundingRemainder === null;
  if (!remainder.hidden) setText(remainder, translate('allocRemainder', engine.formatFixed(result.roundingRemainder, 2)));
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
    showNotes(held);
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
    else showToast(translate('toastNoResults'), { type: 'error' });
  });
  // The copied lines (line, weight, ratio, share and the total), under the table's
  // headers of those columns.
  bindExportMenu(byId('allocExport'), () => held && {
    name: translate('allocExportName'),
    sheets: [typedSheet(translate('allocSheet'), headerTexts(byId('allocResultTable')).filter((_, column) => column !== 1),
      tsvCells(held.tsv).slice(1), [0, 1, 2, 3])],
  });
  byId('allocClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    error.redraw();
    if (held) draw();
  });
}
