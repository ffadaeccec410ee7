// The reverse check: uppercase text read back into a number, and checked against an
// optional reference amount. The verdict's wording tells which field was edited last.
import { engine } from '/assets/shell/engine.js';
import { copyText, errorText, setText, translate } from '/assets/shell/helpers.js';
import { READER_ERRORS } from '/assets/tools/amount/amount-errors.js';

const RESULT_OK = 'tallyfold-result-ok';

/** Binds the view's controls; called once, on the view's first visit. */
export function initRmbReverse() {
  const byId = (id) => document.getElementById(id);
  const amountInput = byId('rmbRevAmount');
  const uppercaseInput = byId('rmbRevInput');
  const resultArea = byId('rmbRevResult');
  const verdictLine = byId('rmbRevVerify');
  const errorLine = byId('rmbRevError');

  // String trim removes exactly the characters the engine counts as white space.
  const reference = () => amountInput.value.trim();

  function hideVerdict() {
    verdictLine.hidden = true;
  }

  function showVerdict(match, text) {
    verdictLine.classList.toggle('match', match);
    verdictLine.classList.toggle('mismatch', !match);
    setText(verdictLine, text);
    verdictLine.hidden = false;
  }

  function hideError() {
    setText(errorLine, '');
    errorLine.hidden = true;
  }

  function emptyResult() {
    setText(resultArea, '');
    resultArea.classList.remove(RESULT_OK);
  }

  // A reference that is not an amount leaves the verdict as it was.
  function verdictAgainstReference(referenceText) {
    const check = engine.rmbVerify(referenceText, uppercaseInput.value);
    if (!check.ok) return;
    const amount = engine.plainNumberText(check.amount);
    showVerdict(check.match, check.match
      ? translate('rmbRevMatchOk', amount)
      : translate('rmbRevMismatchLeft', engine.plainNumberText(check.parsedAmount), amount));
  }

  function parseStep() {
    hideError();
    const parsed = engine.rmbParseUppercase(uppercaseInput.value);
    if (!parsed.ok) {
      emptyResult();
      hideVerdict();
      setText(errorLine, errorText(READER_ERRORS, parsed.error));
      errorLine.hidden = false;
      return;
    }
    setText(resultArea, parsed.text);
    resultArea.classList.add(RESULT_OK);
    const referenceText = reference();
    if (referenceText === '') {
      hideVerdict();
      return;
    }
    verdictAgainstReference(referenceText);
  }

  function pairCheck() {
    const referenceText = reference();
    if (referenceText === '' || uppercaseInput.value.trim() === '') return;
    const check = engine.rmbVerify(referenceText, uppercaseInput.value);
    if (!check.ok) return;
    showVerdict(check.match, check.match
      ? translate('rmbRevMatchPair', engine.plainNumberText(check.amount))
      : translate('rmbRevMismatchPair', check.rmb));
  }

  function clear() {
    amountInput.value = '';
    uppercaseInput.value = '';
    emptyResult();
    hideVerdict();
    hideError();
  }

  uppercaseInput.addEventListener('input', () => {
    if (uppercaseInput.value.trim() === '') hideVerdict();
    else parseStep();
  });
  // Keys that confirm or cancel an input method's composition belong to the input method.
  uppercaseInput.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (event.key === 'Enter') {
      event.preventDefault();
      parseStep();
    } else if (event.key === 'Escape') {
      clear();
    }
  });
  amountInput.addEventListener('input', pairCheck);
  byId('rmbRevCalc').addEventListener('click', parseStep);
  byId('rmbRevSuggest').addEventListener('click', () => {
    const generated = engine.rmbToUppercase(amountInput.value);
    if (generated.ok) uppercaseInput.value = generated.text;
    parseStep();
  });
  byId('rmbRevCopy').addEventListener('click', () => copyText(resultArea.textContent));
  byId('rmbRevClear').addEventListener('click', () => {
    clear();
    uppercaseInput.focus();
  });
}
