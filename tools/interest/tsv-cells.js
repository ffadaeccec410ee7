// Cell texts the engine wrote as tab-separated lines; the tables draw the same texts
// that are copied, from one engine call.

/** The lines of a tab-separated text as arrays of cells: "1\t2\n3\t4" gives [["1", "2"], ["3", "4"]]. */
export function tsvCells(text) {
  return text === '' ? [] : text.split('\n').map((line) => line.split('\t'));
}
