#pragma once
// Writing amounts for documents and spreadsheets: grouped with thousands commas, or
// stripped back to a plain number. Failure texts are shown as they are in both languages.
#include <string>
#include <string_view>

namespace tallyfold {

struct FormatResult {
  bool ok = false;
  std::string text;     // the written amount, on success
  double amount = 0;    // the value read, unrounded, on success
  std::string error;    // on failure
};

// The magnitude rounded half up to `digits` decimals, its integer digits grouped by
// three, "-" in front when the value read was below zero (so -0.001 gives "-0.00").
// formatThousands("1234567.891", 2).text == "1,234,567.89"
FormatResult formatThousands(std::string_view text, int digits);

// The amount without grouping, as plain number text: "(1,000)" -> "-1000",
// "0.0000001" -> "1e-7".
FormatResult stripThousands(std::string_view text);

}  // namespace tallyfold
