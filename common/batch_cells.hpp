#pragma once
// A batch's rows as one text instead of one object per row, so that a column of 100 000
// lines crosses into the page as a single string: every cell is followed by a line feed,
// a row's cells one after another. No cell can hold a line feed: inputs are pasted lines,
// which end at one, and results are the engine's own texts.
#include <string>
#include <string_view>
#include <vector>

namespace tallyfold {

void appendCell(std::string& cells, std::string_view cell);

// The cells in order; an unfinished last cell (no line feed after it) is left out.
std::vector<std::string_view> splitCells(std::string_view cells);

}  // namespace tallyfold
