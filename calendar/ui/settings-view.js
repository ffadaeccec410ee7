// The holiday settings view: which holiday data is in force, clearing the user's marks
// and removing an imported arrangement (each after a confirmation that names what goes),
// and a month grid on which the user marks days off and workdays of their own.
import { byId, setText, showToast, textElement, translate, translateCount } from '/assets/shell/helpers.js';
import {
  builtinHolidayYears, clearOverrides, getOverride, getStoredOverridesState, importedHolidayYears, overrideCount,
  parseYmd, removeImportedHolidays, setOverride, todayParts,
} from '/assets/calendar/holidays/holidays.js';
import { initHolidayImport } from './holiday-import-view.js';
import { renderMonthGrid, renderMonthHeading, stepMonth } from './month-grid.js';

const modeButtons = () => document.querySelectorAll('#view-settings [data-holiday-mode]');
const userMarkClass = { rest: 'is-user-rest', work: 'is-user-work' };

// `storedTextReplaced`: whether a change has written over the overrides text read at
// start; until then a text that was read only in part is still there to lose.
// `pending`: the removal the confirmation asks about, "marks" or "import", or null.
const state = { year: 0, month: 0, mode: 'rest', storedTextReplaced: false, pending: null };

const importedYearsText = () => importedHolidayYears().join(translate('holidayListSeparator'));

function setMode(mode) {
  state.mode = mode;
  for (const button of modeButtons()) button.classList.toggle('active', button.dataset.holidayMode === mode);
}

function storedTextAtRisk() {
  const stored = getStoredOverridesState();
  return !state.storedTextReplaced && (stored === 'unreadable' || stored === 'partlyRead');
}

function statusText(marks, importedYears) {
  const parts = [];
  if (importedYears) parts.push(translate('settingsHolidayStatusImported', importedYears));
  if (marks > 0) parts.push(translateCount('settingsHolidayStatusCustomOne', 'settingsHolidayStatusCustom', marks));
  return parts.length > 0 ? parts.join(translate('holidayListSeparator')) : translate('settingsHolidayStatusDefault');
}

function renderStatus() {
  const source = byId('settingsHolidaySource');
  const status = byId('settingsHolidayStatus');
  if (!source || !status) return;
  const marks = overrideCount();
  const imported = importedYearsText();
  const builtin = translate('settingsHolidaySourceBuiltin', builtinHolidayYears);
  setText(source, imported ? translate('settingsHolidaySourceImported', builtin, imported) : builtin);
  setText(status, statusText(marks, imported));
  const warning = byId('settingsHolidayStoredWarning');
  if (warning) warning.hidden = !storedTextAtRisk();
  const clearMarks = byId('settingsHolidayClearMarks');
  if (clearMarks) clearMarks.disabled = marks === 0;
  const removeImport = byId('settingsHolidayRemoveImport');
  if (removeImport) {
    setText(removeImport, imported ? translate('settingsHolidayRemoveImport', imported) : '');
    removeImport.hidden = !imported;
  }
  renderConfirm();
}

// The confirmation names what goes, as things stand when it is drawn; a change meanwhile
// redraws it, and one that leaves nothing to remove closes it.
function renderConfirm() {
  const box = byId('settingsHolidayConfirm');
  if (!box) return;
  const marks = overrideCount();
  const imported = importedYearsText();
  if ((state.pending === 'marks' && marks === 0) || (state.pending === 'import' && !imported)) state.pending = null;
  box.hidden = state.pending === null;
  if (state.pending === null) return;
  const marksPending = state.pending === 'marks';
  setText(byId('settingsHolidayConfirmText'), marksPending
    ? translateCount('settingsHolidayConfirmMarksOne', 'settingsHolidayConfirmMarks', marks)
    : translate('settingsHolidayConfirmImport', imported, builtinHolidayYears));
  setText(byId('settingsHolidayConfirmYes'),
    translate(marksPending ? 'settingsHolidayConfirmClear' : 'settingsHolidayConfirmRemove'));
}

