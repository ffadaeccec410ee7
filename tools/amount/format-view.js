// Amount formatting: thousands grouping or stripping for one amount, and a pasted
// column converted by the engine a piece at a time and drawn as a table of the rows in view.
import { engine } from '/assets/shell/engine.js';
import { bindSingleInputTool, byId, copyText, errorText, showToast, translate } from '/assets/shell/helpers.js';
import { bindExportMenu, headerTexts, typedSheet } from '/assets/shell/table-export.js';
import { batchCells, cellAt, cellEmpty } from '/assets/shell/batch-cells.js';
import { bindBatchRun, dropWhenEmptied } from '/assets/shell/batch-run.js';
import { virtualTable } from '/assets/shell/virtual-table.js';
import { STRIP_ERRORS, THOUSANDS_ERRORS, UPPERCASE_ERRORS } from '/assets/tools/amount/amount-errors.js';

const DEFAULT_DIGITS = 2;

/** Binds the view's controls; called once, on the view's first visit. */
export function initFormat() {
  const tabs = document.querySelectorAll('#view-format [data-format-mode]');
  const singleCard = byId('formatSingle');
  const batchCard = byId('formatBatch');
  const resultCard = byId('formatResultCard');
  const digitsSelect = byId('formatDigits');
  const batchMode = byId('formatBatchMode');
  const batchInput = byId('formatBatchInput');
  const batchTable = byId('formatBatchTable');
  const batchBody = byId('formatBatchBody');
  let mode = 'thousands';

  // The select offers 0, 2 and 4; anything else counts as 2.
  function digits() {
    const chosen = Number(digitsSelect.value);
    return Number.isNaN(chosen) ? DEFAULT_DIGITS : chosen;
  }

  function selectMode(chosen) {
    mode = chosen;
    for (const tab of tabs) tab.classList.toggle('active', tab.dataset.formatMode === mode);
    const batch = mode === 'batch';
    batchCard.hidden = !batch;
    singleCard.hidden = batch;
    resultCard.hidden = batch;
  }

  function convertSingle(text) {
    const result = mode === 'strip' ? engine.stripThousands(text) : engine.formatThousands(text, digits());
    return result.ok
      ? { ok: true, text: result.text }
      : { ok: false, error: errorText(mode === 'strip' ? STRIP_ERRORS : THOUSANDS_ERRORS, result.error) };
  }

  // The last batch: its cells (input, result, error code a row, one row per pasted line),
  // the messages of its failures in the language of its conversion, and which rows the
  // table shows.
  let heldBatch = batchCells('', 3);
  let heldMessage = () => '';
  let shownRows = [];
  const showRows = virtualTable(batchTable, batchBody);
  const runBatch = bindBatchRun({
    progress: 'formatBatchProgress',
    bar: 'formatBatchProgressBar',
    text: 'formatBatchProgressText',
    cancel: 'formatBatchCancel',
    status: 'formatBatchStatus',
    calc: 'formatBatchCalc',
  });

  // The failures' messages as they read now: rows drawn later and the copy keep the
  // words of the conversion's language.
  function messagesNow(errors) {
    const messages = new Map(Object.keys(errors).map((code) => [code, errorText(errors, code)]));
    const unknown = errorText(errors, null);
    return (code) => messages.get(code) ?? unknown;
  }

  // Row `index`'s result cell: the converted amount, or the failure's message.
  function resultText(index) {
    const error = cellAt(heldBatch, index, 2);
    return error === '' ? cellAt(heldBatch, index, 1) : heldMessage(error);
  }

  function drawnRow(shown) {
    const index = shownRows[shown];
    const result = resultText(index);
    const failed = cellAt(heldBatch, index, 2) !== '';
    return [String(index + 1), cellAt(heldBatch, index, 0), failed ? { text: result, className: 'batch-err' } : result];
  }

  // Empty lines keep their number but get no row.
  async function convertBatch() {
    const uppercase = batchMode.value === 'rmb';
    const errors = { ...(uppercase ? UPPERCASE_ERRORS : THOUSANDS_ERRORS), severalColumns: 'formatErrColumns' };
    const convert = uppercase ? 'rmb' : 'thousands';
    const places = digits();
    const cells = await runBatch(batchInput.value, {
      rowCount: (column) => column.lineCount(),
      piece: (column, first, count) => engine.formatBatchCells(column, first, count, convert, places),
      kept: shownRows.length > 0,
    });
    if (cells === null) return;
    heldBatch = batchCells(cells, 3);
    heldMessage = messagesNow(errors);
    shownRows = [];
    for (let index = 0; index < heldBatch.rowCount; index += 1) {
      if (!cellEmpty(heldBatch, index, 0)) shownRows.push(index);
    }
    batchTable.hidden = shownRows.length === 0;
    showRows(shownRows.length, drawnRow);
  }

  // The result column as copied: one line per pasted line, an empty one for an empty line,
  // so the column pasted beside its source lines up with it; the break after the last line
  // opens none.
  function batchCopyLines() {
    const lines = [];
    for (let index = 0; index < heldBatch.rowCount; index += 1) lines.push(resultText(index));
    while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
    return lines;
  }

  function copyBatch() {
    const lines = batchCopyLines();
    if (lines.length === 0) {
      showToast(translate('toastNoResults'), { type: 'error' });
      return;
    }
    copyText(lines.join('\n'));
  }

  for (const tab of tabs) tab.addEventListener('click', () => selectMode(tab.dataset.formatMode));
  const single = bindSingleInputTool({
    inputId: 'formatInput',
    resultId: 'formatResult',
    errorId: 'formatError',
    compute: convertSingle,
    copyBtnId: 'formatCopy',
    clearBtnId: 'formatClear',
  });
  byId('formatCalc').addEventListener('click', () => single.run());
  byId('formatBatchCalc').addEventListener('click', convertBatch);
  dropWhenEmptied(batchInput, () => {
    runBatch.stop();
    heldBatch = batchCells('', 3);
    shownRows = [];
    batchTable.hidden = true;
    showRows(0, drawnRow);
  });
  byId('formatBatchCopy').addEventListener('click', copyBatch);
  // The copied results beside their line numbers and inputs, one row per pasted line; a
  // result stays the text it was formatted into.
  bindExportMenu(byId('formatBatchExport'), () => {
    const rows = [];
    for (let index = 0; index < heldBatch.rowCount; index += 1) {
      rows.push([String(index + 1), cellAt(heldBatch, index, 0), resultText(index)]);
    }
    while (rows.length > 0 && rows[rows.length - 1][1] === '') rows.pop();
    return rows.length === 0 ? null : {
      name: translate('formatExportName'),
      sheets: [typedSheet(translate('formatSheet'), headerTexts(byId('formatBatchResults')), rows, [0])],
    };
  });
}
