// The price–tax view: one amount, or a pasted column, split into the price without
// VAT, the VAT and the price with VAT at a chosen rate. A column is computed a piece at a
// time and drawn as a table of the rows in view.
import { engine } from '/assets/shell/engine.js';
import {
  HIGHLIGHT, byId, chineseErrorText, copyText, errorText, fillMetaRows, setText, showRateNote, showToast, textElement,
  translate,
} from '/assets/shell/helpers.js';
import { bindExportMenu, typedSheet } from '/assets/shell/table-export.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';
import { batchCells, cellAt } from '/assets/shell/batch-cells.js';
import { bindBatchRun } from '/assets/shell/batch-run.js';
import { virtualTable } from '/assets/shell/virtual-table.js';

const CUSTOM = 'custom';
const ERROR_KEYS = Object.freeze({ invalidAmount: 'errInvalidAmount', invalidRate: 'taxErrRate' });
const errorMessage = (code) => errorText(ERROR_KEYS, code);

// A batch row's cells, in the order the engine gives them.
const CELL = Object.freeze({ input: 0, error: 1, excl: 2, tax: 3, incl: 4, rateText: 5, rateWarning: 6 });
const CELLS_PER_ROW = 7;
const cell = (batch, index, name) => cellAt(batch, index, CELL[name]);

