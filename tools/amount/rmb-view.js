// The RMB uppercase view: one amount in, its financial uppercase out.
import { engine } from '/assets/shell/engine.js';
import { bindSingleInputTool } from '/assets/shell/helpers.js';

// The view shows the uppercase text alone; a failure passes through unchanged.
function convert(text) {
  const result = engine.rmbToUppercase(text);
  return result.ok ? { ok: true, text: result.text } : result;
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
