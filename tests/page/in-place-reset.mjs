// Giving a test the app as a fresh load would, without loading it again, where that can
// be shown to hold: the harness's open() uses it for the tool views listed here.
//
// A load costs the most of a page test's time (the document, the engine and the view's
// module, about 0.8 s of CPU), and most tests of a tool open the same view with the same
// "today" and storage as the test before. For those, the view's own Clear buttons empty
// what the last test typed and computed (and drop what each view holds for Copy and
// Export, which no snapshot of the page can see), its batch fields are emptied as a user
// empties them (which takes their tables away), and then the page must read exactly as
// it read right after its load: every element with its attributes, text, field values,
// checks, selections and scroll offsets, the focus, the page's selection, its storage and
// its clock. Anything else (another view visited, a language or theme switched, storage
// written, a dialog or picker opened, time run on) shows up there, and the app is loaded
// again. The views left out keep state that Clear does not reach (the calendar's month
// and marks, the date calculator's held due date, the settings' stored tables), so they
// are always loaded afresh.

/** For each view that may be reset in place: the buttons that empty it, in order. */
export const CLEAR_BUTTONS = Object.freeze({
  rmb: ['rmbClear'],
  'rmb-reverse': ['rmbRevClear'],
  'check-date': ['checkDateClear'],
  format: ['formatClear'],
  tax: ['taxClear'],
  interest: ['interestClear'],
  loan: ['loanClear'],
  depreciation: ['deprClear'],
  allocate: ['allocClear'],
  iit: ['iitClear', 'iitBonusClear', 'iitLaborClear'],
  validate: ['validateIdClear', 'validateBankClear', 'validateCreditClear'],
});

/** For each view of CLEAR_BUTTONS with pasted columns: its batch fields, which no Clear empties. */
export const BATCH_FIELDS = Object.freeze({
  tax: ['taxBatchInput'],
  format: ['formatBatchInput'],
  iit: ['iitLaborBatchInput'],
});

/**
 * The view's controls that a test may change and Clear leaves (its tabs and toggles, its
 * selects) and the language, as the fresh load has them, for clearView to go back to.
 * Read in the page right after the load.
 */
export function freshControls(page, viewId) {
  return page.evaluate((id) => {
    const view = document.getElementById(`view-${id}`);
    // A selector naming the element alone, from its id or its data attributes.
    const selectorOf = (element) => {
      if (element.id) return `#${CSS.escape(element.id)}`;
      const data = [...element.attributes].filter((attribute) => attribute.name.startsWith('data-') && attribute.name !== 'data-i18n')
        .map((attribute) => `[${attribute.name}="${CSS.escape(attribute.value)}"]`).join('');
      return data ? `${element.tagName.toLowerCase()}${data}` : null;
    };
    const unique = (selector) => selector && document.querySelectorAll(selector).length === 1;
    const chosen = [...view.querySelectorAll('button.active, button[aria-pressed="true"], [role="tab"][aria-selected="true"]')]
      .map(selectorOf).filter(unique);
    const selects = [...view.querySelectorAll('select')].map((select) => [selectorOf(select), select.selectedIndex])
      .filter(([selector]) => unique(selector));
    return {
      chosen, selects, lang: document.documentElement.lang, locale: document.getElementById('localeSelect').value,
      storedLocale: localStorage.getItem('tallyfold-locale'),
    };
  }, viewId);
}

/**
 * Brings `viewId` back to its fresh load in the ways a user would: the language, the
 * tabs and toggles and selects, then its Clear buttons and batch fields; takes away the
 * toasts the last test left, the focus and the page's selection.
 */
