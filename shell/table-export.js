// Saving a view's table as an Excel workbook or a CSV file. The table is built from the
// same cell texts the view's Copy gives, so the file holds exactly what the clipboard
// would; the host shows the save dialog and writes the file.
import { formatYmd, todayParts } from '/assets/calendar/holidays/holidays.js';
import { hasHostBridge, HostWindow } from './host-window.js';
import { textElement } from './dom-text.js';
import { translate } from './i18n.js';
import { showToast } from './toast.js';

// A cell the engine wrote as a plain decimal ("1234.50", "-3", "12"): the spreadsheet gets
// a number it can sum, shown with the same decimals. Anything else ("4.35%", "—", a
// message, a pasted line) stays text exactly as shown.
const PLAIN_DECIMAL = /^-?\d+(?:\.(\d+))?$/;
const MAX_DECIMALS = 10;

/**
 * The typed cell of one copied text: null for an empty cell, { n, d } for a plain decimal
 * in a number column, the text otherwise.
 * typedCell('1234.50', true) → { n: 1234.5, d: 2 }; typedCell('1234.50', false) → '1234.50'.
 */
export function typedCell(text, isNumberColumn) {
  if (text === '' || text == null) return null;
  const match = isNumberColumn ? PLAIN_DECIMAL.exec(text) : null;
  const decimals = match ? (match[1] ?? '').length : 0;
  // Reading the engine's own text back: the double nearest to it, the one it printed.
  if (match && decimals <= MAX_DECIMALS) return { n: Number(text), d: decimals };
  return String(text);
}

/**
 * A sheet from rows of cell texts (as tsvCells gives them): `numberColumns` lists the
 * indexes whose plain decimals become numbers.
 */
export function typedSheet(name, header, rows, numberColumns = []) {
  const numeric = new Set(numberColumns);
  return {
    name,
    header: header.map(String),
    rows: rows.map((cells) => cells.map((text, column) => typedCell(text, numeric.has(column)))),
  };
}

/** A summary sheet of label/value rows (as fillMetaRows takes them), values typed. */
export function summarySheet(name, rows) {
  return typedSheet(name, [], rows.map(({ label, value }) => [label, value]), [1]);
}

/** The header texts of a table as drawn (its shown columns), in the page's language. */
export function headerTexts(table) {
  return [...(table?.tHead?.rows[0]?.cells ?? [])].filter((cell) => !cell.hidden).map((cell) => cell.textContent.trim());
}

/** "贷款还款计划-2026-12-15": the file's name for today, as the page's clock has it. */
export function exportFileName(baseName) {
  const { year, month, day } = todayParts();
  return `${baseName}-${formatYmd(year, month, day)}`;
}

function failureText(error) {
  const code = String(error?.message ?? error);
  if (code === 'table too large') return translate('exportTooLarge');
  if (code.startsWith('write failed: ')) return translate('exportWriteFailed', code.slice('write failed: '.length));
  return translate('exportRefused', code);
}

/**
 * Hands the table to the host in `format` ("xlsx" or "csv") and says how it went; a
 * cancelled dialog says nothing. Yields the host's outcome, or "failed".
 */
export async function saveTable(format, { name, sheets }) {
  try {
    const outcome = await HostWindow.saveTable(format, exportFileName(name), translate('exportDialogTitle'), sheets);
    if (outcome === 'saved') showToast(translate('exportSaved'), { duration: 2500 });
    return outcome;
  } catch (error) {
    showToast(failureText(error), { type: 'error', duration: 6000 });
    return 'failed';
  }
}

let openMenu = null;
let listening = false;

function closeMenu() {
  if (!openMenu) return;
  openMenu.popup.hidden = true;
  openMenu.trigger.setAttribute('aria-expanded', 'false');
  openMenu = null;
}

function onOutsidePress(event) {
  if (openMenu && !openMenu.root.contains(event.target)) closeMenu();
}

function onMenuKey(event) {
  if (openMenu && event.key === 'Escape') {
    const { trigger } = openMenu;
    closeMenu();
    trigger.focus();
  }
}

// A translated button, kept translated by the page's language switch.
function keyedButton(className, key) {
  const button = textElement('button', className, translate(key));
  button.type = 'button';
  button.dataset.i18n = key;
  return button;
}

const FORMATS = [['xlsx', 'exportExcel'], ['csv', 'exportCsv']];

function buildMenu(root) {
  const trigger = keyedButton('btn btn-secondary', 'exportButton');
  trigger.dataset.exportTrigger = '';
  trigger.setAttribute('aria-haspopup', 'menu');
  trigger.setAttribute('aria-expanded', 'false');
  const popup = document.createElement('div');
  popup.className = 'menu-popup';
  popup.setAttribute('role', 'menu');
  popup.hidden = true;
  for (const [format, key] of FORMATS) {
    const item = keyedButton('menu-item', key);
    item.setAttribute('role', 'menuitem');
    item.dataset.exportFormat = format;
    popup.append(item);
  }
  root.replaceChildren(trigger, popup);
  return { trigger, popup };
}

/**
 * Binds an export control: fills the empty `root` (a .export-menu) with the Export button
 * and its popup of the formats. `table()` gives { name, sheets } for the result on
 * show, or null when there is none. Without the app's host (a plain browser) the control
 * is hidden: the browser offers no save dialog for the host to answer, and Copy pastes the
 * same table into a spreadsheet.
 */
export function bindExportMenu(root, table) {
  if (!root) return;
  if (!hasHostBridge()) {
    root.hidden = true;
    return;
  }
  if (!listening) {
    listening = true;
    document.addEventListener('pointerdown', onOutsidePress, true);
    document.addEventListener('keydown', onMenuKey, true);
  }
  const { trigger, popup } = buildMenu(root);
  trigger.addEventListener('click', () => {
    if (openMenu?.root === root) {
      closeMenu();
      return;
    }
    closeMenu();
    if (!table()) {
      showToast(translate('toastNoResults'), { type: 'error' });
      return;
    }
    popup.hidden = false;
    trigger.setAttribute('aria-expanded', 'true');
    openMenu = { root, trigger, popup };
    popup.querySelector('[data-export-format]')?.focus();
  });
  for (const item of popup.querySelectorAll('[data-export-format]')) {
    item.addEventListener('click', () => {
      closeMenu();
      const current = table();
      if (!current) {
        showToast(translate('toastNoResults'), { type: 'error' });
        return;
      }
      saveTable(item.dataset.exportFormat, current);
    });
  }
}
