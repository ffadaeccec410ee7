// Printing the active view: its heading, inputs and result, laid out by the print style
// sheet (light, without the window's frame). In the app the host shows the system's
// print dialog; in a browser the browser's own.
import { hasHostBridge, HostWindow } from './host-window.js';
import { translate } from './i18n.js';
import { showToast } from './toast.js';

// Rows of a long table printed under one header. WebKit does not repeat a table's header
// on each printed page, so a long table is printed as blocks of this many rows, each with
// its own header and kept on one page: at the print style sheet's row height a block
// fills most of an A4 or Letter page.
export const PRINT_BLOCK_ROWS = 40;

/**
 * Puts a paper copy of each long table of the active view beside it: blocks of rows under
 * a copy of the header, shown only in print while the table itself is not. Gives the
 * function that takes the copies away again.
 */
export function preparePrintBlocks(root = document.querySelector('.view.active')) {
  const added = [];
  for (const table of root?.querySelectorAll('table') ?? []) {
    // A table that draws only the rows in view (virtual-table.js) gives all of them.
    const rows = table.printRows?.() ?? [...(table.tBodies[0]?.rows ?? [])];
    if (!table.tHead || rows.length <= PRINT_BLOCK_ROWS || table.closest('[hidden]')) continue;
    const blocks = document.createElement('div');
    blocks.className = 'print-blocks';
    for (let start = 0; start < rows.length; start += PRINT_BLOCK_ROWS) {
      const block = table.cloneNode(false);
      block.removeAttribute('id');
      const body = document.createElement('tbody');
      body.append(...rows.slice(start, start + PRINT_BLOCK_ROWS).map((row) => row.cloneNode(true)));
      block.append(table.tHead.cloneNode(true), body);
      const page = document.createElement('div');
      page.className = 'print-block';
      page.append(block);
      blocks.append(page);
    }
    const holder = table.parentElement.classList.contains('tallyfold-schedule-wrap') ? table.parentElement : table;
    holder.classList.add('print-replaced');
    holder.after(blocks);
    // The section's heading is printed inside the first block, so that it goes over to the
    // next page with the rows it names instead of ending a page alone (WebKit does not
    // keep a heading with what follows it).
    const heading = holder.previousElementSibling?.matches('.card-section-title') ? holder.previousElementSibling : null;
    if (heading) {
      blocks.firstElementChild.prepend(heading.cloneNode(true));
      heading.classList.add('print-replaced');
    }
    added.push({ holder, heading, blocks });
  }
  return () => {
    for (const { holder, heading, blocks } of added) {
      holder.classList.remove('print-replaced');
      heading?.classList.remove('print-replaced');
      blocks.remove();
    }
  };
}

/** Prints the page as the print style sheet shows it. */
export async function printView() {
  if (!hasHostBridge()) {
    window.print();
    return;
  }
  const restore = preparePrintBlocks();
  try {
    await HostWindow.print();
  } catch (error) {
    const reason = String(error?.message ?? error).replace(/^print failed: /, '');
    showToast(translate('printFailed', reason), { type: 'error', duration: 6000 });
  } finally {
    restore();
  }
}

/** Binds every [data-print] button, and Ctrl+P in the app's window, to printing. */
export function initPrinting() {
  for (const button of document.querySelectorAll('[data-print]')) button.addEventListener('click', printView);
  // A browser's own Ctrl+P already prints through the same style sheet; its print
  // events bracket the printing, whoever started it.
  if (!hasHostBridge()) {
    let restore = null;
    window.addEventListener('beforeprint', () => { restore ??= preparePrintBlocks(); });
    window.addEventListener('afterprint', () => {
      restore?.();
      restore = null;
    });
    return;
  }
  document.addEventListener('keydown', (event) => {
    const p = event.code === 'KeyP' || event.key === 'p' || event.key === 'P';
    if (!p || !(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
    event.preventDefault();
    printView();
  });
}
