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

function bindMenus() {
  for (const root of document.querySelectorAll('.menu-root')) {
    root.querySelector('.menu-trigger')?.addEventListener('click', (event) => {
      // Kept from the document, whose click handler would close the menu just opened.
      event.stopPropagation();
      const wasOpen = root.classList.contains('open');
      closeMenus();
      if (!wasOpen) setMenuOpen(root, true);
    });
  }
  // Entries with data-view show their view through the navigation binding; the click
  // then reaches the document and closes the menu like any other click.
  document.addEventListener('click', closeMenus);
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeMenus();
  });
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
