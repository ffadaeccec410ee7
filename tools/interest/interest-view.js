// The interest view: simple interest over typed days or a date range, a six-row
// result and a one-line copy.
import { engine } from '/assets/shell/engine.js';
import { money } from '/assets/shell/number-cells.js';
import {
  HIGHLIGHT, byId, bindErrorLine, copyText, fillMetaRows, showRateNote, showToast, translate, translateCount,
} from '/assets/shell/helpers.js';

const ERROR_KEYS = Object.freeze({
  invalidPrincipal: 'errInvalidAmount',
  invalidRate: 'errInvalidRate',
  invalidDate: 'errInvalidDate',
  invalidDays: 'errInvalidDays',
});

const plain = (value) => engine.plainNumberText(value);
// "1 day", "90 days": the unit word agrees with the count in every language.
const dayCount = (days) => translateCount('dateDayCountOne', 'dateDayCount', days);

function resultRows(result) {
  return [
    { label: translate('intLabelPrincipal'), value: money(result.principal) },
    { label: translate('intLabelRate'), value: `${plain(result.ratePercent)}%` },
    { label: translate('intLabelDays'), value: dayCount(result.days) },
    { label: translate('intLabelBasis'), value: plain(result.basis) },
    { label: translate('intLabelInterest'), value: money(result.interest), valueClass: HIGHLIGHT },
    { label: translate('intLabelTotal'), value: money(result.total) },
  ];
}

function activeDaysMode() {
  return document.querySelector('#view-interest [data-int-days-mode].active')?.dataset.intDaysMode ?? 'manual';
}

// Range mode leaves `days` out, so the engine takes the count from the two dates.
function interestInput() {
  const input = {
    principal: byId('interestPrincipal').value,
    rate: byId('interestRate').value,
    basis: byId('interestBasis').value === '360' ? 360 : 365,
  };
  if (activeDaysMode() === 'range') {
    input.startDate = byId('interestStart').value;
    input.endDate = byId('interestEnd').value;
  } else {
    input.days = byId('interestDays').value;
  }
  return input;
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initInterest() {
  const list = byId('interestResultRows');
  const rateNote = byId('interestRateNote');
  const error = bindErrorLine(byId('interestError'), ERROR_KEYS);
  const modeButtons = document.querySelectorAll('#view-interest [data-int-days-mode]');
  let held = null;

  function calculate() {
    const result = engine.computeInterest(interestInput());
    if (!result.ok) {
      held = null;
      fillMetaRows(list, []);
      showRateNote(rateNote, null);
      error.show(result.error);
      return;
    }
    held = result;
    error.hide();
    fillMetaRows(list, resultRows(held));
    showRateNote(rateNote, held.rateNote);
  }

  function clear() {
    for (const id of ['interestPrincipal', 'interestRate', 'interestDays', 'interestStart', 'interestEnd']) {
      byId(id).value = '';
    }
    fillMetaRows(list, []);
    showRateNote(rateNote, null);
    error.hide();
    held = null;
  }

  for (const button of modeButtons) {
    button.addEventListener('click', () => {
      const mode = button.dataset.intDaysMode;
      for (const other of modeButtons) other.classList.toggle('active', other.dataset.intDaysMode === mode);
      byId('interestDaysManual').hidden = mode !== 'manual';
      byId('interestDaysRange').hidden = mode !== 'range';
    });
  }
  byId('interestCalc').addEventListener('click', calculate);
  byId('interestCopy').addEventListener('click', () => {
    if (held) copyText(translate('intCopyText', money(held.interest), dayCount(held.days), plain(held.basis)));
    else showToast(translate('toastNoResults'), { type: 'error' });
  });
  byId('interestClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    error.redraw();
    if (held) {
      fillMetaRows(list, resultRows(held));
      showRateNote(rateNote, held.rateNote);
    }
  });
}
