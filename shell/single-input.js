// The binding shared by the one-field tools: compute on Enter or on demand, clear on
// Escape or Clear, copy what the result area shows.
import { copyText } from './clipboard.js';
import { byId, setText } from './dom-text.js';

const RESULT_OK = 'tallyfold-result-ok';

/**
 * Binds a one-field tool by element ids and returns { run }. `compute(text)` gives a
 * ToolResult; `onSuccess(result)` is called after a successful result is shown,
 * `onFailure(result)` after a failure's message, `onClear()` after Clear or Escape, so a
 * view can keep what it shows beside the result in step.
 */
export function bindSingleInputTool({
  inputId, resultId, errorId, compute, onSuccess, onFailure, onClear, copyBtnId, clearBtnId,
}) {
  const input = byId(inputId);
  const resultArea = byId(resultId);
  const errorLine = byId(errorId);

  function hideError() {
    if (!errorLine) return;
    setText(errorLine, '');
    errorLine.hidden = true;
  }

  function emptyResult() {
    setText(resultArea, '');
    resultArea?.classList.remove(RESULT_OK);
  }

  function run() {
    hideError();
    const result = compute(input ? input.value : '');
    if (result?.ok) {
      setText(resultArea, result.text);
      resultArea?.classList.add(RESULT_OK);
      onSuccess?.(result);
      return result;
    }
    emptyResult();
    if (errorLine) {
      setText(errorLine, result?.error);
      errorLine.hidden = false;
    }
    onFailure?.(result);
    return undefined;
  }

  function clear() {
    if (input) input.value = '';
    emptyResult();
    hideError();
    onClear?.();
  }

  // Keys that confirm or cancel an input method's composition belong to the input method.
  input?.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (event.key === 'Enter' && !event.shiftKey) {
      event.preventDefault();
      run();
    } else if (event.key === 'Escape') {
      clear();
    }
  });
  byId(copyBtnId)?.addEventListener('click', () => {
    copyText(resultArea ? resultArea.textContent : '');
  });
  byId(clearBtnId)?.addEventListener('click', () => {
    clear();
    input?.focus();
  });

  return { run };
}
