// The line that says a bare rate of 1 or less was read as a fraction (0.95 as 95 %),
// with how to type the other reading; the interest, loan and price–tax views share it.
import { setText } from './dom-text.js';
import { translate } from './i18n.js';

/** Shows `note` ({typed, percent} from the engine, or null) in `element`, or hides it. */
export function showRateNote(element, note) {
  element.hidden = note == null;
  setText(element, note == null ? '' : translate('rateReadAsFraction', note.typed, note.percent, note.typed, note.typed));
}
