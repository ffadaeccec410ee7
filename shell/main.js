// The entry module: binds the frame, shows the home view and marks the document ready.
import { bindNavigation, showView } from './views.js';
import { initLocale } from './locale.js';
import { bindGotoLinks } from './goto-links.js';

export * from './helpers.js';

bindNavigation();
initLocale();
bindGotoLinks();
showView('home');

const { engine } = await import('./engine.js');
document.documentElement.dataset.engineCheck = engine.plainNumberText(0.1 + 0.2);
document.documentElement.dataset.ready = '1';