export function clearView(page, viewId, controls) {
  return page.evaluate(({ ids, fields, controls: fresh }) => {
    const choose = (element) => element.dispatchEvent(new Event('change', { bubbles: true }));
    if (document.documentElement.lang !== fresh.lang) {
      const select = document.getElementById('localeSelect');
      select.value = fresh.locale;
      choose(select);
    }
    // The choice is read from storage only at start-up: the stored one goes back to what
    // the load found (which pageState compares with the rest of storage).
    if (fresh.storedLocale === null) localStorage.removeItem('tallyfold-locale');
    else localStorage.setItem('tallyfold-locale', fresh.storedLocale);
    for (const selector of fresh.chosen) {
      const element = document.querySelector(selector);
      const isChosen = element.classList.contains('active') || element.getAttribute('aria-pressed') === 'true'
        || element.getAttribute('aria-selected') === 'true';
      if (!isChosen) element.click();
    }
    for (const [selector, index] of fresh.selects) {
      const select = document.querySelector(selector);
      if (select.selectedIndex === index) continue;
      select.selectedIndex = index;
      select.dispatchEvent(new Event('input', { bubbles: true }));
      choose(select);
    }
    for (const id of ids) document.getElementById(id).click();
    for (const id of fields) {
      const field = document.getElementById(id);
      if (field.value === '') continue;
      field.value = '';
      field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'deleteContentBackward' }));
    }
    // A load shows the top of the page.
    for (const scroller of [document.scrollingElement, document.querySelector('main')]) scroller?.scrollTo(0, 0);
    document.getElementById('toastStack').replaceChildren();
    document.activeElement?.blur();
    getSelection().removeAllRanges();
  }, { ids: CLEAR_BUTTONS[viewId], fields: BATCH_FIELDS[viewId] ?? [], controls });
}

/**
 * What a test can see of the page, as one text: equal texts mean the same page for every
 * test. Read in the page.
 */
export function pageState(page) {
  return page.evaluate(() => {
    const lines = [];
    const pathOf = (element) => {
      const steps = [];
      for (let node = element; node && node !== document.documentElement; node = node.parentElement) {
        steps.push(`${node.tagName}${node.id ? `#${node.id}` : ''}:${[...node.parentElement.children].indexOf(node)}`);
      }
      return steps.reverse().join('/');
    };
    const walk = (node) => {
      if (node.nodeType === Node.TEXT_NODE) {
        lines.push(`"${node.data}`);
        return;
      }
      if (node.nodeType !== Node.ELEMENT_NODE) return;
      let line = `<${node.tagName}`;
      for (const attribute of node.attributes) {
        // An empty class list is no class at all, to style sheets and to selectors alike.
        if (attribute.name === 'class' && attribute.value === '') continue;
        line += ` ${attribute.name}=${JSON.stringify(attribute.value)}`;
      }
      if (node instanceof HTMLInputElement || node instanceof HTMLTextAreaElement) {
        line += ` :value=${JSON.stringify(node.value)} :checked=${node.checked} :indeterminate=${node.indeterminate}`;
        line += ` :selection=${node.selectionStart},${node.selectionEnd}`;
      }
      if (node instanceof HTMLSelectElement) line += ` :index=${node.selectedIndex}`;
      if (node instanceof HTMLOptionElement) line += ` :selected=${node.selected}`;
      if (node instanceof HTMLDialogElement) line += ` :open=${node.open}`;
      if (node.scrollTop || node.scrollLeft) line += ` :scroll=${node.scrollTop},${node.scrollLeft}`;
      lines.push(line);
      if (node.shadowRoot) walk(node.shadowRoot);
      for (const child of node.childNodes) walk(child);
      lines.push('>');
    };
    walk(document.documentElement);
    const storage = (area) => JSON.stringify(Object.keys(area).sort().map((key) => [key, area.getItem(key)]));
    lines.push(
      `focus ${document.activeElement ? pathOf(document.activeElement) : null}`,
      `selection ${JSON.stringify(getSelection().toString())} ${getSelection().rangeCount}`,
      `scroll ${scrollX},${scrollY}`,
      `title ${document.title}`,
      `address ${location.href}`,
      `now ${Date.now()}`,
      `local ${storage(localStorage)}`,
      `session ${storage(sessionStorage)}`,
    );
    return lines.join('\n');
  });
}

/** Says on stderr where a reset page first differs from its fresh load. */
export function logDifference(viewId, fresh, reset) {
  const freshLines = fresh.split('\n');
  const resetLines = reset.split('\n');
  const at = freshLines.findIndex((line, index) => line !== resetLines[index]);
  const before = freshLines.slice(Math.max(0, at - 3), at).map((line) => `  same: ${line.slice(0, 200)}\n`).join('');
  process.stderr.write(`reset in place of ${viewId} fell back to a load; line ${at}:\n${before}`
    + `  fresh: ${freshLines[at]?.slice(0, 300)}\n  reset: ${resetLines[at]?.slice(0, 300)}\n`);
}
