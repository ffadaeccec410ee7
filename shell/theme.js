// The dark and light themes: the root's data-theme attribute, the stored choice and the sidebar button.
import { translate } from './i18n.js';
import { HostWindow } from './host-window.js';

const STORAGE_KEY = 'tallyfold-theme';

// The icon shows the theme a click switches to.
const BUTTON_LOOK = {
  dark: { icon: '☀', key: 'themeLight' },
  light: { icon: '🌙', key: 'themeDark' },
};

/** The current theme, read from the document: "light" or "dark". */
export function getTheme() {
  return document.documentElement.getAttribute('data-theme') === 'light' ? 'light' : 'dark';
}

/** Sets the button's icon, tooltip and accessible name for a theme. */
export function updateThemeToggle(theme) {
  const button = document.getElementById('themeToggle');
  if (!button) return;
  const look = BUTTON_LOOK[theme === 'light' ? 'light' : 'dark'];
  const icon = button.querySelector('.theme-toggle-icon');
  if (icon) icon.textContent = look.icon;
  const label = translate(look.key);
  button.title = label;
  button.setAttribute('aria-label', label);
}

function storeTheme(theme) {
  try {
    localStorage.setItem(STORAGE_KEY, theme);
  } catch {
    // Storage unavailable: the theme still applies to this run.
  }
}

// The host shows its window in this colour at the next start, before any page exists.
function rememberBackground() {
  const color = getComputedStyle(document.documentElement).getPropertyValue('--bg').trim();
  HostWindow.rememberBackground(color).catch(() => {});
}

/** Applies a theme ("light", anything else dark), stores it and refreshes the button. */
export function setTheme(theme) {
  if (theme === 'light') document.documentElement.setAttribute('data-theme', 'light');
  else document.documentElement.removeAttribute('data-theme');
  const applied = getTheme();
  storeTheme(applied);
  updateThemeToggle(applied);
  rememberBackground();
}

/** Switches to the other theme. */
export function toggleTheme() {
  setTheme(getTheme() === 'light' ? 'dark' : 'light');
}

/** Start-up: labels the button for the theme the head step applied and keeps it labelled. */
export function initTheme() {
  updateThemeToggle(getTheme());
  document.getElementById('themeToggle')?.addEventListener('click', toggleTheme);
  document.addEventListener('localechange', () => updateThemeToggle(getTheme()));
  // Once the first frame is out: the host may not know the stored theme yet (first
  // start, or storage restored from elsewhere).
  requestAnimationFrame(() => setTimeout(rememberBackground, 0));
}
