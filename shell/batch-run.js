// A pasted column's batch computed a piece at a time, so that a column of 100 000 lines
// never freezes the window: between pieces the page paints the progress bar and handles
// what the user types or clicks, Cancel included. A column of one piece is computed at
// once, within the click.
import { engine } from './engine.js';
import { byId, setText } from './dom-text.js';
import { translate } from './i18n.js';

export const batchPacing = {
  // Lines a piece: a few tens of milliseconds of engine work on a slow machine, so the
  // page answers between pieces while few pauses add up.
  lines: 10000,
  // Gives the page its turn between two pieces.
  pause: () => new Promise((resolve) => {
    setTimeout(resolve, 0);
  }),
};

/**
 * Binds a batch card's progress line (`progress`, holding the <progress> `bar`, its
 * `text` and the `cancel` button) and its `status` line, each an element id; `calc`
 * is the button that starts a batch and gets the focus back after a cancel.
 * Yields run(text, { rowCount, piece, kept }): rowCount(column) is the batch's row count,
 * piece(column, first, count) the cells of rows [first, first + count), `kept` whether
 * an earlier result stays if this one is cancelled. run resolves to the cells of every
 * row, or null when it was cancelled or a later run took its place; run.stop() ends a
 * running batch without a word.
 */
export function bindBatchRun({ progress, bar, text, cancel, status, calc }) {
  const [progressLine, progressBar, progressText, cancelButton, statusLine, calcButton] =
    [progress, bar, text, cancel, status, calc].map(byId);
  let current = null;

  function showProgress(done, total) {
    progressBar.max = total;
    progressBar.value = done;
    setText(progressText, translate('batchProgress', done, total));
    progressLine.hidden = false;
  }

  function showStatus(key) {
    setText(statusLine, key ? translate(key) : '');
    statusLine.hidden = !key;
  }

  cancelButton.addEventListener('click', () => {
    if (!current) return;
    current.cancelled = true;
    progressLine.hidden = true;
    showStatus(current.kept ? 'batchCancelledKept' : 'batchCancelledNone');
    current = null;
    calcButton.focus();
  });

  async function run(pasted, { rowCount, piece, kept }) {
    if (current) current.cancelled = true;
    const own = { cancelled: false, kept };
    current = own;
    showStatus(null);
    const column = new engine.PastedColumn(pasted);
    try {
      const total = rowCount(column);
      const pieces = [];
      for (let first = 0; first < total; first += batchPacing.lines) {
        if (first > 0) {
          showProgress(first, total);
          await batchPacing.pause();
          if (own.cancelled) return null;
        }
        pieces.push(piece(column, first, batchPacing.lines));
      }
      return pieces.join('');
    } finally {
      column.delete();
      if (current === own) {
        current = null;
        progressLine.hidden = true;
      }
    }
  }

  // Ends a running batch without a word: a calculation that fails before it starts
  // leaves nothing running that could draw over its message later.
  run.stop = () => {
    if (current) current.cancelled = true;
    current = null;
    progressLine.hidden = true;
  };
  return run;
}

/**
 * Calls `drop()` whenever the user empties the batch field `field`: a table of results
 * for lines no longer there would read as theirs.
 */
export function dropWhenEmptied(field, drop) {
  field.addEventListener('input', () => {
    if (field.value === '') drop();
  });
}
