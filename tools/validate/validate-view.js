// ID card, bank card and unified social credit code checks: independent sides, each
// holding its last valid result in memory only. A number typed here is never stored,
// logged or sent.
import { engine } from '/assets/shell/engine.js';
import {
  HIGHLIGHT, copyText, errorKey, errorText, fillMetaRows, setText, textElement, translate, translateCount,
} from '/assets/shell/helpers.js';
import { todayParts } from '/assets/calendar/holidays/holidays.js';

const ID_ERRORS = { empty: 'valErrEmpty', format: 'valIdErrFormat', birthDate: 'valIdErrBirth', checksum: 'valIdErrChecksum' };
const CARD_ERRORS = {
  empty: 'valErrEmpty', format: 'valBankErrFormat', repeatedDigit: 'valBankErrRepeated', luhn: 'valBankErrLuhn',
};
const CREDIT_ERRORS = { empty: 'valErrEmpty', format: 'valCreditErrFormat', checksum: 'valCreditErrChecksum' };

// Each tab's input card and result card.
const TAB_PANELS = Object.freeze({
  id: ['validateIdPanel', 'validateIdResult'],
  bank: ['validateBankPanel', 'validateBankResult'],
  credit: ['validateCreditPanel', 'validateCreditResult'],
});

// What a passing ID number may still get wrong, worded under the check's result.
const ID_WARNINGS = { birthAfterToday: 'valIdWarnBirthAfterToday', unknownRegion: 'valIdWarnUnknownRegion' };

// The region's name and its six digits; the digits alone when the first two name no region.
function regionText(result) {
  return result.provinceKey ? translate('valRegionNamed', translate(result.provinceKey), result.region) : result.region;
}

function idRows(result) {
  const rows = [
    { label: translate('valIdLabel'), value: result.id, valueClass: HIGHLIGHT },
    { label: translate('valBirth'), value: result.birth },
  ];
  if (result.age !== null) rows.push({ label: translate('valAge'), value: translateCount('valAgeYearsOne', 'valAgeYears', result.age) });
  rows.push(
    { label: translate('valGender'), value: translate(result.gender === 'male' ? 'valGenderMale' : 'valGenderFemale') },
    { label: translate('valRegion'), value: regionText(result) },
  );
  return rows;
}

function idWarnings(result) {
  return result.warnings.map((code) => translate(errorKey(ID_WARNINGS, code), result.region.slice(0, 2)));
}

function cardRows(result) {
  return [
    { label: translate('valBankNumber'), value: result.masked, valueClass: HIGHLIGHT },
    { label: translate('valBankLength'), value: `${result.length} ${translate('valDigits')}` },
  ];
}

// The engine names the parts by string key; characters 3-4 may name no region.
function creditRows(result) {
  const region = result.regionKey
    ? translate('valCreditRegionValue', translate(result.regionKey), result.division)
    : translate('valCreditRegionUnknown', result.division);
  return [
    { label: translate('valCreditLabel'), value: result.code, valueClass: HIGHLIGHT },
    { label: translate('valCreditAuthority'), value: translate(result.authorityKey) },
    ...(result.categoryKey ? [{ label: translate('valCreditCategory'), value: translate(result.categoryKey) }] : []),
    { label: translate('valCreditRegion'), value: region },
    { label: translate('valCreditOrganization'), value: result.organizationCode },
  ];
}

function creditWarnings(result) {
  return [
    ...(result.regionKey ? [] : [translate('valCreditWarnRegion', result.division.slice(0, 2))]),
    ...(result.organizationCheckHolds ? [] : [translate('valCreditWarnOrganization')]),
  ];
}

/**
 * One side of the view: its input, list, error line and held result.
 * `check` runs the engine, `rowsOf` and `okKey` draw a success, `warningsOf` the lines
 * under a passing check that still deserve a look, `copied` picks what Copy takes.
 */
function bindSide({ prefix, check, errors, rowsOf, okKey, warningsOf = () => [], copied }) {
  const byId = (suffix) => document.getElementById(`${prefix}${suffix}`);
  const input = byId('Input');
  const list = byId('Rows');
  const errorLine = byId('Error');
  let held = null;

  function draw() {
    if (!held) return;
    errorLine.hidden = true;
    fillMetaRows(list, rowsOf(held));
    list.append(textElement('p', 'tf-success val-ok-hint', translate(okKey)));
    for (const warning of warningsOf(held)) list.append(textElement('p', 'tallyfold-warning val-warning', warning));
  }

  function run() {
    const result = check(input.value);
    if (!result.ok) {
      held = null;
      list.replaceChildren();
      setText(errorLine, errorText(errors, result.error));
      errorLine.hidden = false;
      return;
    }
    held = result;
    draw();
  }

  byId('Btn').addEventListener('click', run);
  byId('Copy').addEventListener('click', () => copyText(held ? copied(held) : ''));
  byId('Clear').addEventListener('click', () => {
    input.value = '';
    list.replaceChildren();
    errorLine.hidden = true;
    held = null;
  });
  return { redraw: draw };
}

function selectTab(tabs, chosen) {
  for (const tab of tabs) tab.classList.toggle('active', tab.dataset.valTab === chosen);
  for (const [name, panels] of Object.entries(TAB_PANELS)) {
    for (const element of panels) document.getElementById(element).hidden = name !== chosen;
  }
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initValidate() {
  const tabs = document.querySelectorAll('#view-validate [data-val-tab]');
  for (const tab of tabs) tab.addEventListener('click', () => selectTab(tabs, tab.dataset.valTab));
  selectTab(tabs, 'id');

  const sides = [
    bindSide({
      prefix: 'validateId',
      check: (text) => {
        const today = todayParts();
        return engine.validateIdCard(text, today.year, today.month, today.day);
      },
      errors: ID_ERRORS,
      rowsOf: idRows,
      okKey: 'valIdOk',
      warningsOf: idWarnings,
      copied: (result) => result.id,
    }),
    bindSide({
      prefix: 'validateBank',
      check: (text) => engine.validateBankCard(text),
      errors: CARD_ERRORS,
      rowsOf: cardRows,
      okKey: 'valBankOk',
      copied: (result) => result.number,
    }),
    bindSide({
      prefix: 'validateCredit',
      check: (text) => engine.validateCreditCode(text),
      errors: CREDIT_ERRORS,
      rowsOf: creditRows,
      okKey: 'valCreditOk',
      warningsOf: creditWarnings,
      copied: (result) => result.code,
    }),
  ];
  document.addEventListener('localechange', () => {
    for (const side of sides) side.redraw();
  });
}
