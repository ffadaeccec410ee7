// The price–tax view's batch: a pasted column computed a piece at a time and drawn as a
// table of the rows in view, copied and exported as one table.
import { engine } from '/assets/shell/engine.js';
import { byId, chineseErrorText, copyText, setText, showRateNote, showToast, translate } from '/assets/shell/helpers.js';
import { bindExportMenu, typedSheet } from '/assets/shell/table-export.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';
import { batchCells, cellAt, cellEmpty } from '/assets/shell/batch-cells.js';
import { bindBatchRun, dropWhenEmptied } from '/assets/shell/batch-run.js';
import { virtualTable } from '/assets/shell/virtual-table.js';
import { ERROR_KEYS, errorMessage } from '/assets/tools/tax/price-tax-errors.js';

// A batch row's cells, in the order the engine gives them.
const CELL = Object.freeze({ input: 0, error: 1, excl: 2, tax: 3, incl: 4, rateText: 5, rateWarning: 6 });
const CELLS_PER_ROW = 7;
const cell = (batch, index, name) => cellAt(batch, index, CELL[name]);
const empty = (batch, index, name) => cellEmpty(batch, index, CELL[name]);

/**
 * Binds the batch's Calculate, Copy and Export; `rates` is the rate picker,
 * `currentMode()` the chosen direction. Returns { showTable(visible) }: the table shows
 * only while the batch tab does and rows are held.
 */
export function bindTaxBatch({ rates, currentMode }) {
  const batchInput = byId('taxBatchInput');
  const batchBody = byId('taxBatchBody');
  const batchTable = byId('taxBatchTable');
  const batchRateNote = byId('taxBatchRateNote');
  const batchRateWarning = byId('taxBatchRateWarning');

  // The last batch's cells (one row per pasted line up to the last non-empty one), the
  // cells as the engine gave them for the copy, the messages of its failures in the
  // language of its calculation, and which rows the table shows.
  let heldBatch = batchCells('', CELLS_PER_ROW);
  let heldCells = '';
  let heldMessage = () => '';
  let shownRows = [];
  const showRows = virtualTable(batchTable, batchBody);
  const runBatch = bindBatchRun({
    progress: 'taxBatchProgress',
    bar: 'taxBatchProgressBar',
    text: 'taxBatchProgressText',
    cancel: 'taxBatchCancel',
    status: 'taxBatchStatus',
    calc: 'taxBatchCalc',
  });

  // A rate above 100 % is computed but marked: it is most likely a misread line.
  function rateCell(index) {
    const rateText = cell(heldBatch, index, 'rateText');
    if (cell(heldBatch, index, 'rateWarning') === '') return rateText;
    return { text: `⚠ ${rateText}`, className: 'tf-batch-warn', title: translate('taxRateTooHigh') };
  }

  function drawnRow(shown) {
    const index = shownRows[shown];
    const [line, input, error] = [String(index + 1), cell(heldBatch, index, 'input'), cell(heldBatch, index, 'error')];
    if (error !== '') return [line, input, { text: heldMessage(error), className: 'batch-err', colSpan: 4 }];
    return [line, input, cell(heldBatch, index, 'excl'), cell(heldBatch, index, 'tax'), cell(heldBatch, index, 'incl'),
      rateCell(index)];
  }

  // Empty lines keep their number and their line in the copy, but get no table row.
  function holdBatch(cells) {
    heldCells = cells;
    heldBatch = batchCells(cells, CELLS_PER_ROW);
    const messages = new Map(Object.keys(ERROR_KEYS).map((code) => [code, errorMessage(code)]));
    const unknown = errorMessage(null);
    heldMessage = (code) => messages.get(code) ?? unknown;
    shownRows = [];
    let warned = false;
    for (let index = 0; index < heldBatch.rowCount; index += 1) {
      if (empty(heldBatch, index, 'input')) continue;
      shownRows.push(index);
      warned ||= !empty(heldBatch, index, 'rateWarning');
    }
    batchTable.hidden = shownRows.length === 0;
    showRows(shownRows.length, drawnRow);
    batchRateWarning.hidden = !warned;
    setText(batchRateWarning, warned ? translate('taxRateTooHighLine') : '');
  }

  async function calculateBatch() {
    const rate = rates.selectedTaxRate();
    if (rate === null) {
      runBatch.stop();
      holdBatch('');
      showRateNote(batchRateNote, null);
      showToast(translate('toastInvalidRate'), { type: 'error' });
      return;
    }
    const mode = currentMode();
    const note = rates.customRateNote();
    const cells = await runBatch(batchInput.value, {
      rowCount: (column) => engine.priceTaxBatchRowCount(column),
      piece: (column, first, count) => engine.priceTaxBatchCells(column, first, count, rate, mode),
      kept: shownRows.length > 0,
    });
    if (cells === null) return;
    holdBatch(cells);
    showRateNote(batchRateNote, heldBatch.rowCount === 0 ? null : note);
  }

  // The batch as copied: a tab-separated table with one line per pasted line, whose
  // header and messages read the same in both languages.
  function batchCopyText() {
    if (heldBatch.rowCount === 0) return '';
    return engine.priceTaxBatchTsv(heldCells, (code) => chineseErrorText(ERROR_KEYS, code));
  }

  byId('taxBatchCalc').addEventListener('click', calculateBatch);
  dropWhenEmptied(batchInput, () => {
    runBatch.stop();
    holdBatch('');
    showRateNote(batchRateNote, null);
  });
  byId('taxBatchCopy').addEventListener('click', () => {
    const text = batchCopyText();
    if (text === '') {
      showToast(translate('toastNoResults'), { type: 'error' });
      return;
    }
    copyText(text);
  });
  // The copied table, its header included; the amounts as numbers, the input as typed.
  bindExportMenu(byId('taxBatchExport'), () => {
    const text = batchCopyText();
    if (text === '') return null;
    const [header, ...rows] = tsvCells(text);
    return { name: translate('taxExportName'), sheets: [typedSheet(translate('taxSheet'), header, rows, [1, 2, 3])] };
  });

  return {
    showTable(visible) {
      batchTable.hidden = !visible || shownRows.length === 0;
    },
  };
}
