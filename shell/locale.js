// The stored language choice and the language select in the sidebar.
import { announceLocale, applyTranslations, getLocale, setCurrentLocale } from './i18n.js';

const STORAGE_KEY = 'tallyfold-locale';

// Storage may be unavailable (disabled or full); the language then lives for this run only.
function readStoredLocale() {
  try {
    return localStorage.getItem(STORAGE_KEY) === 'en' ? 'en' : 'zh';
  } catch {
    return 'zh';
  }
}

function storeLocale(locale) {
  try {
    localStorage.setItem(STORAGE_KEY, locale);
  } catch {
    // Nothing to tell the user: the switch still applies to this run.
  }
}

function syncSelect() {
  const select = document.getElementById('localeSelect');
  if (select) select.value = getLocale();
}

/** Sets, stores and applies a language: "en" for exactly "en", otherwise "zh". */
export function setLocale(locale) {
  setCurrentLocale(locale);
  storeLocale(getLocale());
  syncSelect();
  applyTranslations();
}

/** Start-up: applies the stored language and binds the language select. */
export function initLocale() {
  setCurrentLocale(readStoredLocale());
  syncSelect();
  document.getElementById('localeSelect')?.addEventListener('change', (event) => {
    setLocale(event.target.value);
  });
  // The document is written with the Chinese texts: refilling its hundreds of bound
  // texts with the same ones would only hold up the first frame.
  if (getLocale() === 'zh') announceLocale();
  else applyTranslations();
}
