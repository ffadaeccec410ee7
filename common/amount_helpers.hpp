#pragma once
// The amount helpers every money field and rate reader shares. They compute on
// doubles exactly as the page's JavaScript would: see number_text.hpp for output.
#include <optional>
#include <string>
#include <string_view>

namespace tallyfold {

// Reads a money field: an optional sign ("-", U+2212, U+FF0D) or enclosing
// parentheses, an optional yen sign (¥ or ￥), grouping commas and white space
// removed, then digits with an optional "." and digits, full-width digits and point
// read as ASCII. parseAmount("(1,234.50)") == -1234.5, parseAmount("-¥５") == -5.
std::optional<double> parseAmount(std::string_view text);

// The whole text is one amount grouped by thousands with ASCII commas, as a
// spreadsheet copies it: sign and yen sign as parseAmount takes them, 1 to 3 digits,
// one or more groups of "," and three digits, an optional decimal part.
// "1,130" and "-¥22,600.00" are; "1130", "1,13" and "1000,6%" are not.
bool isGroupedAmount(std::string_view text);

// x * 10^n rounded half towards +infinity, divided back: roundTo(2.675, 2) == 2.68,
// roundTo(1.005, 2) == 1.00 (the product is 100.49999999999999).
double roundTo(double x, int n = 2);

// roundTo(x, n) with exactly n decimals, no grouping, zero unsigned;
// magnitudes of 1e21 and above as plain number text. formatFixed(-0.001) == "0.00".
std::string formatFixed(double x, int n = 2);

// parseFloat after skipping white space: "5%" -> 5, "1e3x" -> 1000, "0x10" -> 0.
std::optional<double> leadingNumber(std::string_view text);

// parseInt(text, 10) on the digit run: "12.9" -> 12, "30天" -> 30, "1e3" -> 1.
std::optional<double> leadingInteger(std::string_view text);

}  // namespace tallyfold
