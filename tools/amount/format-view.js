// Amount formatting: thousands grouping or stripping for one amount, and a pasted
// column converted in one engine call and drawn as one table.
import { engine } from '/assets/shell/engine.js';
import { bindSingleInputTool, byId, copyText, errorText, fillTableBody, showToast, translate } from '/assets/shell/helpers.js';
import { bindExportMenu, headerTexts, typedSheet } from '/assets/shell/table-export.js';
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

  // The rows of the last batch conversion with the texts of their result cells, so the
  // copy gives one line per pasted line, as the table shows them.
  let heldBatch = [];

  // Empty lines keep their number but get no row.
  function convertBatch() {
    const uppercase = batchMode.value === 'rmb';
    const errors = { ...(uppercase ? UPPERCASE_ERRORS : THOUSANDS_ERRORS), severalColumns: 'formatErrColumns' };
    const rows = engine.runBatch(batchInput.value, uppercase ? 'rmb' : 'thousands', digits());
    heldBatch = rows.map((row) => ({ row, result: row.error === null ? row.output : errorText(errors, row.error) }));
    const drawn = [];
    for (const { row, result } of heldBatch) {
      if (row.input === '') continue;
      drawn.push([String(row.line), row.input, row.error === null ? result : { text: result, className: 'batch-err' }]);
    }
    fillTableBody(batchBody, drawn);
    batchTable.hidden = drawn.length === 0;
  }

  // One line per pasted line, an empty one for an empty line, so the column pasted
  // beside its source lines up with it; the break after the last line opens none.
  function copyBatch() {
    const lines = heldBatch.map(({ result }) => result);
    while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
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
  byId('formatBatchCopy').addEventListener('click', copyBatch);
  // The copied results beside their line numbers and inputs, one row per pasted line; a
  // result stays the text it was formatted into.
  bindExportMenu(byId('formatBatchExport'), () => {
    const rows = heldBatch.map(({ row, result }) => [String(row.line), row.input, result]);
    while (rows.length > 0 && rows[rows.length - 1][1] === '') rows.pop();
    return rows.length === 0 ? null : {
      name: translate('formatExportName'),
      sheets: [typedSheet(translate('formatSheet'), headerTexts(byId('formatBatchResults')), rows, [0])],
    };
  });
}
