// Plain-text clipboard writes with their own messages.
import { translate } from './i18n.js';
import { showToast } from './toast.js';

/**
 * Copies through a selected scratch field and the copy command, for a page that has no
 * clipboard API or whose write is refused (a page opened from a file, in some browsers).
 * The user's focus and selection are put back. Yields whether the command copied.
 */
function copyThroughSelection(text) {
  const focused = document.activeElement;
  const selection = document.getSelection();
  const ranges = [];
  for (let index = 0; index < (selection?.rangeCount ?? 0); ++index) ranges.push(selection.getRangeAt(index));
  const scratch = document.createElement('textarea');
  scratch.className = 'clipboard-scratch';
  scratch.readOnly = true;
  scratch.value = text;
  document.body.append(scratch);
  let copied = false;
  try {
    scratch.select();
    copied = document.execCommand('copy') === true;
  } catch {
    copied = false;
  } finally {
    scratch.remove();
    // A field keeps its own selection and gets it back with the focus; a selection in the
    // page's text is put back range by range.
    if (focused instanceof HTMLInputElement || focused instanceof HTMLTextAreaElement) {
      focused.focus({ preventScroll: true });
    } else {
      if (focused instanceof HTMLElement && focused !== document.body) focused.focus({ preventScroll: true });
      selection?.removeAllRanges();
      for (const range of ranges) selection?.addRange(range);
    }
  }
  return copied;
}

async function writeClipboard(text) {
  // Without the API the command runs at once, while the click that asked still counts
  // as the user's own gesture.
  if (typeof navigator.clipboard?.writeText !== 'function') return copyThroughSelection(text);
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return copyThroughSelection(text);
  }
}

/** Copies `text` to the clipboard; yields true on success. Messages unless `silent`. */
export async function copyText(text, { silent = false, emptyMsg } = {}) {
  if (text == null || text === '') {
    if (!silent) showToast(emptyMsg ?? translate('toastNoContent'), { type: 'error' });
    return false;
  }
  if (!(await writeClipboard(String(text)))) {
    if (!silent) showToast(translate('toastCopyFailed'), { type: 'error' });
    return false;
  }
  if (!silent) showToast(translate('toastCopied'), { duration: 2000 });
  return true;
}