/** Binds the view's controls; called once, on the view's first visit. */
export function initTax() {
  const rateTable = engine.vatRateTable();
  // Option value → the table's own fraction, so a chosen rate is never re-read from text.
  const rateByOption = new Map(rateTable.rates.map((rate) => [engine.plainNumberText(rate.value), rate.value]));

  const rateSelect = byId('taxRateSelect');
  const customField = byId('taxCustomRateField');
  const customRate = byId('taxCustomRate');
  const amount = byId('taxAmount');
  const resultRows = byId('taxResultRows');
  const errorLine = byId('taxError');
  const batchInput = byId('taxBatchInput');
  const batchBody = byId('taxBatchBody');
  const batchTable = byId('taxBatchTable');
  const rateNote = byId('taxRateNote');
  const batchRateNote = byId('taxBatchRateNote');
  const batchRateWarning = byId('taxBatchRateWarning');
  const tabs = [...document.querySelectorAll('#view-tax [data-tax-tab]')];
  const modeTabs = [...document.querySelectorAll('#view-tax [data-tax-mode]')];

  let heldSingle = null;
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

  function currentMode() {
    return modeTabs.find((tab) => tab.classList.contains('active'))?.dataset.taxMode ?? 'inclusive';
  }

  // How a custom rate of 1 or less was read; the listed rates need no note.
  function customRateNote() {
    return rateSelect.value === CUSTOM ? engine.taxRateNote(customRate.value) : null;
  }

  function selectedTaxRate() {
    if (rateSelect.value === CUSTOM) return engine.parseTaxRate(customRate.value);
    return rateByOption.get(rateSelect.value) ?? null;
  }

  function fillRateSelect(choice) {
    const options = rateTable.rates.map((rate) => {
      const option = textElement('option', null, `${rate.label}（${translate(rate.descriptionKey)}）`);
      option.value = engine.plainNumberText(rate.value);
      return option;
    });
    const custom = textElement('option', null, translate('taxCustomOption'));
    custom.value = CUSTOM;
    rateSelect.replaceChildren(...options, custom);
    rateSelect.value = choice;
    if (rateSelect.selectedIndex < 0) rateSelect.selectedIndex = 0;
    customField.hidden = rateSelect.value !== CUSTOM;
    setText(byId('taxRateVersion'), translate('taxRateVersion', rateTable.version));
  }

  function applyModeTexts() {
    const inclusive = currentMode() === 'inclusive';
    setText(byId('taxAmountLabel'), translate(inclusive ? 'taxAmountInclusive' : 'taxAmountExclusive'));
    amount.placeholder = translate(inclusive ? 'taxAmountPhIncl' : 'taxAmountPhExcl');
  }

  function showError(message) {
    setText(errorLine, message);
    errorLine.hidden = false;
  }

  function hideError() {
    setText(errorLine, '');
    errorLine.hidden = true;
  }

  // A failure takes the earlier result off the card, so no error stands beside it.
  function failSingle(message) {
    heldSingle = null;
    fillMetaRows(resultRows, []);
    showRateNote(rateNote, null);
    showError(message);
  }

  function calculateSingle() {
    const rate = selectedTaxRate();
    if (rate === null) {
      failSingle(translate('toastInvalidRate'));
      return;
    }
    const mode = currentMode();
    const typed = amount.value;
    const result = engine.splitPriceTax(typed, rate, mode);
    if (!result.ok) {
      failSingle(errorMessage(result.error));
      return;
    }
    heldSingle = result;
    hideError();
    showRateNote(rateNote, customRateNote());
    fillMetaRows(resultRows, [
      { label: translate(mode === 'inclusive' ? 'taxLabelInputIncl' : 'taxLabelInputExcl'), value: typed },
      { label: translate('taxRate'), value: result.rateText },
      { label: translate('taxLabelExcl'), value: result.lines.excl, valueClass: HIGHLIGHT },
      { label: translate('taxLabelTax'), value: result.lines.tax, valueClass: HIGHLIGHT },
      { label: translate('taxLabelIncl'), value: result.lines.incl, valueClass: HIGHLIGHT },
    ]);
  }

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
      if (cell(heldBatch, index, 'input') === '') continue;
      shownRows.push(index);
      warned ||= cell(heldBatch, index, 'rateWarning') !== '';
    }
    batchTable.hidden = shownRows.length === 0;
    showRows(shownRows.length, drawnRow);
    batchRateWarning.hidden = !warned;
    setText(batchRateWarning, warned ? translate('taxRateTooHighLine') : '');
  }

  async function calculateBatch() {
    const rate = selectedTaxRate();
    if (rate === null) {
      runBatch.stop();
      holdBatch('');
      showRateNote(batchRateNote, null);
      showToast(translate('toastInvalidRate'), { type: 'error' });
      return;
    }
    const mode = currentMode();
    const note = customRateNote();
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

  function clearSingle() {
    amount.value = '';
    customRate.value = '';
    fillMetaRows(resultRows, []);
    showRateNote(rateNote, null);
    hideError();
    heldSingle = null;
    amount.focus();
  }

  function showTab(clicked) {
    const name = clicked.dataset.taxTab;
    for (const tab of tabs) tab.classList.toggle('active', tab === clicked);
    byId('taxSingle').hidden = name !== 'single';
    byId('taxBatch').hidden = name !== 'batch';
    byId('taxResultCard').hidden = name === 'batch';
    batchTable.hidden = name !== 'batch' || shownRows.length === 0;
  }

  function chooseMode(clicked) {
    for (const tab of modeTabs) tab.classList.toggle('active', tab === clicked);
    applyModeTexts();
  }

  for (const tab of tabs) tab.addEventListener('click', () => showTab(tab));
  for (const tab of modeTabs) tab.addEventListener('click', () => chooseMode(tab));
  rateSelect.addEventListener('change', () => {
    customField.hidden = rateSelect.value !== CUSTOM;
  });
  byId('taxCalc').addEventListener('click', calculateSingle);
  // Keys that confirm an input method's composition belong to the input method.
  amount.addEventListener('keydown', (event) => {
    if (event.isComposing || event.key !== 'Enter' || event.shiftKey) return;
    event.preventDefault();
    calculateSingle();
  });
  byId('taxCopyAll').addEventListener('click', () => {
    if (!heldSingle) {
      showToast(translate('toastPleaseCalc'), { type: 'error' });
      return;
    }
    const { excl, tax, incl } = heldSingle.lines;
    copyText(translate('taxCopyAllText', excl, tax, incl));
  });
  for (const [id, part] of [['taxCopyExcl', 'excl'], ['taxCopyTax', 'tax'], ['taxCopyIncl', 'incl']]) {
    byId(id).addEventListener('click', () => {
      if (heldSingle) copyText(heldSingle.lines[part]);
      else showToast(translate('toastPleaseCalc'), { type: 'error' });
    });
  }
  byId('taxClear').addEventListener('click', clearSingle);
  byId('taxBatchCalc').addEventListener('click', calculateBatch);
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
  // The option texts are composed here, so they follow the language; the rate stays chosen.
  document.addEventListener('localechange', () => {
    fillRateSelect(rateSelect.value);
    applyModeTexts();
  });

  fillRateSelect(engine.plainNumberText(rateTable.rates[0].value));
  applyModeTexts();
}
