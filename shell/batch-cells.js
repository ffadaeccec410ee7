// A batch's rows as the engine hands them over: one text of cells, each ended by a line
// feed, `perRow` cells a row. The text is kept whole with where each cell ends, never cut
// into one string per cell or one object per row, so that 100 000 rows cost one pass over
// the text and only the cells looked at (the rows in view, the copy) are cut out.

/** The rows of a cell text; rowCount 0 for an empty text. */
export function batchCells(text, perRow) {
  // ends[i] is the place of the line feed after cell i; anything after the last one
  // opens no cell.
  const ends = [];
  for (let end = text.indexOf('\n'); end !== -1; end = text.indexOf('\n', end + 1)) ends.push(end);
  return { text, ends, perRow, rowCount: Math.floor(ends.length / perRow) };
}

function cellStart(batch, cell) {
  return cell === 0 ? 0 : batch.ends[cell - 1] + 1;
}

/** Cell `column` of row `row`. */
export function cellAt(batch, row, column) {
  const cell = row * batch.perRow + column;
  return batch.text.slice(cellStart(batch, cell), batch.ends[cell]);
}

/** Whether cell `column` of row `row` is empty, without cutting it out. */
export function cellEmpty(batch, row, column) {
  const cell = row * batch.perRow + column;
  return cellStart(batch, cell) === batch.ends[cell];
}
