// The reverse check: uppercase text read back into a number, and checked against an
// optional reference amount. The verdict's wording tells which field was edited last.
import { engine } from '/assets/shell/engine.js';
import { byId, copyText, errorText, setText, translate } from '/assets/shell/helpers.js';
import { READER_ERRORS } from '/assets/tools/amount/amount-errors.js';

const RESULT_OK = 'tallyfold-result-ok';

/** Binds the view's controls; called once, on the view's first visit. */
export function initRmbReverse() {
  const amountInput = byId('rmbRevAmount');
  const uppercaseInput = byId('rmbRevInput');
  const resultArea = byId('rmbRevResult');
  const verdictLine = byId('rmbRevVerify');
  const warningLine = byId('rmbRevWarning');
  const errorLine = byId('rmbRevError');

  // String trim removes exactly the characters the engine counts as white space.
  const reference = () => amountInput.value.trim();

  function hideVerdict() {
    verdictLine.hidden = true;
  }

  // verdict: 'match', 'mismatch' or 'is-nonstandard' (the amounts agree, the writing does not).
  function showVerdict(verdict, text) {
    for (const name of ['match', 'mismatch', 'is-nonstandard']) verdictLine.classList.toggle(name, name === verdict);
    setText(verdictLine, text);
    verdictLine.hidden = false;
  }

  const verdictOf = (check) => (!check.match ? 'mismatch' : check.wellFormed ? 'match' : 'is-nonstandard');

  // Uppercase that reads as an amount but is not how that amount is written.
  function showWriting(parsed) {
    warningLine.hidden = parsed.wellFormed;
    if (parsed.wellFormed) return;
    setText(warningLine, parsed.standard === null
      ? translate('rmbRevNonStandardNoForm')
      : translate('rmbRevNonStandard', parsed.standard));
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
    const texts = {
      match: () => translate('rmbRevMatchOk', amount),
      'is-nonstandard': () => translate('rmbRevMatchNonStandard', amount),
      mismatch: () => translate('rmbRevMismatchLeft', engine.plainNumberText(check.parsedAmount), amount),
    };
    const verdict = verdictOf(check);
    showVerdict(verdict, texts[verdict]());
  }

  function parseStep() {
    hideError();
    const parsed = engine.rmbParseUppercase(uppercaseInput.value);
    if (!parsed.ok) {
      emptyResult();
      hideVerdict();
      warningLine.hidden = true;
      setText(errorLine, errorText(READER_ERRORS, parsed.error));
      errorLine.hidden = false;
      return;
    }
    setText(resultArea, parsed.text);
    resultArea.classList.add(RESULT_OK);
    showWriting(parsed);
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
    const amount = engine.plainNumberText(check.amount);
    const texts = {
      match: () => translate('rmbRevMatchPair', amount),
      'is-nonstandard': () => translate('rmbRevMatchPairNonStandard', amount, check.rmb),
      mismatch: () => translate('rmbRevMismatchPair', check.rmb),
    };
    const verdict = verdictOf(check);
    showVerdict(verdict, texts[verdict]());
  }

  function clear() {
    amountInput.value = '';
    uppercaseInput.value = '';
    emptyResult();
    hideVerdict();
    warningLine.hidden = true;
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
