// The shared date picker: every field marked data-date-picker gets a calendar button,
// and one modal month grid serves them all. OK writes the chosen day as a date key and
// tells the field's tool as typing would.
import { engine } from '/assets/shell/engine.js';
import { setText, textElement, translate } from '/assets/shell/helpers.js';
import { formatYmd, parseYmd, todayParts } from '/assets/calendar/holidays/holidays.js';
import {
  buildDayMeta, focusMonthGrid, renderMonthGrid, renderMonthHeading, stepMonth,
} from './month-grid.js';
import {
  dayName, holidayText, lunarDateText, solarDateText, weekdayText,
} from './day-text.js';

// The selected day is kept as numbers too: the key of a year below 1000 does not parse back.
const state = {
  year: 0, month: 0, selected: null, selectedYmd: null, field: null, onSelect: null, returnFocus: null,
};

// The dialog's parts, once created.
let picker = null;

function actionButton(className, attributes, text) {
  const button = textElement('button', className, text);
  button.type = 'button';
  for (const [name, value] of Object.entries(attributes)) button.setAttribute(name, value);
  return button;
}

function detailRow(labelKey, value) {
  const row = document.createElement('div');
  row.className = 'tf-detail-row';
  row.append(textElement('span', '', translate(labelKey)), textElement('strong', '', value));
  return row;
}

function renderDetail() {
  const parts = state.selected;
  const solarDay = parts ? engine.solarDayInfo(parts.year, parts.month, parts.day) : null;
  if (!solarDay) {
    picker.detail.replaceChildren();
    return;
  }
  const meta = buildDayMeta(solarDay);
  const rows = [
    detailRow('calSolar', solarDateText(solarDay)),
    detailRow('calLunar', lunarDateText(solarDay)),
    detailRow('calWeekday', weekdayText(solarDay)),
  ];
  if (meta.holiday) rows.push(detailRow('calHoliday', holidayText(meta.holiday)));
  if (meta.term) rows.push(detailRow('calTerm', dayName(meta.term)));
  picker.detail.replaceChildren(...rows);
}

function select({ year, month, day }) {
  state.selected = { year, month, day };
  state.selectedYmd = formatYmd(year, month, day);
}

function renderLabels() {
  setText(picker.today, translate('calToday'));
  setText(picker.cancel, translate('calPickerCancel'));
  setText(picker.confirm, translate('calPickerConfirm'));
}

function renderMonth() {
  renderMonthHeading(picker, state.year, state.month);
  renderMonthGrid(picker.grid, {
    year: state.year,
    month: state.month,
    selectedYmd: state.selectedYmd,
    onDaySelect: (meta) => {
      select(meta);
      renderMonth();
      renderDetail();
    },
    // Enter on a day is OK for that day.
    onDayEnter: (meta) => {
      select(meta);
      confirm();
    },
    onNavigate: ({ year, month }) => {
      state.year = year;
      state.month = month;
      renderMonth();
    },
  });
}

// Moving between months leaves the labels and the selection's detail as they are.
function render() {
  renderLabels();
  renderMonth();
  renderDetail();
}

function moveMonth(delta) {
  if (stepMonth(state, delta)) renderMonth();
}

function goToToday() {
  const today = todayParts();
  state.year = today.year;
  state.month = today.month;
  select(today);
  renderMonth();
  renderDetail();
}

const isOpen = () => !picker.backdrop.hidden;

function closePicker() {
  picker.backdrop.hidden = true;
  const { returnFocus } = state;
  state.field = null;
  state.onSelect = null;
  state.returnFocus = null;
  if (returnFocus?.isConnected) returnFocus.focus();
}

function confirm() {
  const { field, onSelect, selectedYmd } = state;
  if (!field || !selectedYmd) {
    closePicker();
    return;
  }
  field.value = selectedYmd;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  field.dispatchEvent(new Event('change', { bubbles: true }));
  // Closed first, so a callback that fails cannot leave the dialog open.
  closePicker();
  onSelect?.(selectedYmd);
}

// Tab and Shift+Tab go round the dialog's buttons; a focus that slipped out comes back.
function keepFocusInside(event) {
  const focusable = [...picker.dialog.querySelectorAll('button:not(:disabled)')];
  if (focusable.length === 0) return;
  const first = focusable[0];
  const last = focusable[focusable.length - 1];
  const current = document.activeElement;
  const inside = current !== picker.dialog && picker.dialog.contains(current);
  if (!inside || current === (event.shiftKey ? first : last)) {
    event.preventDefault();
    (event.shiftKey ? last : first).focus();
  }
}

function onDocumentKey(event) {
  if (!isOpen()) return;
  if (event.key === 'Escape') {
    event.preventDefault();
    closePicker();
  } else if (event.key === 'Tab') {
    keepFocusInside(event);
  }
}

function refreshButtonNames() {
  const name = translate('calOpenPicker');
  for (const button of document.querySelectorAll('.date-picker-btn')) {
    button.setAttribute('aria-label', name);
    button.title = name;
  }
}

