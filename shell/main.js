// The entry module: binds the frame, shows the home view and marks the document ready.
import { bindNavigation, showView } from './views.js';
import { initLocale } from './locale.js';
import { initTheme } from './theme.js';
import { bindMakerSiteLinks } from './maker-site.js';
import { bindGotoLinks } from './goto-links.js';
import { initWindowChrome } from './window-chrome.js';
import { initContextMenu } from './context-menu.js';
import { showRecovery, takeRecoveryMark } from './recovery.js';
import { bindDragRegions, hasHostBridge, reportStartup } from './host-window.js';
import { watchForIntent } from './engine-ready.js';
import { initPrinting } from './print-view.js';

// In a browser the context menu, the reload keys and a crashed tab are the browser's
// own, as its users expect; only the app's window has the page's menu and the host's marks.
const inAppWindow = hasHostBridge();
if (inAppWindow) initContextMenu();
bindNavigation();
initLocale();
initTheme();
bindMakerSiteLinks(document);
bindGotoLinks();
initWindowChrome();
initPrinting();
if (inAppWindow) bindDragRegions(document);
showView('home');
if (inAppWindow) showRecovery(takeRecoveryMark());
// The home view needs no engine, so start-up ends with its frame; the engine loads when
// the user heads for a tool. Outside the app the host refuses the report, which is ignored.
reportStartup();
watchForIntent();
document.documentElement.dataset.ready = '1';
