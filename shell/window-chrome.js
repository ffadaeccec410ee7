// The page-drawn title bar: moving the window, the menus, and the three window buttons.
import { HostWindow, hasHostBridge } from './host-window.js';

const GLYPH_MAXIMIZED = '❐';
const GLYPH_RESTORED = '□';

// Window requests fail outside the app or when refused; the page ignores every failure.
function ask(operation) {
  try {
    return Promise.resolve(operation()).catch(() => undefined);
  } catch {
    return Promise.resolve(undefined);
  }
}

const DRAG_BLOCKERS = '.window-controls, .menu-root, .menu-popup, button, a, select, input, textarea';

/** A left press on the bare title bar moves the window. */
export function bindTitlebarDrag(titlebar) {
  titlebar.addEventListener('mousedown', (event) => {
    if (event.button !== 0) return;
    if (event.target instanceof Element && event.target.closest(DRAG_BLOCKERS)) return;
    event.preventDefault();
    // The second press of a double click belongs to the host's maximise toggle.
    if (event.detail > 1) return;
    ask(() => HostWindow.startDragging());
  });
}

function setMenuOpen(root, open) {
  root.classList.toggle('open', open);
  const popup = root.querySelector('.menu-popup');
  if (popup) popup.hidden = !open;
  root.querySelector('.menu-trigger')?.setAttribute('aria-expanded', String(open));
}

/** Closes every open menu. */
export function closeMenus() {
  for (const root of document.querySelectorAll('.menu-root.open')) setMenuOpen(root, false);
}

// Where the focus was before Alt or F10 (or a click) brought it to the menus, to go back to.
let focusBeforeMenus = null;

// Only the menus shown: outside the app the File menu is hidden, and the arrows pass over it.
const menuRoots = () => [...document.querySelectorAll('.menu-root')].filter((root) => !root.hidden);
const itemsOf = (root) => [...root.querySelectorAll('.menu-item:not(:disabled)')];
const triggerOf = (root) => root.querySelector('.menu-trigger');

function rememberFocus() {
  const active = document.activeElement;
  if (active && !active.closest('.menubar')) focusBeforeMenus = active;
}

// Back to where the user was, if that is still on screen; otherwise nowhere in particular.
function leaveMenus() {
  closeMenus();
  const target = focusBeforeMenus;
  focusBeforeMenus = null;
  if (target?.isConnected && target !== document.body && target.checkVisibility()) target.focus();
  else if (document.activeElement?.closest('.menubar')) document.activeElement.blur();
}

function openMenu(root, focusItem) {
  closeMenus();
  setMenuOpen(root, true);
  const items = itemsOf(root);
  if (focusItem === 'first') items[0]?.focus();
  else if (focusItem === 'last') items.at(-1)?.focus();
}

function neighbour(root, step) {
  const roots = menuRoots();
  return roots[(roots.indexOf(root) + step + roots.length) % roots.length];
}

function onTriggerKey(event, root) {
  switch (event.key) {
    case 'ArrowLeft':
    case 'ArrowRight': {
      const next = neighbour(root, event.key === 'ArrowRight' ? 1 : -1);
      if (root.classList.contains('open')) openMenu(next, 'first');
      else triggerOf(next)?.focus();
      break;
    }
    case 'ArrowDown':
    case 'Enter':
    case ' ':
      openMenu(root, 'first');
      break;
    case 'ArrowUp':
      openMenu(root, 'last');
      break;
    case 'Escape':
      leaveMenus();
      break;
    default:
      return;
  }
  event.preventDefault();
  event.stopPropagation();
}

function onItemKey(event, root) {
  const items = itemsOf(root);
  const at = items.indexOf(document.activeElement);
  switch (event.key) {
    case 'ArrowDown':
    case 'ArrowUp': {
      const step = event.key === 'ArrowDown' ? 1 : -1;
      items[(at + step + items.length) % items.length]?.focus();
      break;
    }
    case 'Home':
      items[0]?.focus();
      break;
    case 'End':
      items.at(-1)?.focus();
      break;
    case 'ArrowLeft':
    case 'ArrowRight':
      openMenu(neighbour(root, event.key === 'ArrowRight' ? 1 : -1), 'first');
      break;
    case 'Enter':
    case ' ':
      // The entry does its work through its click, then the focus goes back.
      document.activeElement.click();
      leaveMenus();
      break;
    case 'Escape':
      leaveMenus();
      break;
    case 'Tab':
      closeMenus();
      return;
    default:
      return;
  }
  event.preventDefault();
  event.stopPropagation();
}

