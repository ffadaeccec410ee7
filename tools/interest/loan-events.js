// The loan's events as the user lists them: prepayments and rate changes, any number,
// each a group of labelled fields with its own Remove button. The editor only holds
// the texts; the engine reads them and names the event it cannot read.
import { textElement, translate } from '/assets/shell/helpers.js';

// Field ids stay unique across rows added and removed.
let nextRowId = 1;

const KIND_KEYS = Object.freeze({ prepayment: 'loanEventPrepayment', rateChange: 'loanEventRateChange' });
const OPTION_KEYS = Object.freeze({ shortenTerm: 'loanOptionShortenTerm', lowerInstalment: 'loanOptionLowerInstalment' });

/** The kind's name in the current language: "提前还款" or "利率调整". */
export const eventKindText = (kind) => translate(KIND_KEYS[kind] ?? 'loanEventPrepayment');

/** The prepayment option's name in the current language: "缩短期限" or "减少月供". */
export const prepaymentOptionText = (option) => translate(OPTION_KEYS[option] ?? 'loanOptionShortenTerm');

function labelledField(id, labelKey, control) {
  const field = document.createElement('div');
  field.className = 'field';
  const label = textElement('label', null, translate(labelKey));
  label.htmlFor = id;
  label.dataset.i18n = labelKey;
  control.id = id;
  field.append(label, control);
  return field;
}

function textInput(placeholderKey, value) {
  const input = document.createElement('input');
  input.type = 'text';
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.placeholder = translate(placeholderKey);
  input.dataset.i18nPlaceholder = placeholderKey;
  input.value = value ?? '';
  return input;
}

function optionSelect(value) {
  const select = document.createElement('select');
  for (const [option, key] of Object.entries(OPTION_KEYS)) {
    const element = textElement('option', null, translate(key));
    element.value = option;
    element.dataset.i18n = key;
    select.append(element);
  }
  select.value = Object.hasOwn(OPTION_KEYS, value) ? value : 'shortenTerm';
  return select;
}

/**
 * Binds the editor to its list element; `onEmptied` is told when the last row goes, so
 * the view can move the focus somewhere useful.
 */
export function createEventEditor(list, { onEmptied } = {}) {
  const rows = [];

  // The title and the Remove button name the event by its place, which changes as rows go.
  function renumber() {
    rows.forEach((row, index) => {
      const name = translate('loanEventTitle', index + 1, eventKindText(row.kind));
      row.title.textContent = name;
      row.remove.setAttribute('aria-label', translate('loanEventRemoveLabel', name));
      row.element.classList.remove('is-invalid');
      for (const control of row.controls) control.removeAttribute('aria-invalid');
    });
  }

  function removeRow(row) {
    const index = rows.indexOf(row);
    rows.splice(index, 1);
    row.element.remove();
    renumber();
    const next = rows[Math.min(index, rows.length - 1)];
    if (next) next.remove.focus();
    else onEmptied?.();
  }

  /** Adds a row of `kind` ("prepayment" or "rateChange") with the texts given, and returns its first field. */
  function add(kind, values = {}) {
    const id = `loanEvent${nextRowId}`;
    nextRowId += 1;
    const element = document.createElement('div');
    element.className = 'loan-event';
    element.setAttribute('role', 'group');
    element.dataset.kind = kind;
    const title = textElement('div', 'loan-event-title', '');
    title.id = `${id}Title`;
    element.setAttribute('aria-labelledby', title.id);

    const period = textInput('loanEventPeriodPh', values.period);
    const controls = [period];
    const fields = [labelledField(`${id}Period`, kind === 'rateChange' ? 'loanEventFromPeriod' : 'loanEventPeriod', period)];
    const row = { kind, element, title, period, controls };
    if (kind === 'rateChange') {
      row.rate = textInput('intRatePh', values.rate);
      controls.push(row.rate);
      fields.push(labelledField(`${id}Rate`, 'loanEventRate', row.rate));
    } else {
      row.amount = textInput('loanEventAmountPh', values.amount);
      row.option = optionSelect(values.option);
      controls.push(row.amount, row.option);
      fields.push(labelledField(`${id}Amount`, 'loanEventAmount', row.amount),
        labelledField(`${id}Option`, 'loanEventOption', row.option));
    }
    row.remove = textElement('button', 'btn btn-secondary loan-event-remove', translate('loanEventRemove'));
    row.remove.type = 'button';
    row.remove.dataset.i18n = 'loanEventRemove';
    row.remove.addEventListener('click', () => removeRow(row));
    const fieldRow = document.createElement('div');
    fieldRow.className = 'loan-event-fields';
    fieldRow.append(...fields, row.remove);
    element.append(title, fieldRow);
    list.append(element);
    rows.push(row);
    renumber();
    return period;
  }

  return {
    add,
    /** The events as the engine reads them, in the order listed. */
    events() {
      return rows.map((row) => (row.kind === 'rateChange'
        ? { kind: row.kind, period: row.period.value, rate: row.rate.value }
        : { kind: row.kind, period: row.period.value, amount: row.amount.value, option: row.option.value }));
    },
    /** The kind of the event at `number` (from 1), or null. */
    kindOf(number) {
      return rows[number - 1]?.kind ?? null;
    },
    /** Marks the event at `number` (from 1) as the one that could not be read. */
    markInvalid(number) {
      renumber();
      const row = rows[number - 1];
      if (!row) return;
      row.element.classList.add('is-invalid');
      for (const control of row.controls) control.setAttribute('aria-invalid', 'true');
    },
    clear() {
      for (const row of rows) row.element.remove();
      rows.length = 0;
    },
    /** Rewords the numbered titles; the plain labels follow the document's own pass. */
    redraw: renumber,
  };
}
