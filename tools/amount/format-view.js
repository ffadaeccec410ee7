// Amount formatting: thousands grouping or stripping for one amount, and a pasted
// column converted in one engine call and drawn as one table.
import { engine } from '/assets/shell/engine.js';
import { copyText, errorText, fillTableBody, setText, showToast, translate } from '/assets/shell/helpers.js';
import { STRIP_ERRORS, THOUSANDS_ERRORS, UPPERCASE_ERRORS } from '/assets/tools/amount/amount-errors.js';

const RESULT_OK = 'tallyfold-result-ok';
const DEFAULT_DIGITS = 2;

/** Binds the view's controls; called once, on the view's first visit. */
export function initFormat() {
  const byId = (id) => document.getElementById(id);
  const tabs = document.querySelectorAll('#view-format [data-format-mode]');
  const singleCard = byId('formatSingle');
  const batchCard = byId('formatBatch');
  const resultCard = byId('formatResultCard');
  const digitsSelect = byId('formatDigits');
  const input = byId('formatInput');
  const resultArea = byId('formatResult');
  const errorLine = byId('formatError');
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

  function hideError() {
    setText(errorLine, '');
    errorLine.hidden = true;
  }

  function convertSingle() {
    hideError();
    const result = mode === 'strip'
      ? engine.stripThousands(input.value)
      : engine.formatThousands(input.value, digits());
    if (result.ok) {
      setText(resultArea, result.text);
      resultArea.classList.add(RESULT_OK);
      return;
    }
    setText(resultArea, '');
    resultArea.classList.remove(RESULT_OK);
    setText(errorLine, errorText(mode === 'strip' ? STRIP_ERRORS : THOUSANDS_ERRORS, result.error));
    errorLine.hidden = false;
  }

  // Empty lines keep their number but get no row.
  function convertBatch() {
    const uppercase = batchMode.value === 'rmb';
    const errors = uppercase ? UPPERCASE_ERRORS : THOUSANDS_ERRORS;
    const rows = engine.runBatch(batchInput.value, uppercase ? 'rmb' : 'thousands', digits());
    const drawn = [];
    for (const row of rows) {
      if (row.input === '') continue;
      const result = row.error === null ? row.output : { text: errorText(errors, row.error), className: 'batch-err' };
      drawn.push([String(row.line), row.input, result]);
    }
    fillTableBody(batchBody, drawn);
    batchTable.hidden = drawn.length === 0;
  }

  // Taken from the table as drawn, so it always matches what the user sees.
  function copyBatch() {
    if (batchBody.rows.length === 0) {
      showToast(translate('toastNoResults'), { type: 'error' });
      return;
    }
    const texts = [];
    for (const row of batchBody.rows) {
      const text = row.cells[2]?.textContent ?? '';
      if (text !== '') texts.push(text);
    }
    copyText(texts.join('\n'));
  }

  for (const tab of tabs) tab.addEventListener('click', () => selectMode(tab.dataset.formatMode));
  input.addEventListener('keydown', (event) => {
    if (event.isComposing || event.key !== 'Enter') return;
    event.preventDefault();
    convertSingle();
  });
  byId('formatCalc').addEventListener('click', convertSingle);
  byId('formatCopy').addEventListener('click', () => copyText(resultArea.textContent));
  byId('formatClear').addEventListener('click', () => {
    input.value = '';
    setText(resultArea, '');
    resultArea.classList.remove(RESULT_OK);
    hideError();
  });
  byId('formatBatchCalc').addEventListener('click', convertBatch);
  byId('formatBatchCopy').addEventListener('click', copyBatch);
}