// A modal dialog (the date picker) keeps the keyboard to itself.
const modalOpen = () => [...document.querySelectorAll('[aria-modal="true"]')].some((dialog) => dialog.getClientRects().length > 0);

/** Alt alone or F10 brings the focus to the first menu, or takes it back. */
function bindMenuKeys() {
  let altAlone = false;
  const toggleMenubar = () => {
    if (document.activeElement?.closest('.menubar')) {
      leaveMenus();
      return;
    }
    const first = menuRoots()[0];
    if (!first || modalOpen()) return;
    rememberFocus();
    closeMenus();
    triggerOf(first)?.focus();
  };
  document.addEventListener('keydown', (event) => {
    altAlone = event.key === 'Alt' && !event.repeat && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey && !event.metaKey) {
      event.preventDefault();
      toggleMenubar();
    } else if (event.key === 'Escape') {
      closeMenus();
    }
  });
  document.addEventListener('keyup', (event) => {
    if (event.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    event.preventDefault();
    toggleMenubar();
  });
  // Alt held for a press (a window manager's move) or taken by a switch of windows is not Alt alone.
  document.addEventListener('mousedown', () => { altAlone = false; }, true);
  window.addEventListener('blur', () => { altAlone = false; });
}

function bindMenus() {
  for (const root of menuRoots()) {
    const trigger = triggerOf(root);
    trigger?.addEventListener('click', (event) => {
      // Kept from the document, whose click handler would close the menu just opened.
      event.stopPropagation();
      const wasOpen = root.classList.contains('open');
      rememberFocus();
      closeMenus();
      if (!wasOpen) setMenuOpen(root, true);
    });
    trigger?.addEventListener('keydown', (event) => onTriggerKey(event, root));
    root.querySelector('.menu-popup')?.addEventListener('keydown', (event) => onItemKey(event, root));
  }
  // Entries with data-view show their view through the navigation binding; the click
  // then reaches the document and closes the menu like any other click.
  document.addEventListener('click', closeMenus);
  // The focus leaving the menus (Tab, a click elsewhere) closes them.
  document.querySelector('.menubar')?.addEventListener('focusout', (event) => {
    if (!event.relatedTarget?.closest?.('.menubar')) closeMenus();
  });
  bindMenuKeys();
}

function bindMaximizeButton(button) {
  let latestQuery = 0;
  // Only the answer to the latest question is drawn, so out-of-order replies cannot
  // leave a stale glyph.
  async function refreshGlyph() {
    const query = ++latestQuery;
    const maximized = await ask(() => HostWindow.isMaximized());
    if (query !== latestQuery || typeof maximized !== 'boolean') return;
    button.textContent = maximized ? GLYPH_MAXIMIZED : GLYPH_RESTORED;
  }
  button.addEventListener('click', async () => {
    const maximized = await ask(() => HostWindow.isMaximized());
    if (maximized === true) ask(() => HostWindow.unmaximize());
    else if (maximized === false) ask(() => HostWindow.maximize());
  });
  try {
    HostWindow.onResized(refreshGlyph);
  } catch {
    // Outside the app there are no resize notices to follow.
  }
  // Resizes before this listener existed went unheard.
  refreshGlyph();
}

// In a plain browser the window is the browser's own: the window buttons and Quit could
// only fail there, so they are hidden, and a menu left with no entry goes with them.
function hideHostOnlyControls() {
  for (const control of document.querySelectorAll('.window-controls, #menuQuit')) control.hidden = true;
  for (const root of document.querySelectorAll('.menu-root')) {
    if (![...root.querySelectorAll('.menu-item')].some((item) => !item.hidden)) root.hidden = true;
  }
}

/** Binds the menus; in the app's window also dragging, Quit and the window buttons. */
export function initWindowChrome() {
  bindMenus();
  if (!hasHostBridge()) {
    hideHostOnlyControls();
    return;
  }
  const titlebar = document.querySelector('.titlebar');
  if (titlebar) bindTitlebarDrag(titlebar);
  const close = () => ask(() => HostWindow.close());
  document.getElementById('menuQuit')?.addEventListener('click', close);
  document.getElementById('winClose')?.addEventListener('click', close);
  document.getElementById('winMinimize')?.addEventListener('click', () => ask(() => HostWindow.minimize()));
  const maximizeButton = document.getElementById('winMaximize');
  if (maximizeButton) bindMaximizeButton(maximizeButton);
}
