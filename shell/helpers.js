// What tool modules use from the shell.
export { translate, translateCount, getLocale } from './i18n.js';
export { showToast } from './toast.js';
export { copyText } from './clipboard.js';
export { bindSingleInputTool } from './single-input.js';
export { showView } from './views.js';
export { byId, setText, textElement } from './dom-text.js';
export { HIGHLIGHT, fillTableBody, fillMetaRows } from './tables.js';
export { bindErrorLine, chineseErrorText, errorKey, errorText } from './error-text.js';
export { showRateNote } from './rate-note.js';