// The confirmation opens with Cancel focused, so a second Enter does not remove anything.
function askToRemove(what) {
  state.pending = what;
  renderConfirm();
  byId('settingsHolidayConfirmNo')?.focus();
}

function cancelRemoval() {
  const asked = state.pending;
  state.pending = null;
  renderConfirm();
  byId(asked === 'import' ? 'settingsHolidayRemoveImport' : 'settingsHolidayClearMarks')?.focus();
}

function confirmRemoval() {
  const what = state.pending;
  state.pending = null;
  if (what === 'marks') {
    const marks = overrideCount();
    clearOverrides();
    showToast(translateCount('settingsHolidayMarksClearedOne', 'settingsHolidayMarksCleared', marks));
  } else if (what === 'import') {
    const imported = importedYearsText();
    removeImportedHolidays();
    showToast(translate('settingsHolidayImportRemoved', imported));
  }
  renderConfirm();
}

// A second click in the same mode takes the mark off; the other mode replaces it.
function markDay(ymd) {
  const clears = state.mode === 'clear' || getOverride(ymd) === state.mode;
  // A saved change sends "holidaychange", which redraws the view.
  if (!setOverride(ymd, clears ? null : state.mode).ok) {
    showToast(translate('settingsHolidayErrSave'), { type: 'error' });
  }
}

// Date keys name the years 1000–9999 only; days before them cannot carry a mark.
function markUserDays(grid) {
  for (const cell of grid.querySelectorAll('[data-ymd]')) {
    const ymd = cell.getAttribute('data-ymd');
    if (!parseYmd(ymd)) {
      cell.disabled = true;
      continue;
    }
    const override = getOverride(ymd);
    if (override) cell.classList.add(userMarkClass[override]);
  }
}

function renderGrid() {
  const grid = byId('settingsHolidayGrid');
  const title = byId('settingsHolidayTitle');
  const weekdays = byId('settingsHolidayWeekdays');
  if (!grid || !title || !weekdays) return;
  const pager = { prev: byId('settingsHolidayPrev'), next: byId('settingsHolidayNext') };
  renderMonthHeading({ title, weekdays, ...pager }, state.year, state.month);
  renderMonthGrid(grid, {
    year: state.year,
    month: state.month,
    onDaySelect: (meta) => markDay(meta.ymd),
    onNavigate: ({ year, month }) => {
      state.year = year;
      state.month = month;
      renderGrid();
    },
  });
  markUserDays(grid);
}

function moveMonth(delta) {
  if (stepMonth(state, delta)) renderGrid();
}

function showToday() {
  const today = todayParts();
  state.year = today.year;
  state.month = today.month;
  renderGrid();
}

/** Binds the holiday settings view; called once, on the view's first visit. */
export function initSettings() {
  byId('settingsHolidayPrev')?.addEventListener('click', () => moveMonth(-1));
  byId('settingsHolidayNext')?.addEventListener('click', () => moveMonth(1));
  byId('settingsHolidayToday')?.addEventListener('click', showToday);
  for (const button of modeButtons()) {
    button.addEventListener('click', () => setMode(button.dataset.holidayMode));
  }
  byId('settingsHolidayClearMarks')?.addEventListener('click', () => askToRemove('marks'));
  byId('settingsHolidayRemoveImport')?.addEventListener('click', () => askToRemove('import'));
  byId('settingsHolidayConfirmYes')?.addEventListener('click', confirmRemoval);
  byId('settingsHolidayConfirmNo')?.addEventListener('click', cancelRemoval);
  byId('settingsHolidayConfirm')?.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') cancelRemoval();
  });
  document.addEventListener('localechange', () => {
    renderStatus();
    renderGrid();
  });
  document.addEventListener('holidaychange', () => {
    state.storedTextReplaced = true;
    renderGrid();
    renderStatus();
  });
  setMode('rest');
  renderStatus();
  showToday();
  initHolidayImport();
}
