// The reverse check: uppercase text read back into a number, and checked against an
// optional reference amount. The verdict's wording tells which field was edited last.
import { engine } from '/assets/shell/engine.js';
import { bindSingleInputTool, byId, errorText, setText, translate } from '/assets/shell/helpers.js';
import { READER_ERRORS } from '/assets/tools/amount/amount-errors.js';

/** Binds the view's controls; called once, on the view's first visit. */
export function initRmbReverse() {
  const amountInput = byId('rmbRevAmount');
  const uppercaseInput = byId('rmbRevInput');
  const verdictLine = byId('rmbRevVerify');
  const warningLine = byId('rmbRevWarning');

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

  // The reading shown is the amount the uppercase reads as; the parsed result rides along
  // for the writing warning and the verdict.
  function read(text) {
    const parsed = engine.rmbParseUppercase(text);
    return parsed.ok ? { ok: true, text: parsed.text, parsed } : { ok: false, error: errorText(READER_ERRORS, parsed.error) };
  }

  function showReading({ parsed }) {
    showWriting(parsed);
    const referenceText = reference();
    if (referenceText === '') hideVerdict();
    else verdictAgainstReference(referenceText);
  }

  function hideReading() {
    hideVerdict();
    warningLine.hidden = true;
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

  const tool = bindSingleInputTool({
    inputId: 'rmbRevInput',
    resultId: 'rmbRevResult',
    errorId: 'rmbRevError',
    compute: read,
    onSuccess: showReading,
    onFailure: hideReading,
    onClear: () => {
      amountInput.value = '';
      hideReading();
    },
    copyBtnId: 'rmbRevCopy',
    clearBtnId: 'rmbRevClear',
  });

  uppercaseInput.addEventListener('input', () => {
    if (uppercaseInput.value.trim() === '') hideVerdict();
    else tool.run();
  });
  amountInput.addEventListener('input', pairCheck);
  byId('rmbRevCalc').addEventListener('click', () => tool.run());
  byId('rmbRevSuggest').addEventListener('click', () => {
    const generated = engine.rmbToUppercase(amountInput.value);
    if (generated.ok) uppercaseInput.value = generated.text;
    tool.run();
  });
}
