// The entry module: binds the frame, shows the home view and marks the document ready.
import { bindNavigation, showView } from './views.js';
import { initLocale } from './locale.js';
import { bindGotoLinks } from './goto-links.js';
import { initWindowChrome } from './window-chrome.js';
import { bindDragRegions, reportStartup } from './host-window.js';

export * from './helpers.js';

bindNavigation();
initLocale();
bindGotoLinks();
initWindowChrome();
showView('home');

const { engine } = await import('./engine.js');
document.documentElement.dataset.engineCheck = engine.plainNumberText(0.1 + 0.2);

for (const step of [() => bindDragRegions(document), () => reportStartup()]) {
  try {
    Promise.resolve(step()).catch(() => {});
  } catch {
    // Outside the app the host has nothing to bind or hear.
  }
}
document.documentElement.dataset.ready = '1';
