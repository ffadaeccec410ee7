#pragma once
// A column pasted from a spreadsheet, cut into numbered lines. Shared by every
// batch tool, so that all of them number and trim lines alike.
#include <span>
#include <string_view>
#include <vector>

namespace tallyfold {

struct PastedLine {
  int number;             // 1-based, counting empty lines too
  std::string_view text;  // trimmed of white space; points into the pasted text
};

// Lines end at each line feed; a carriage return before it goes with it, so CR LF
// and LF give the same lines. "a\r\n\r\n b" -> {1,"a"}, {2,""}, {3,"b"}.
std::vector<PastedLine> splitPastedLines(std::string_view text);

// The lines from place `first` (from 0) on, at most `count` of them, for a batch computed
// a piece at a time; the places come from the page as plain numbers, so fractions are cut
// off and whatever lies outside the lines (NaN and infinities included) is left out.
std::span<const PastedLine> pastedLinesPiece(std::span<const PastedLine> lines, double first, double count);

}  // namespace tallyfold
