// The RMB uppercase view: one amount in, its financial uppercase out.
import { engine } from '/assets/shell/engine.js';
import { bindSingleInputTool, errorText } from '/assets/shell/helpers.js';
import { UPPERCASE_ERRORS } from '/assets/tools/amount/amount-errors.js';

// The view shows the uppercase text alone, or the failure's message.
function convert(text) {
  const result = engine.rmbToUppercase(text);
  return result.ok ? { ok: true, text: result.text } : { ok: false, error: errorText(UPPERCASE_ERRORS, result.error) };
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initRmb() {
  const tool = bindSingleInputTool({
    inputId: 'rmbInput',
    resultId: 'rmbResult',
    errorId: 'rmbError',
    compute: convert,
    copyBtnId: 'rmbCopy',
    clearBtnId: 'rmbClear',
  });
  document.getElementById('rmbCalc')?.addEventListener('click', () => tool.run());
}
