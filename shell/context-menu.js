// The page's own context menu, and no reload from the keyboard. A web view's menu offers
// Back, Forward and Reload, and a reload throws away every field and result; a desktop
// program offers the editing items in a text field, Copy over selected text, and nothing
// elsewhere.
import { textElement } from './dom-text.js';
import { translate } from './i18n.js';

const TEXT_INPUT_TYPES = new Set(['text', 'search', 'url', 'tel', 'email']);

/** F5 in any combination, Ctrl+R and Ctrl+Shift+R: the keys that reload a web page. */
export function isReloadKey(event) {
  if (event.key === 'F5' || event.key === 'BrowserRefresh') return true;
  const r = event.code === 'KeyR' || event.key === 'r' || event.key === 'R';
  return r && (event.ctrlKey || event.metaKey) && !event.altKey;
}

function textField(target) {
  const field = target instanceof Element ? target.closest('input, textarea') : null;
  if (field instanceof HTMLTextAreaElement) return field;
  return field instanceof HTMLInputElement && TEXT_INPUT_TYPES.has(field.type) ? field : null;
}

// Pasting from script is the host's to allow; where it is not allowed (a plain browser),
// the clipboard API reads the text and the field takes it as typed input, undo included.
async function pasteInto(field) {
  if (document.execCommand('paste')) return;
  let text;
  try {
    text = await navigator.clipboard.readText();
  } catch {
    return;
  }
  field.focus();
  document.execCommand('insertText', false, text);
}

function fieldItems(field) {
  const editable = !field.readOnly && !field.disabled;
  const selected = field.selectionStart !== field.selectionEnd;
  return [
    { key: 'editCut', enabled: editable && selected, run: () => document.execCommand('cut') },
    { key: 'editCopy', enabled: selected, run: () => document.execCommand('copy') },
    { key: 'editPaste', enabled: editable, run: () => pasteInto(field) },
    { key: 'editSelectAll', enabled: field.value !== '', run: () => field.select() },
  ];
}

function itemsFor(target) {
  const field = textField(target);
  if (field) return fieldItems(field);
  const selection = document.getSelection();
  if (selection && !selection.isCollapsed && selection.toString() !== '') {
    return [{ key: 'editCopy', enabled: true, run: () => document.execCommand('copy') }];
  }
  return [];
}

let open = null;

/** Closes the context menu, if one is open. */
export function closeContextMenu() {
  if (!open) return;
  const { menu, unbind } = open;
  open = null;
  unbind();
  menu.remove();
}

function enabledButtons(menu) {
  return [...menu.querySelectorAll('.menu-item:not(:disabled)')];
}

function highlight(menu, button) {
  for (const item of menu.querySelectorAll('.menu-item')) item.classList.toggle('is-highlighted', item === button);
}

function moveHighlight(menu, step) {
  const buttons = enabledButtons(menu);
  if (buttons.length === 0) return;
  const at = buttons.findIndex((button) => button.classList.contains('is-highlighted'));
  const next = at < 0 ? (step > 0 ? 0 : buttons.length - 1) : (at + step + buttons.length) % buttons.length;
  highlight(menu, buttons[next]);
}

// The focus stays where it was (a field keeps its caret and selection), so the keys that
// work the menu are taken from the document while it is open.
function onMenuKey(event) {
  const { menu } = open;
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    moveHighlight(menu, event.key === 'ArrowDown' ? 1 : -1);
  } else if (event.key === 'Enter' || event.key === ' ') {
    menu.querySelector('.menu-item.is-highlighted')?.click();
  } else if (event.key === 'Escape' || event.key === 'Tab') {
    closeContextMenu();
  } else {
    return;
  }
  event.preventDefault();
  event.stopPropagation();
}

function place(menu, event) {
  let { clientX: x, clientY: y } = event;
  // A menu asked for from the keyboard has no pointer position: it opens at its element.
  if (x === 0 && y === 0 && event.target instanceof Element) {
    const box = event.target.getBoundingClientRect();
    x = box.left;
    y = box.bottom;
  }
  const { width, height } = menu.getBoundingClientRect();
  menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
  menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
}

function showMenu(items, event, fromKeyboard) {
  const menu = document.createElement('div');
  menu.className = 'tf-context-menu';
  menu.setAttribute('role', 'menu');
  for (const item of items) {
    const button = textElement('button', 'menu-item', translate(item.key));
    button.type = 'button';
    button.tabIndex = -1;
    button.setAttribute('role', 'menuitem');
    button.dataset.i18n = item.key;
    button.disabled = !item.enabled;
    button.addEventListener('click', () => {
      closeContextMenu();
      item.run();
    });
    button.addEventListener('mousemove', () => highlight(menu, button.disabled ? null : button));
    menu.append(button);
  }
  // A press on the menu must not take the focus (and so the selection) from the field.
  menu.addEventListener('mousedown', (press) => press.preventDefault());
  menu.addEventListener('contextmenu', (press) => press.preventDefault());
  document.body.append(menu);
  place(menu, event);

  const closeOnPressOutside = (press) => {
    if (!menu.contains(press.target)) closeContextMenu();
  };
  const close = () => closeContextMenu();
  document.addEventListener('keydown', onMenuKey, true);
  document.addEventListener('mousedown', closeOnPressOutside, true);
  document.addEventListener('wheel', close, true);
  window.addEventListener('resize', close);
  window.addEventListener('blur', close);
  open = {
    menu,
    unbind() {
      document.removeEventListener('keydown', onMenuKey, true);
      document.removeEventListener('mousedown', closeOnPressOutside, true);
      document.removeEventListener('wheel', close, true);
      window.removeEventListener('resize', close);
      window.removeEventListener('blur', close);
    },
  };
  if (fromKeyboard) moveHighlight(menu, 1);
}

function onContextMenu(event) {
  event.preventDefault();
  closeContextMenu();
  const items = itemsFor(event.target);
  if (items.length > 0) showMenu(items, event, event.button !== 2);
}

/** Puts the page's menu in place of the web view's, and takes the reload keys. */
export function initContextMenu() {
  // WebKit drops a selection of plain text at a right press, before the menu is asked
  // for; a field keeps its own selection, and its caret moves as in any other program.
  document.addEventListener('mousedown', (event) => {
    if (event.button === 2 && !textField(event.target)) event.preventDefault();
  }, true);
  document.addEventListener('contextmenu', onContextMenu);
  document.addEventListener('keydown', (event) => {
    if (isReloadKey(event)) event.preventDefault();
  }, true);
}
