// A batch's rows as the engine hands them over: one text of cells, each ended by a line
// feed, `perRow` cells a row. Kept as one array of strings, never one object per row,
// so that 100 000 rows cost one split and draw only what is looked at.

/** The rows of a cell text; rowCount 0 for an empty text. */
export function batchCells(text, perRow) {
  const cells = text === '' ? [] : text.split('\n');
  // The line feed after the last cell opens no cell of its own.
  cells.pop();
  return { cells, perRow, rowCount: Math.floor(cells.length / perRow) };
}

/** Cell `column` of row `row`. */
export function cellAt(batch, row, column) {
  return batch.cells[row * batch.perRow + column];
}
