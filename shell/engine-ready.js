// The engine's one load. The home view does not need it, so it starts at the user's
// first sign of heading for a tool (see watchForIntent) or when a tool is opened, not
// at start-up: an idle window then holds neither the engine's heap nor the WebAssembly
// compiler's code. Anything that imports the engine is imported only after this has
// settled: WebKit can hand a second importer that overlaps a module's top-level await
// that module's bindings still uninitialised.

let loading = null;

// The date fields get their picker right after the engine, before any tool binds; a
// picker that cannot load leaves the fields plain.
async function bindDatePickers() {
  try {
    (await import('/assets/calendar/ui/date-picker.js')).initDatePickers();
  } catch (error) {
    console.error('The date picker did not load:', error);
  }
}

/**
 * Starts the engine's load (once; later calls join it) and yields its module once the
 * engine answers and the date fields have their pickers. `engineCheck` on the document
 * says that it has loaded.
 */
export function loadEngine() {
  loading ??= import('./engine.js').then(async (module) => {
    document.documentElement.dataset.engineCheck = module.engine.plainNumberText(0.1 + 0.2);
    await bindDatePickers();
    return module;
  });
  return loading;
}

// Where a pointer moving or the focus arriving says that a tool is next: the sidebar,
// the menu bar and the home view's tool cards.
const HEADING_FOR_A_TOOL = '.sidebar, #menubar, [data-goto]';

/**
 * Starts the engine's load when the pointer moves over the navigation, the focus arrives
 * there or a key is pressed anywhere, so that a tool opened a moment later finds it ready
 * or nearly. A window shown under a pointer at rest says nothing: the pointer's first
 * position only counts once it has moved from there. Returns the function that stops
 * watching.
 */
export function watchForIntent(root = document) {
  let restingAt = null;
  const start = () => {
    stop();
    loadEngine().catch((error) => console.error('The engine did not load:', error));
  };
  const towardsATool = (target) => target instanceof Element && target.closest(HEADING_FOR_A_TOOL) !== null;
  const onMove = (event) => {
    const at = `${event.screenX},${event.screenY}`;
    restingAt ??= at;
    if (at !== restingAt && towardsATool(event.target)) start();
  };
  const onFocus = (event) => {
    if (towardsATool(event.target)) start();
  };
  function stop() {
    root.removeEventListener('pointermove', onMove);
    root.removeEventListener('focusin', onFocus);
    root.removeEventListener('keydown', start, true);
  }
  root.addEventListener('pointermove', onMove);
  root.addEventListener('focusin', onFocus);
  root.addEventListener('keydown', start, true);
  return stop;
}
