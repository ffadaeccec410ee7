// The holiday settings view: which holiday data is in force, a way back to the built-in
// table, and a month grid on which the user marks days off and workdays of their own.
import { engine } from '/assets/shell/engine.js';
import { setText, showToast, textElement, translate } from '/assets/shell/helpers.js';
import {
  builtinHolidayYears, getOverride, getStoredOverridesState, hasOverrides, importedHolidayYears, parseYmd,
  resetOverrides, setOverride, todayParts,
} from '/assets/calendar/holidays/holidays.js';
import { initHolidayImport } from './holiday-import-view.js';
import { formatMonthTitle, getWeekdayLabels, renderMonthGrid } from './month-grid.js';

const byId = (id) => document.getElementById(id);
const modeButtons = () => document.querySelectorAll('#view-settings [data-holiday-mode]');
const userMarkClass = { rest: 'is-user-rest', work: 'is-user-work' };

// `storedTextReplaced`: whether a change has written over the overrides text read at
// start; until then a text that was read only in part is still there to lose.
const state = { year: 0, month: 0, mode: 'rest', storedTextReplaced: false };

function setMode(mode) {
  state.mode = mode;
  for (const button of modeButtons()) button.classList.toggle('active', button.dataset.holidayMode === mode);
}

function storedTextAtRisk() {
  const stored = getStoredOverridesState();
  return !state.storedTextReplaced && (stored === 'unreadable' || stored === 'partlyRead');
}

function renderStatus() {
  const source = byId('settingsHolidaySource');
  const status = byId('settingsHolidayStatus');
  if (!source || !status) return;
  const custom = hasOverrides();
  const imported = importedHolidayYears();
  const builtin = translate('settingsHolidaySourceBuiltin', builtinHolidayYears);
  setText(source, imported.length === 0 ? builtin
    : translate('settingsHolidaySourceImported', builtin, imported.join(translate('holidayListSeparator'))));
  setText(status, translate(custom ? 'settingsHolidayStatusCustom' : 'settingsHolidayStatusDefault'));
  const warning = byId('settingsHolidayStoredWarning');
  if (warning) warning.hidden = !storedTextAtRisk();
  const reset = byId('settingsHolidayReset');
  // Restoring the default also takes an imported year out.
  if (reset) reset.disabled = !custom && imported.length === 0;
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

function renderNavigation() {
  const prev = byId('settingsHolidayPrev');
  const next = byId('settingsHolidayNext');
  if (prev) prev.disabled = engine.solarMonthNext(state.year, state.month, -1) === null;
  if (next) next.disabled = engine.solarMonthNext(state.year, state.month, 1) === null;
}

function renderGrid() {
  const grid = byId('settingsHolidayGrid');
  const title = byId('settingsHolidayTitle');
  const weekdays = byId('settingsHolidayWeekdays');
  if (!grid || !title || !weekdays) return;
  setText(title, formatMonthTitle(state.year, state.month));
  weekdays.replaceChildren(...getWeekdayLabels().map((label) => textElement('span', '', label)));
  renderMonthGrid(grid, { year: state.year, month: state.month, onDaySelect: (meta) => markDay(meta.ymd) });
  markUserDays(grid);
  renderNavigation();
}

function moveMonth(delta) {
  const target = engine.solarMonthNext(state.year, state.month, delta);
  if (!target) return;
  state.year = target.year;
  state.month = target.month;
  renderGrid();
}

function showToday() {
  const today = todayParts();
  state.year = today.year;
  state.month = today.month;
  renderGrid();
}

function restoreDefault() {
  resetOverrides();
  showToast(translate('settingsHolidayResetDone'));
}

/** Binds the holiday settings view; called once, on the view's first visit. */
export function initSettings() {
  byId('settingsHolidayPrev')?.addEventListener('click', () => moveMonth(-1));
  byId('settingsHolidayNext')?.addEventListener('click', () => moveMonth(1));
  byId('settingsHolidayToday')?.addEventListener('click', showToday);
  for (const button of modeButtons()) {
    button.addEventListener('click', () => setMode(button.dataset.holidayMode));
  }
  byId('settingsHolidayReset')?.addEventListener('click', restoreDefault);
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
