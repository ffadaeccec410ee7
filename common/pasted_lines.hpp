#pragma once
// A column pasted from a spreadsheet, cut into numbered lines. Shared by every
// batch tool, so that all of them number and trim lines alike.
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

}  // namespace tallyfold
