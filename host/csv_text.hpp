#pragma once
#include <string>
#include <vector>

#include "host/export_table.hpp"

namespace tallyfold {

// A number as a spreadsheet reads it back: fixed decimals, a point, no grouping ("-1234.50").
std::string fixedNumberText(double number, int decimals);

// The sheets as one CSV text: UTF-8 with a byte-order mark (without it Excel on Windows
// reads Chinese as a legacy code page), CR LF line ends, fields quoted as RFC 4180 asks,
// numbers plain. A further sheet (a summary) follows its predecessor after an empty line.
std::string csvText(const std::vector<ExportSheet>& sheets);

}  // namespace tallyfold
