// Engine failures as the user reads them. The engine gives a code ("invalidDate"); each
// view keeps a table from the codes it can meet to string keys, so one code may read
// differently in two tools, and a code a table lacks reads errUnknown.
import { setText } from './dom-text.js';
import { chineseText, translate } from './i18n.js';

/** The key for an engine code: errorKey({ invalidDate: 'errInvalidDate' }, 'invalidDate') → 'errInvalidDate'. */
export function errorKey(keysByCode, code) {
  return typeof code === 'string' && Object.hasOwn(keysByCode, code) ? keysByCode[code] : 'errUnknown';
}

/** The message for an engine code in the current language. */
export function errorText(keysByCode, code) {
  return translate(errorKey(keysByCode, code));
}

/** The Chinese message for an engine code, for the copied tables that read the same in both languages. */
export function chineseErrorText(keysByCode, code) {
  return chineseText(errorKey(keysByCode, code));
}

/** Binds an error line to a view's table; the line keeps the key, so a language switch can reword it. */
export function bindErrorLine(element, keysByCode) {
  let shownKey = null;
  return {
    show(code) {
      shownKey = errorKey(keysByCode, code);
      setText(element, translate(shownKey));
      element.hidden = false;
    },
    // The hidden line keeps no text: a message of the last language or the last result
    // would otherwise linger in the page (and in what is printed or read from it).
    hide() {
      shownKey = null;
      setText(element, '');
      element.hidden = true;
    },
    redraw() {
      if (shownKey) setText(element, translate(shownKey));
    },
  };
}
