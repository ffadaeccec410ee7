// The price–tax view's single amount: split on Enter or Calculate into five rows, each
// part copied on its own or all three together.
import { engine } from '/assets/shell/engine.js';
import {
  HIGHLIGHT, bindSingleInputTool, byId, copyText, fillMetaRows, showRateNote, showToast, translate,
} from '/assets/shell/helpers.js';
import { errorMessage } from '/assets/tools/tax/price-tax-errors.js';

/**
 * Binds the amount field, Calculate, the copy buttons and Clear; `rates` is the rate
 * picker, `currentMode()` the chosen direction ("inclusive" or "exclusive").
 */
export function bindTaxSingle({ rates, currentMode }) {
  const resultRows = byId('taxResultRows');
  const rateNote = byId('taxRateNote');
  let heldSingle = null;

  // A failure takes the earlier result off the card, so no error stands beside it.
  function dropResult() {
    heldSingle = null;
    fillMetaRows(resultRows, []);
    showRateNote(rateNote, null);
  }

  function calculate(typed) {
    const rate = rates.selectedTaxRate();
    if (rate === null) return { ok: false, error: translate('toastInvalidRate') };
    const mode = currentMode();
    const result = engine.splitPriceTax(typed, rate, mode);
    if (!result.ok) return { ok: false, error: errorMessage(result.error) };
    return { ok: true, typed, mode, result };
  }

  function showResult({ typed, mode, result }) {
    heldSingle = result;
    showRateNote(rateNote, rates.customRateNote());
    fillMetaRows(resultRows, [
      { label: translate(mode === 'inclusive' ? 'taxLabelInputIncl' : 'taxLabelInputExcl'), value: typed },
      { label: translate('taxRate'), value: result.rateText },
      { label: translate('taxLabelExcl'), value: result.lines.excl, valueClass: HIGHLIGHT },
      { label: translate('taxLabelTax'), value: result.lines.tax, valueClass: HIGHLIGHT },
      { label: translate('taxLabelIncl'), value: result.lines.incl, valueClass: HIGHLIGHT },
    ]);
  }

  const single = bindSingleInputTool({
    inputId: 'taxAmount',
    errorId: 'taxError',
    compute: calculate,
    onSuccess: showResult,
    onFailure: dropResult,
    onClear: () => {
      rates.clearCustomRate();
      dropResult();
    },
    clearBtnId: 'taxClear',
  });
  byId('taxCalc').addEventListener('click', () => single.run());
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
}
