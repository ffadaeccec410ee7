// The price–tax view: one amount, or a pasted column, split into the price without
// VAT, the VAT and the price with VAT at a chosen rate. The rate picker, the single
// amount and the batch are bound in their own modules; this one switches the tabs and
// the direction they share.
import { byId, setText, translate } from '/assets/shell/helpers.js';
import { bindTaxRatePicker } from '/assets/tools/tax/price-tax-rate.js';
import { bindTaxSingle } from '/assets/tools/tax/price-tax-single.js';
import { bindTaxBatch } from '/assets/tools/tax/price-tax-batch.js';

/** Binds the view's controls; called once, on the view's first visit. */
export function initTax() {
  const amount = byId('taxAmount');
  const tabs = [...document.querySelectorAll('#view-tax [data-tax-tab]')];
  const modeTabs = [...document.querySelectorAll('#view-tax [data-tax-mode]')];

  function currentMode() {
    return modeTabs.find((tab) => tab.classList.contains('active'))?.dataset.taxMode ?? 'inclusive';
  }

  const rates = bindTaxRatePicker();
  bindTaxSingle({ rates, currentMode });
  const batch = bindTaxBatch({ rates, currentMode });

  function applyModeTexts() {
    const inclusive = currentMode() === 'inclusive';
    setText(byId('taxAmountLabel'), translate(inclusive ? 'taxAmountInclusive' : 'taxAmountExclusive'));
    amount.placeholder = translate(inclusive ? 'taxAmountPhIncl' : 'taxAmountPhExcl');
  }

  function showTab(clicked) {
    const name = clicked.dataset.taxTab;
    for (const tab of tabs) tab.classList.toggle('active', tab === clicked);
    byId('taxSingle').hidden = name !== 'single';
    byId('taxBatch').hidden = name !== 'batch';
    byId('taxResultCard').hidden = name === 'batch';
    batch.showTable(name === 'batch');
  }

  function chooseMode(clicked) {
    for (const tab of modeTabs) tab.classList.toggle('active', tab === clicked);
    applyModeTexts();
  }

  for (const tab of tabs) tab.addEventListener('click', () => showTab(tab));
  for (const tab of modeTabs) tab.addEventListener('click', () => chooseMode(tab));
  document.addEventListener('localechange', applyModeTexts);
  applyModeTexts();
}
