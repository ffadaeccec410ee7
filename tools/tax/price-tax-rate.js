// The price–tax view's rate picker: the table's rates by their labels, or a custom rate
// typed in. The option texts are composed here, so they follow the language.
import { engine } from '/assets/shell/engine.js';
import { byId, setText, textElement, translate } from '/assets/shell/helpers.js';

const CUSTOM = 'custom';

/**
 * Binds the rate select and the custom rate field and returns { selectedTaxRate,
 * customRateNote, clearCustomRate }: the chosen rate as a fraction (null when the custom
 * text is not a rate) and how a custom rate of 1 or less was read.
 */
export function bindTaxRatePicker() {
  const rateTable = engine.vatRateTable();
  // Option value → the table's own fraction, so a chosen rate is never re-read from text.
  const rateByOption = new Map(rateTable.rates.map((rate) => [engine.plainNumberText(rate.value), rate.value]));
  const rateSelect = byId('taxRateSelect');
  const customField = byId('taxCustomRateField');
  const customRate = byId('taxCustomRate');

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

  rateSelect.addEventListener('change', () => {
    customField.hidden = rateSelect.value !== CUSTOM;
  });
  // The rate stays chosen across a language switch.
  document.addEventListener('localechange', () => fillRateSelect(rateSelect.value));
  fillRateSelect(engine.plainNumberText(rateTable.rates[0].value));

  return {
    selectedTaxRate,
    customRateNote,
    clearCustomRate() {
      customRate.value = '';
    },
  };
}
