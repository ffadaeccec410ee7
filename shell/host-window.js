// The page's handle on its own native window. Requests travel to the host's
// "host" message handler and come back as promises; outside the app (a plain
// browser) there is no handler and every request fails.

const RESIZED_EVENT = 'tallyfold-host-resized';

const nothing = () => undefined;

const hostHandler = () => globalThis.webkit?.messageHandlers?.host;

/**
 * Whether the page runs in the app's own window. The host installs its handler before
 * any script runs, so the answer holds for the page's whole life.
 */
export function hasHostBridge() {
  return Boolean(hostHandler());
}

function request(op, argument = {}) {
  const host = hostHandler();
  if (!host) return Promise.reject(new Error('no host window'));
  try {
    return Promise.resolve(host.postMessage({ op, ...argument }));
  } catch (error) {
    return Promise.reject(error);
  }
}

function outcome(answer) {
  return answer === 'saved' || answer === 'printed' || answer === 'cancelled'
    ? answer : Promise.reject(new Error('unexpected host answer'));
}

function boolean(answer) {
  return typeof answer === 'boolean' ? answer : Promise.reject(new Error('unexpected host answer'));
}

export const HostWindow = Object.freeze({
  minimize: () => request('minimize').then(nothing),
  maximize: () => request('maximize').then(nothing),
  unmaximize: () => request('unmaximize').then(nothing),
  toggleMaximize: () => request('toggleMaximize').then(nothing),
  isMaximized: () => request('isMaximized').then(boolean),
  close: () => request('close').then(nothing),
  startDragging: () => request('startDragging').then(nothing),
  /** Has the window drawn in `color` ("#rrggbb") behind the page, now and from the next start on. */
  rememberBackground: (color) => request('rememberBackground', { color }).then(nothing),
  /**
   * Shows the save dialog and writes the table where the user chose; resolves to "saved" or
   * "cancelled", rejects with the host's code ("malformed request", "table too large",
   * "write failed: <reason>"). See shell/table-export.js for the table's shape.
   */
  saveTable: (format, name, title, sheets) => request('saveTable', { format, name, title, sheets }).then(outcome),
  /** Prints the page through the print dialog; resolves to "printed" or "cancelled". */
  print: () => request('print').then(outcome),

  /** Calls `handler` after each settled change of the window's size; returns the unsubscribe function. */
  onResized(handler) {
    const listener = () => handler();
    document.addEventListener(RESIZED_EVENT, listener);
    return () => document.removeEventListener(RESIZED_EVENT, listener);
  },
});

/**
 * Tells a test build of the host that the view just shown is on screen: once the next
 * frame has been painted (a task queued from the frame's own callback runs after its
 * paint). The product host refuses it silently. In a browser, where no host hears it,
 * the same moment is the performance mark `tallyfold-home-painted`.
 */
export function reportStartup() {
  requestAnimationFrame(() => setTimeout(() => {
    performance.mark('tallyfold-home-painted');
    request('reportStartup').catch(nothing);
  }, 0));
}

function isDragRegion(target) {
  return target instanceof Element && target.hasAttribute('data-drag-region');
}

/**
 * A left press directly on an element marked `data-drag-region` moves the window, a
 * left double click there toggles maximise. A child without the mark (a button, a
 * link, a field) is the event's target and so keeps its own behaviour.
 * Returns the function that unbinds both.
 */
export function bindDragRegions(root = document) {
  const onPress = (event) => {
    if (event.button !== 0 || !isDragRegion(event.target)) return;
    event.preventDefault();
    // The second press of a double click belongs to the maximise toggle.
    if (event.detail > 1) return;
    HostWindow.startDragging().catch(nothing);
  };
  const onDoubleClick = (event) => {
    if (event.button !== 0 || !isDragRegion(event.target)) return;
    HostWindow.toggleMaximize().catch(nothing);
  };
  root.addEventListener('mousedown', onPress);
  root.addEventListener('dblclick', onDoubleClick);
  return () => {
    root.removeEventListener('mousedown', onPress);
    root.removeEventListener('dblclick', onDoubleClick);
  };
}
