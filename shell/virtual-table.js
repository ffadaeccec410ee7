// A table of any number of rows that holds only the rows in view: every row has the same
// height, an empty row above and below stands for the rest, and the header stays at the
// top of the scrolled box. So 100 000 rows draw in one frame, and showing or leaving a
// view that holds them touches a few dozen rows.
//
// The table's box (the element that scrolls) holds the <table>, whose <thead> is kept;
// the rows go into `body`, a <tbody> between two spacer <tbody>s made here, so that the
// body holds nothing but result rows. A screen reader hears the whole table's size
// (aria-rowcount) and each row's place in it (aria-rowindex).
import { tableRow } from './tables.js';

// Rows drawn beyond the visible ones, above and below, so a quick scroll shows no gap.
const EXTRA_ROWS = 12;
// The height the style sheet gives each row (`--tf-row-height`); kept here as a number,
// since the scroll position is turned into a row with it.
export const ROW_HEIGHT = 34;

// Made as draw() leaves it for no rows, so that a table emptied again reads as one never filled.
function spacer(table) {
  const section = document.createElement('tbody');
  section.className = 'tf-virtual-spacer';
  section.setAttribute('aria-hidden', 'true');
  section.hidden = true;
  const row = section.insertRow();
  row.style.height = '0px';
  const cell = row.insertCell();
  cell.colSpan = table.tHead?.rows[0]?.cells.length ?? 1;
  return section;
}

/**
 * Makes `body` (a <tbody> of a table inside the scrolling `box`) a virtual list. Yields
 * show(rowCount, rowAt): rowAt(index) gives row `index` (0-based) as tableRow takes it.
 */
export function virtualTable(box, body) {
  const table = body.closest('table');
  table.classList.add('tf-virtual');
  table.style.setProperty('--tf-row-height', `${ROW_HEIGHT}px`);
  const before = spacer(table);
  const after = spacer(table);
  body.before(before);
  body.after(after);
  let count = 0;
  let rowOf = () => [];
  let drawn = { first: -1, last: -1 };

  function draw() {
    // The rows in view: the box's scroll position less the header's height.
    const top = box.scrollTop - (table.tHead?.offsetHeight ?? 0);
    // The box may not be laid out yet (just shown, or hidden): it is never taller than the window.
    const visible = Math.ceil(Math.max(box.clientHeight, window.innerHeight) / ROW_HEIGHT);
    const first = Math.max(0, Math.min(count, Math.floor(Math.max(0, top) / ROW_HEIGHT) - EXTRA_ROWS));
    const last = Math.min(count, first + visible + 2 * EXTRA_ROWS);
    if (first === drawn.first && last === drawn.last) return;
    drawn = { first, last };
    const fragment = document.createDocumentFragment();
    for (let index = first; index < last; index += 1) {
      const row = tableRow(rowOf(index));
      row.setAttribute('aria-rowindex', String(index + 2));
      fragment.append(row);
    }
    body.replaceChildren(fragment);
    before.rows[0].style.height = `${first * ROW_HEIGHT}px`;
    after.rows[0].style.height = `${(count - last) * ROW_HEIGHT}px`;
    before.hidden = first === 0;
    after.hidden = last === count;
  }

  // The browser sends one scroll event a frame at most.
  box.addEventListener('scroll', draw, { passive: true });
  // Shown again (its view or its tab), the box may have a new height; a hidden box has no
  // scroll position to go by, and keeps its rows until it is shown.
  new ResizeObserver(() => {
    if (box.checkVisibility()) draw();
  }).observe(box);

  // Paper shows every row: printing takes them from here, since the body holds only a window.
  table.printRows = () => Array.from({ length: count }, (_, index) => tableRow(rowOf(index)));

  return function show(rowCount, rowAt) {
    count = rowCount;
    rowOf = rowAt;
    drawn = { first: -1, last: -1 };
    // An empty result is no table to count: the size goes with the last rows, as when
    // none were ever shown.
    if (rowCount === 0) table.removeAttribute('aria-rowcount');
    else table.setAttribute('aria-rowcount', String(rowCount + 1));
    box.scrollTop = 0;
    draw();
  };
}
