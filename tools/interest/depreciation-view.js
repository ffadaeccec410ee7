// The straight-line depreciation view: the yearly and monthly amounts, the month-by-month
// schedule and the two amounts copied as one line.
import { engine } from '/assets/shell/engine.js';
import {
  bindErrorLine, copyText, fillMetaRows, fillTableBody, showToast, translate,
} from '/assets/shell/helpers.js';
import { tsvCells } from '/assets/tools/interest/tsv-cells.js';

const ERROR_KEYS = Object.freeze({
  invalidCost: 'errInvalidAmount',
  invalidSalvage: 'deprErrSalvage',
  salvageTooHigh: 'deprErrSalvageHigh',
  invalidYears: 'deprErrYears',
});

const byId = (id) => document.getElementById(id);
const money = (value) => engine.formatFixed(value, 2);
const highlight = 'tallyfold-highlight';

function resultRows(result) {
  return [
    { label: translate('deprCost'), value: money(result.cost) },
    {
      label: translate('deprSalvage'),
      // A salvage typed as a share of the cost says so beside the amount it came to.
      value: result.salvagePercent === null
        ? money(result.salvage)
        : translate('deprSalvageOfCost', money(result.salvage), engine.plainNumberText(result.salvagePercent)),
    },
    { label: translate('deprYears'), value: engine.plainNumberText(result.years) },
    { label: translate('deprDepreciable'), value: money(result.depreciable) },
    { label: translate('deprAnnual'), value: money(result.annual), valueClass: highlight },
    { label: translate('deprMonthly'), value: money(result.monthly), valueClass: highlight },
  ];
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initDepreciation() {
  const list = byId('deprResultRows');
  const scheduleCard = byId('deprScheduleCard');
  const scheduleBody = byId('deprScheduleTable').tBodies[0];
  const error = bindErrorLine(byId('deprError'), ERROR_KEYS);
  // The result with the schedule's cell texts, written once by the engine.
  let held = null;

  function draw() {
    error.hide();
    fillMetaRows(list, resultRows(held.result));
    fillTableBody(scheduleBody, held.cells);
    scheduleCard.hidden = false;
  }

  // The hidden table is emptied too, so a long schedule is not kept in the page.
  function drop() {
    held = null;
    fillMetaRows(list, []);
    fillTableBody(scheduleBody, []);
    scheduleCard.hidden = true;
  }

  function calculate() {
    const result = engine.computeDepreciation({
      cost: byId('deprCost').value,
      salvage: byId('deprSalvage').value,
      years: byId('deprYears').value,
    });
    if (!result.ok) {
      drop();
      error.show(result.error);
      return;
    }
    held = { result, cells: tsvCells(engine.depreciationScheduleText(result.schedule)) };
    draw();
  }

  function clear() {
    for (const id of ['deprCost', 'deprSalvage', 'deprYears']) byId(id).value = '';
    drop();
    error.hide();
  }

  byId('deprCalc').addEventListener('click', calculate);
  byId('deprCopy').addEventListener('click', () => {
    if (held) copyText(translate('deprCopyText', money(held.result.monthly), money(held.result.annual)));
    else showToast(translate('toastNoResults'), { type: 'error' });
  });
  byId('deprClear').addEventListener('click', clear);
  document.addEventListener('localechange', () => {
    error.redraw();
    if (held) draw();
  });
}
