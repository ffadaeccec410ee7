// The one way values reach the page: as text nodes, never parsed as markup.

/** The page's element with this id; null for a missing one or no id. */
export function byId(id) {
  return id ? document.getElementById(id) : null;
}

/** Sets an element's text to `value` (nothing for null or undefined); a missing element is skipped. */
export function setText(element, value) {
  if (element) element.textContent = value == null ? '' : String(value);
}

/** A new element holding `value` as plain text, e.g. textElement('div', 'toast', message). */
export function textElement(tagName, className, value) {
  const element = document.createElement(tagName);
  if (className) element.className = className;
  setText(element, value);
  return element;
}