function createPicker() {
  const backdrop = document.createElement('div');
  backdrop.className = 'tf-picker-backdrop';
  backdrop.hidden = true;

  const dialog = document.createElement('div');
  dialog.className = 'tf-picker';
  dialog.setAttribute('role', 'dialog');
  dialog.setAttribute('aria-modal', 'true');
  dialog.setAttribute('aria-labelledby', 'tfPickerTitle');
  dialog.tabIndex = -1;

  const prev = actionButton('tf-cal-nav', { 'data-nav': 'prev', 'aria-label': 'prev' }, '‹');
  const next = actionButton('tf-cal-nav', { 'data-nav': 'next', 'aria-label': 'next' }, '›');
  const title = textElement('h2', 'tf-picker-title', '');
  title.id = 'tfPickerTitle';
  const today = actionButton('link-btn tf-picker-today', { 'data-action': 'today' }, translate('calToday'));
  const titleWrap = document.createElement('div');
  titleWrap.className = 'tf-picker-title-wrap';
  titleWrap.append(title, today);
  const header = document.createElement('div');
  header.className = 'tf-picker-header';
  header.append(prev, titleWrap, next);

  const weekdays = textElement('div', 'tf-cal-weekdays', '');
  weekdays.id = 'tfPickerWeekdays';
  const grid = textElement('div', 'tf-cal-grid', '');
  grid.id = 'tfPickerGrid';
  const detail = textElement('div', 'tf-picker-detail', '');
  detail.id = 'tfPickerDetail';

  const cancel = actionButton('btn btn-secondary', { 'data-action': 'cancel' }, translate('calPickerCancel'));
  const confirmButton = actionButton('btn', { 'data-action': 'confirm' }, translate('calPickerConfirm'));
  const actions = document.createElement('div');
  actions.className = 'tf-picker-actions';
  actions.append(cancel, confirmButton);

  dialog.append(header, weekdays, grid, detail, actions);
  backdrop.append(dialog);
  document.body.append(backdrop);

  prev.addEventListener('click', () => moveMonth(-1));
  next.addEventListener('click', () => moveMonth(1));
  today.addEventListener('click', goToToday);
  cancel.addEventListener('click', closePicker);
  confirmButton.addEventListener('click', confirm);
  // Only a press and release both on the dark area close: a drag that ends there does not.
  let pressedOnBackdrop = false;
  backdrop.addEventListener('pointerdown', (event) => { pressedOnBackdrop = event.target === backdrop; });
  backdrop.addEventListener('click', (event) => {
    if (event.target === backdrop && pressedOnBackdrop) closePicker();
    pressedOnBackdrop = false;
  });
  document.addEventListener('keydown', onDocumentKey);
  document.addEventListener('localechange', () => {
    if (isOpen()) render();
    refreshButtonNames();
  });

  return { backdrop, dialog, prev, next, title, today, weekdays, grid, detail, cancel, confirm: confirmButton };
}

function ensurePicker() {
  picker ??= createPicker();
}

/**
 * Opens the shared dialog for a field, on the month of the field's date or today's:
 * openDatePicker(document.getElementById('dateDiffStart'), { onSelect: (ymd) => {} }).
 */
export function openDatePicker(field, options = {}) {
  ensurePicker();
  state.field = field ?? null;
  state.onSelect = typeof options?.onSelect === 'function' ? options.onSelect : null;
  state.returnFocus = field ?? document.activeElement;
  const parsed = parseYmd(field?.value ?? '');
  const shown = parsed ?? todayParts();
  state.year = shown.year;
  state.month = shown.month;
  state.selected = null;
  state.selectedYmd = null;
  if (parsed) select(parsed);
  picker.backdrop.hidden = false;
  render();
  // On the selected day (or today, or the month's first day), where the arrows start.
  picker.dialog.focus();
  focusMonthGrid(picker.grid);
}

// F4 alone, or Alt with the down arrow; never while an input method is composing, and
// never Alt+F4, which closes the window.
function opensPicker(event) {
  if (event.isComposing || event.keyCode === 229) return false;
  if (event.ctrlKey || event.metaKey || event.shiftKey) return false;
  return event.altKey ? event.key === 'ArrowDown' : event.key === 'F4';
}

function pickerButton(field) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'date-picker-btn';
  const sign = textElement('span', '', '📅');
  sign.setAttribute('aria-hidden', 'true');
  button.append(sign);
  button.addEventListener('click', () => openDatePicker(field));
  return button;
}

function wrapField(field) {
  field.setAttribute('data-picker-ready', 'true');
  if (field.parentElement?.classList.contains('date-field')) return;
  // Moving a field drops its focus; someone typing while the page starts keeps it.
  const focused = document.activeElement === field;
  const { selectionStart, selectionEnd } = field;
  const container = document.createElement('div');
  container.className = 'date-field';
  field.before(container);
  container.append(field, pickerButton(field));
  if (focused) {
    field.focus();
    if (typeof selectionStart === 'number') field.setSelectionRange(selectionStart, selectionEnd);
  }
  field.addEventListener('keydown', (event) => {
    if (!opensPicker(event)) return;
    event.preventDefault();
    openDatePicker(field);
  });
}

/** Gives every not yet enhanced field under `root` marked data-date-picker its calendar button. */
export function initDatePickers(root = document) {
  ensurePicker();
  for (const field of root.querySelectorAll('[data-date-picker]:not([data-picker-ready="true"])')) {
    wrapField(field);
  }
  refreshButtonNames();
}
