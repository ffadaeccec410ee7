// Navigation from any element with data-goto, including ones created after start-up.

/** One document-wide listener: a click inside a data-goto element asks for its view. */
export function bindGotoLinks() {
  document.addEventListener('click', (event) => {
    const link = event.target instanceof Element ? event.target.closest('[data-goto]') : null;
    if (!link || link.classList.contains('soon')) return;
    const viewId = link.getAttribute('data-goto');
    if (viewId) document.dispatchEvent(new CustomEvent('tallyfold-navigate', { detail: viewId }));
  });
}
