// The one-off payments tab of the income tax view: the tax to withhold from one payment
// for labour services, authorship or royalties, or from a pasted column of payments.
import { dropWhenEmptied } from '/assets/shell/batch-run.js';
import { engine } from '/assets/shell/engine.js';
import { money, percent } from '/assets/shell/number-cells.js';
import {
  HIGHLIGHT, byId, chineseErrorText, copyText, errorText, fillMetaRows, fillTableBody, setText, showToast, translate,
} from '/assets/shell/helpers.js';
import { bindExportMenu, typedSheet } from '/assets/shell/table-export.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';

const ERROR_KEYS = Object.freeze({ invalidIncome: 'iitErrIncome', severalColumns: 'iitErrColumns' });

function resultRows(result) {
  return [
    { label: translate('iitLaborIncome'), value: money(result.income) },
    { label: translate('iitLaborBase'), value: money(result.base) },
    { label: translate('iitLaborRate'), value: percent(result.ratePercent) },
    { label: translate('iitQuickDeduction'), value: money(result.quickDeduction) },
    { label: translate('iitLaborTax'), value: money(result.tax), valueClass: HIGHLIGHT },
    { label: translate('iitLaborNet'), value: money(result.net), valueClass: HIGHLIGHT },
  ];
}

// Empty pasted lines keep their number in the copy but get no drawn row.
function batchRows(rows) {
  return rows.filter((row) => row.input !== '').map((row) => (row.error != null
    ? [row.line, row.input, { text: errorText(ERROR_KEYS, row.error), className: 'batch-err', colSpan: 5 }]
    : [row.line, row.input, money(row.base), percent(row.ratePercent), money(row.quickDeduction), money(row.tax),
      money(row.net)]));
}

/** Binds the tab's controls; the view calls it once. */
export function initLaborPanel() {
  const kindSelect = byId('iitLaborKind');
  const income = byId('iitLaborIncome');
  const rows = byId('iitLaborRows');
  const errorLine = byId('iitLaborError');
  const batchInput = byId('iitLaborBatchInput');
  const batchTable = byId('iitLaborBatchTable');
  const tabs = [...document.querySelectorAll('#view-iit [data-iit-labor-tab]')];
  let held = null;
  // The last batch: its rows for drawing and the engine's aligned TSV for copying.
  let heldBatch = null;

  function drawSingle() {
    fillMetaRows(rows, held ? resultRows(held) : []);
  }

  function drawBatch() {
    const drawn = heldBatch ? batchRows(heldBatch.rows) : [];
    fillTableBody(byId('iitLaborBatchBody'), drawn);
    batchTable.hidden = drawn.length === 0;
  }

  function calculate() {
    const result = engine.laborIncomeTax(kindSelect.value, income.value);
    held = result.ok ? result : null;
    drawSingle();
    setText(errorLine, result.ok ? '' : errorText(ERROR_KEYS, result.error));
    errorLine.hidden = result.ok;
  }

  function calculateBatch() {
    // Like its header, the copied table reads the same in both languages.
    const result = engine.laborIncomeBatch(kindSelect.value, batchInput.value, (code) => chineseErrorText(ERROR_KEYS, code));
    heldBatch = result.ok && result.rows.some((row) => row.input !== '') ? result : null;
    drawBatch();
  }

  function showTab(name) {
    for (const tab of tabs) tab.classList.toggle('active', tab.dataset.iitLaborTab === name);
    byId('iitLaborSingle').hidden = name !== 'single';
    byId('iitLaborResultCard').hidden = name !== 'single';
    byId('iitLaborBatch').hidden = name !== 'batch';
  }

  for (const tab of tabs) tab.addEventListener('click', () => showTab(tab.dataset.iitLaborTab));
  byId('iitLaborCalc').addEventListener('click', calculate);
  // One field, as in the price–tax split; keys that confirm an input method's composition
  // belong to the input method.
  income.addEventListener('keydown', (event) => {
    if (event.isComposing || event.key !== 'Enter' || event.shiftKey) return;
    event.preventDefault();
    calculate();
  });
  byId('iitLaborCopy').addEventListener('click', () => {
    copyText(held ? translate('iitLaborCopyText', money(held.tax), money(held.net)) : '');
  });
  byId('iitLaborClear').addEventListener('click', () => {
    income.value = '';
    held = null;
    drawSingle();
    errorLine.hidden = true;
  });
  byId('iitLaborBatchCalc').addEventListener('click', calculateBatch);
  dropWhenEmptied(batchInput, () => {
    heldBatch = null;
    drawBatch();
  });
  byId('iitLaborBatchCopy').addEventListener('click', () => {
    if (!heldBatch) {
      showToast(translate('toastNoResults'), { type: 'error' });
      return;
    }
    copyText(heldBatch.tsv);
  });
  // The copied table, its header included; the figures as numbers, the input as typed.
  bindExportMenu(byId('iitLaborBatchExport'), () => {
    if (!heldBatch) return null;
    const [header, ...rows] = tsvCells(heldBatch.tsv);
    return {
      name: translate('iitLaborExportName'),
      sheets: [typedSheet(translate('iitLaborSheet'), header, rows, [1, 3, 4, 5])],
    };
  });
  document.addEventListener('localechange', () => {
    drawSingle();
    drawBatch();
  });
  showTab('single');
}
