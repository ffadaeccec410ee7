// The error line of the interest, loan, depreciation and allocation views: an engine
// code shown as its message, kept by key so a language switch can reword it.
import { setText, translate } from '/assets/shell/helpers.js';

/** Binds an error line to a map from engine codes to string keys; unknown codes read `errUnknown`. */
export function bindErrorLine(element, keysByCode) {
  let shownKey = null;
  return {
    show(code) {
      shownKey = keysByCode[code] ?? 'errUnknown';
      setText(element, translate(shownKey));
      element.hidden = false;
    },
    // The last text stays in the hidden line.
    hide() {
      shownKey = null;
      element.hidden = true;
    },
    redraw() {
      if (shownKey) setText(element, translate(shownKey));
    },
  };
}
