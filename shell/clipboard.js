// Plain-text clipboard writes with their own messages.
import { translate } from './i18n.js';
import { showToast } from './toast.js';

/** Copies `text` to the clipboard; yields true on success. Messages unless `silent`. */
export async function copyText(text, { silent = false, emptyMsg } = {}) {
  if (text == null || text === '') {
    if (!silent) showToast(emptyMsg ?? translate('toastNoContent'), { type: 'error' });
    return false;
  }
  try {
    await navigator.clipboard.writeText(String(text));
  } catch {
    if (!silent) showToast(translate('toastCopyFailed'), { type: 'error' });
    return false;
  }
  if (!silent) showToast(translate('toastCopied'), { duration: 2000 });
  return true;
}
