// Stand-ins for the host in page tests: its "host" message handler, and its window
// module served in place of the real one, so tests can see which requests the page
// makes and play the host's part.

/**
 * Installs a "host" message handler that records each message in `window.hostMessages`
 * and answers as `window.hostAnswers[op]` says: a value, or { reject: message } to refuse.
 * Runs in the page: hand it to `addInitScript`.
 */
export function installFakeHandler() {
  window.hostMessages = [];
  window.hostAnswers = {};
  window.webkit = {
    messageHandlers: {
      host: {
        postMessage(message) {
          window.hostMessages.push(message);
          const answer = window.hostAnswers[message?.op];
          return answer?.reject ? Promise.reject(new Error(answer.reject)) : Promise.resolve(answer ?? null);
        },
      },
    },
  };
}

const fakeHostWindowModule = `
const calls = [];
const backgrounds = [];
const resizeHandlers = new Set();
let maximized = window.fakeHostStartsMaximized === true;
let failing = false;
const request = (name, effect) => () => {
  calls.push(name);
  if (failing) return Promise.reject(new Error('refused'));
  effect?.();
  return Promise.resolve();
};
function setMaximized(value) {
  maximized = value;
  for (const handler of resizeHandlers) handler();
}
export const HostWindow = {
  minimize: request('minimize'),
  maximize: request('maximize', () => setMaximized(true)),
  unmaximize: request('unmaximize', () => setMaximized(false)),
  isMaximized: () => (failing ? Promise.reject(new Error('refused')) : Promise.resolve(maximized)),
  close: request('close'),
  startDragging: request('startDragging'),
  rememberBackground(color) {
    backgrounds.push(color);
    return failing ? Promise.reject(new Error('refused')) : Promise.resolve();
  },
  onResized(handler) {
    resizeHandlers.add(handler);
    return () => resizeHandlers.delete(handler);
  },
};
export function hasHostBridge() { return true; }
export function bindDragRegions() {}
export function reportStartup() { calls.push('reportStartup'); return Promise.resolve(); }
window.fakeHost = {
  calls,
  backgrounds,
  setMaximized,
  fail() { failing = true; },
};
`;

/**
 * Serves the fake window module to a page from its next load on, as the app's `prepare`;
 * `maximized` is the window's state before the page starts.
 */
export async function routeFakeHost(page, { maximized = false } = {}) {
  await page.addInitScript((value) => { window.fakeHostStartsMaximized = value; }, maximized);
  await page.route('**/assets/shell/host-window.js', (route) =>
    route.fulfill({ contentType: 'text/javascript', body: fakeHostWindowModule }));
}
