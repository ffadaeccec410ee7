#pragma once
// Converting a pasted column line by line in one call, so that a paste of many
// thousand lines costs one crossing into the engine.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.hpp"
#include "tools/amount/amount_text.hpp"
#include "common/pasted_lines.hpp"

namespace tallyfold {

struct FormatBatchRow {
  int line = 0;                      // 1-based, empty lines counted
  std::string input;                 // the line trimmed
  std::string output;                // empty on failure and for an empty line
  std::optional<ErrorCode> error;    // the conversion's failure
};

// A single-text conversion as the batch uses it: formatThousands with fixed decimals,
// or the uppercase writer.
template <typename Convert>
concept LineConversion = requires(Convert& convert, std::string_view line) {
  { convert(line) } -> std::same_as<Result<AmountText>>;
};

// One row per line, empty lines included (with empty input, output and no error). A
// line holding a tab is "severalColumns".
template <LineConversion Convert>
std::vector<FormatBatchRow> runBatch(std::string_view text, Convert convert) {
  const std::vector<PastedLine> lines = splitPastedLines(text);
  std::vector<FormatBatchRow> rows;
  rows.reserve(lines.size());
  for (const PastedLine& line : lines) {
    FormatBatchRow& row = rows.emplace_back();
    row.line = line.number;
    row.input = line.text;
    if (line.text.empty()) continue;
    // Cells copied from a spreadsheet row are never one amount: their digits run
    // together would be a number nobody typed.
    if (line.text.find('\t') != std::string_view::npos) {
      row.error = ErrorCode::severalColumns;
      continue;
    }
    Result<AmountText> result = convert(line.text);
    if (result) {
      row.output = std::move(result).value().text;
    } else {
      row.error = result.error();
    }
  }
  return rows;
}

}  // namespace tallyfold
