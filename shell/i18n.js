// Text lookup in the current language and the pass that fills the document's
// bound texts from the string tables.
import { zh } from './strings-zh.js';
import { en } from './strings-en.js';

const tables = { zh, en };
let currentLocale = 'zh';

/** The current language: "zh" or "en". */
export function getLocale() {
  return currentLocale;
}

/** Sets the current language without touching the document; "en" or else "zh". */
export function setCurrentLocale(locale) {
  currentLocale = locale === 'en' ? 'en' : 'zh';
}

// Own properties only, so a key such as "constructor" is not found on the prototype.
function tableText(key) {
  if (Object.hasOwn(tables[currentLocale], key)) return tables[currentLocale][key];
  if (Object.hasOwn(zh, key)) return zh[key];
  return undefined;
}

function argumentText(value) {
  return typeof value === 'string' ? value : String(value);
}

// One pass over the template, so text brought in by an argument is never filled again.
function fillPlaceholders(template, args) {
  const filled = new Set();
  return template.replace(/\{(0|[1-9][0-9]*)\}/g, (placeholder, digits) => {
    const position = Number(digits);
    if (position >= args.length || filled.has(position)) return placeholder;
    filled.add(position);
    return argumentText(args[position]);
  });
}

/**
 * The text of `key` in the current language, else in Chinese, else the key itself,
 * with "{0}", "{1}", … replaced by the arguments: translate('x', 5).
 */
export function translate(key, ...args) {
  const text = tableText(key) ?? String(key);
  return args.length > 0 ? fillPlaceholders(text, args) : text;
}

/** The Chinese text of `key`, for the copied tables that read the same in both languages. */
export function chineseText(key) {
  return Object.hasOwn(zh, key) ? zh[key] : String(key);
}

/**
 * The text of a count, from `oneKey` when the count is 1 and from `otherKey` otherwise,
 * filled with the count: translateCount('calReminderOffOne', 'calReminderOff', 3) → "3 days off".
 */
export function translateCount(oneKey, otherKey, count) {
  return translate(count === 1 ? oneKey : otherKey, count);
}

function eachBound(root, attribute, apply) {
  for (const element of root.querySelectorAll(`[${attribute}]`)) {
    const key = element.getAttribute(attribute);
    if (key) apply(element, key);
  }
}

/** Refills every bound text of the document and announces the language with "localechange". */
export function applyTranslations() {
  eachBound(document, 'data-i18n', (element, key) => {
    element.textContent = translate(key);
  });
  // The one markup path: only texts of the tables themselves are parsed as markup.
  eachBound(document, 'data-i18n-html', (element, key) => {
    const text = tableText(key);
    if (text === undefined) element.textContent = key;
    else element.innerHTML = text;
  });
  eachBound(document, 'data-i18n-placeholder', (element, key) => {
    element.setAttribute('placeholder', translate(key));
  });
  eachBound(document, 'data-i18n-title', (element, key) => {
    element.setAttribute('title', translate(key));
  });
  eachBound(document, 'data-i18n-aria', (element, key) => {
    element.setAttribute('aria-label', translate(key));
  });
  announceLocale();
}

/** Sets the document's language and title and announces the language with "localechange". */
export function announceLocale() {
  document.documentElement.lang = currentLocale === 'en' ? 'en' : 'zh-CN';
  document.title = translate('appName');
  document.dispatchEvent(new CustomEvent('localechange', { detail: currentLocale }));
}
