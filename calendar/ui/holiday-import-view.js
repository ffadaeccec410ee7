// The settings card that brings in a year from the State Council's published notice:
// Preview lists every day the notice gives, Apply puts that year in force (after a
// confirmation when it replaces a year already covered). Nothing changes while any
// numbered line of the notice does not read.
import { byId, fillTableBody, setText, showToast, textElement, translate } from '/assets/shell/helpers.js';
import { applyHolidayNotice, previewHolidayNotice } from '/assets/calendar/holidays/holidays.js';
import { getWeekdayLabels } from './month-grid.js';
import { dayName } from './day-text.js';

const failureKeys = Object.freeze({
  emptyText: 'settingsImportErrEmpty',
  noYear: 'settingsImportErrNoYear',
  yearUnreadable: 'settingsImportErrYearUnreadable',
  yearOutOfRange: 'settingsImportErrYearOutOfRange',
  noHolidays: 'settingsImportErrNoHolidays',
});
const reasonKeys = Object.freeze({
  unreadable: 'settingsImportReasonUnreadable',
  invalidDate: 'settingsImportReasonInvalidDate',
  invalidRange: 'settingsImportReasonInvalidRange',
  unknownHoliday: 'settingsImportReasonUnknownHoliday',
  dayCount: 'settingsImportReasonDayCount',
  duplicateDay: 'settingsImportReasonDuplicateDay',
  farFromFestival: 'settingsImportReasonFarFromFestival',
});
const warningKeys = Object.freeze({
  restOnWeekend: 'settingsImportWarnRestOnWeekend',
  workOnWeekday: 'settingsImportWarnWorkOnWeekday',
  hasRecord: 'settingsImportWarnHasRecord',
});

const keyOf = (keys, code) => (Object.hasOwn(keys, code) ? keys[code] : 'errUnknown');

// The last preview drawn, redrawn in the new language after a switch.
let shown = null;

function noticeInput() {
  return { text: byId('settingsImportText')?.value ?? '', year: byId('settingsImportYear')?.value ?? '' };
}

function showConfirm(year) {
  const confirm = byId('settingsImportConfirm');
  if (!confirm) return;
  setText(byId('settingsImportConfirmText'), year === undefined ? '' : translate('settingsImportConfirm', year));
  confirm.hidden = year === undefined;
}

function failureLines(result) {
  if (result.error !== 'lines') return [textElement('p', '', translate(keyOf(failureKeys, result.error)))];
  return [
    textElement('p', '', translate('settingsImportErrLines')),
    ...result.lines.map((line) => textElement('p', '',
      translate('settingsImportErrLine', line.line, translate(keyOf(reasonKeys, line.reason)), line.text))),
  ];
}

// The lines whose written weekdays are not those of the notice's year: a warning, since
// the notice still reads, but most likely one pasted under another year.
function warningLines(result, weekdays) {
  if (!result.ok || result.lineWarnings.length === 0) return [];
  return [
    textElement('p', '', translate('settingsImportWarnLines', result.year)),
    ...result.lineWarnings.map((warning) => textElement('p', '', translate('settingsImportWarnWeekday',
      warning.line, warning.ymd, weekdays[warning.writtenWeekday], weekdays[warning.weekday], warning.text))),
  ];
}

function dayRow(day, weekdays) {
  return [
    day.ymd,
    weekdays[day.weekday],
    { text: translate(day.isWork ? 'calLegendWork' : 'calLegendRest'), className: day.isWork ? 'import-work' : 'import-rest' },
    dayName(day.name),
    { text: day.warnings.map((code) => translate(keyOf(warningKeys, code))).join(translate('holidayListSeparator')),
      className: 'import-note' },
  ];
}

function drawPreview(result) {
  shown = result;
  const errors = byId('settingsImportErrors');
  const warnings = byId('settingsImportWarnings');
  const summary = byId('settingsImportSummary');
  const table = byId('settingsImportTable');
  const weekdays = getWeekdayLabels();
  if (errors) {
    errors.replaceChildren(...(result.ok ? [] : failureLines(result)));
    errors.hidden = result.ok;
  }
  if (warnings) {
    const lines = warningLines(result, weekdays);
    warnings.replaceChildren(...lines);
    warnings.hidden = lines.length === 0;
  }
  if (summary) {
    setText(summary, result.ok ? translate('settingsImportSummary', result.year, result.days.length) : '');
    summary.hidden = !result.ok;
  }
  fillTableBody(byId('settingsImportRows'), result.ok ? result.days.map((day) => dayRow(day, weekdays)) : []);
  if (table) table.hidden = !result.ok;
}

function preview() {
  showConfirm();
  const { text, year } = noticeInput();
  const result = previewHolidayNotice(text, year);
  drawPreview(result);
  return result;
}

function apply() {
  showConfirm();
  const { text, year } = noticeInput();
  const result = applyHolidayNotice(text, year);
  if (result.ok) {
    showToast(translate('settingsImportDone', result.year));
  } else if (result.error === 'saveFailed') {
    showToast(translate('settingsHolidayErrSave'), { type: 'error' });
  } else {
    drawPreview(result);
  }
}

// Apply previews first, so what is applied is what is shown; a covered year asks first.
function requestApply() {
  const result = preview();
  if (!result.ok) return;
  if (result.replacesYear) {
    showConfirm(result.year);
    return;
  }
  apply();
}

/** Binds the import card; the settings view calls it once from initSettings. */
export function initHolidayImport() {
  byId('settingsImportPreview')?.addEventListener('click', preview);
  byId('settingsImportApply')?.addEventListener('click', requestApply);
  byId('settingsImportConfirmApply')?.addEventListener('click', apply);
  byId('settingsImportCancel')?.addEventListener('click', () => showConfirm());
  // A confirmation is for the text it was asked about.
  for (const id of ['settingsImportText', 'settingsImportYear']) {
    byId(id)?.addEventListener('input', () => showConfirm());
  }
  document.addEventListener('localechange', () => {
    if (shown) drawPreview(shown);
    const confirm = byId('settingsImportConfirm');
    if (confirm && !confirm.hidden && shown?.ok) showConfirm(shown.year);
  });
}
