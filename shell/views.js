// The 17 views, switching between them, and loading each tool's module on its first visit.
import { loadEngine } from './engine-ready.js';

/** Every view id, in sidebar order. */
export const VIEWS = Object.freeze([
  'home', 'rmb', 'rmb-reverse', 'check-date', 'format', 'tax', 'date-calc', 'calendar',
  'interest', 'loan', 'depreciation', 'allocate', 'iit', 'validate', 'settings', 'about', 'license',
]);

/** For each view with a tool: loads its module (and what it imports) and yields its init function. */
export const toolLoaders = Object.freeze({
  rmb: async () => (await import('/assets/tools/amount/rmb-view.js')).initRmb,
  'rmb-reverse': async () => (await import('/assets/tools/amount/rmb-reverse-view.js')).initRmbReverse,
  format: async () => (await import('/assets/tools/amount/format-view.js')).initFormat,
  validate: async () => (await import('/assets/tools/validate/validate-view.js')).initValidate,
  interest: async () => (await import('/assets/tools/interest/interest-view.js')).initInterest,
  loan: async () => (await import('/assets/tools/interest/loan-view.js')).initLoan,
  depreciation: async () => (await import('/assets/tools/interest/depreciation-view.js')).initDepreciation,
  allocate: async () => (await import('/assets/tools/interest/allocate-view.js')).initAllocate,
  tax: async () => (await import('/assets/tools/tax/tax-view.js')).initTax,
  iit: async () => (await import('/assets/tools/tax/iit-view.js')).initIit,
  'check-date': async () => (await import('/assets/tools/dates/check-date-view.js')).initCheckDate,
  'date-calc': async () => (await import('/assets/tools/dates/date-calc-view.js')).initDateCalc,
  calendar: async () => (await import('/assets/calendar/ui/calendar-view.js')).initCalendar,
  settings: async () => (await import('/assets/calendar/ui/settings-view.js')).initSettings,
});

/** Whether each tool's init function has run. */
export const initialisedTools = Object.seal(
  Object.fromEntries(Object.keys(toolLoaders).map((viewId) => [viewId, false])),
);

const loadsUnderWay = new Map();

/**
 * Loads and initialises a view's tool once. Overlapping calls share one load; a failed
 * load or init leaves the view unbound and the next call tries again.
 */
export function ensureToolLoaded(viewId) {
  if (!Object.hasOwn(toolLoaders, viewId) || initialisedTools[viewId]) return Promise.resolve();
  let load = loadsUnderWay.get(viewId);
  if (!load) {
    const section = document.getElementById(`view-${viewId}`);
    const typedInto = noteTypingWhileLoading(section);
    load = (async () => {
      await loadEngine();
      const init = await toolLoaders[viewId]();
      await init();
      initialisedTools[viewId] = true;
      typedInto.replay();
    })()
      // The view stays unbound and the next visit tries again; the console keeps the cause.
      .catch((error) => console.error(`The ${viewId} tool did not load:`, error))
      .finally(() => {
        typedInto.stop();
        loadsUnderWay.delete(viewId);
      });
    loadsUnderWay.set(viewId, load);
  }
  return load;
}

/**
 * While a view's tool loads, the view says so (aria-busy; the style sheet shows it only
 * when the wait is long enough to see) and remembers what the user did there: the fields
 * typed into, and in order the buttons pressed and the fields confirmed with Enter. Once
 * the tool is bound the fields tell it again and those presses are made again, so what was
 * typed and asked for meanwhile gets its result.
 */
const FRAME_BUTTONS = '[data-print], [data-goto]';

function noteTypingWhileLoading(section) {
  const fields = new Set();
  const presses = [];
  const onInput = (event) => fields.add(event.target);
  // Print and the links to other views work before the tool is bound: not pressed twice.
  const onClick = (event) => {
    const button = event.target.closest?.('button');
    if (button && !button.disabled && !button.matches(FRAME_BUTTONS)) presses.push(() => button.click());
  };
  const onKey = (event) => {
    const field = event.target;
    if (event.key !== 'Enter' || event.isComposing || event.shiftKey || field.tagName !== 'INPUT') return;
    presses.push(() => field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', bubbles: true, cancelable: true })));
  };
  const listening = [['input', onInput], ['click', onClick], ['keydown', onKey]];
  const stopListening = () => {
    for (const [type, listener] of listening) section?.removeEventListener(type, listener);
  };
  section?.setAttribute('aria-busy', 'true');
  for (const [type, listener] of listening) section?.addEventListener(type, listener);
  return {
    replay() {
      stopListening();
      for (const field of fields) field.dispatchEvent(new Event('input', { bubbles: true }));
      for (const press of presses) press();
    },
    stop() {
      stopListening();
      section?.removeAttribute('aria-busy');
    },
  };
}

/**
 * Takes a view left out of reach, or gives it back: its controls leave the focus order
 * and assistive technology no longer sees it. Pasted fields only lose their place in the
 * focus order and the elements holding them are not made inert: inert is inherited, and
 * restyling a field holding 100 000 lines costs as much as laying it out again.
 */
function setAside(section, aside) {
  const fields = [...section.querySelectorAll('textarea')];
  const visit = (parent) => {
    for (const child of parent.children) {
      if (fields.includes(child)) {
        if (aside) child.tabIndex = -1;
        else child.removeAttribute('tabindex');
      } else if (fields.some((field) => child.contains(field))) {
        visit(child);
      } else {
        child.inert = aside;
      }
    }
  };
  visit(section);
  if (aside) section.setAttribute('aria-hidden', 'true');
  else section.removeAttribute('aria-hidden');
}

/** Makes a view current and marks its navigation entries; unknown ids are ignored. */
export function showView(viewId) {
  if (!VIEWS.includes(viewId)) return;
  for (const entry of document.querySelectorAll('[data-view]')) {
    if (entry.dataset.view) entry.classList.toggle('active', entry.dataset.view === viewId);
  }
  for (const section of document.querySelectorAll('.view')) {
    const current = section.id === `view-${viewId}`;
    const leaving = !current && section.classList.contains('active');
    // Its width as it was: a view left is not laid out again when the window or the
    // scroll bar beside the current view changes width.
    if (leaving) section.style.width = `${section.getBoundingClientRect().width}px`;
    section.classList.toggle('active', current);
    if (current) section.style.removeProperty('width');
    // A view once shown stays laid out when left, out of sight (see .tf-visited in the
    // style sheet).
    if (current) section.classList.add('tf-visited');
    if (leaving || current) setAside(section, !current);
  }
  ensureToolLoaded(viewId);
}

/** Binds the navigation entries and the page-wide "tallyfold-navigate" request. */
export function bindNavigation() {
  for (const entry of document.querySelectorAll('[data-view]')) {
    entry.addEventListener('click', () => showView(entry.dataset.view));
  }
  document.addEventListener('tallyfold-navigate', (event) => showView(event.detail));
}
