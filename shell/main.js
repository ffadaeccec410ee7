// The entry module: starts the page and marks the document ready.
const { engine } = await import('./engine.js');

document.documentElement.dataset.engineCheck = engine.plainNumberText(0.1 + 0.2);
document.documentElement.dataset.ready = '1';
