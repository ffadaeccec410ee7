#pragma once
// Converting a pasted column line by line in one call, so that a paste of many
// thousand lines costs one crossing into the engine.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tools/amount/pasted_lines.hpp"

namespace tallyfold {

struct FormatBatchRow {
  int line = 0;                      // 1-based, empty lines counted
  std::string input;                 // the line trimmed
  std::string output;                // empty on failure and for an empty line
  std::optional<std::string> error;  // the conversion's failure text
};

// A single-text conversion as the batch uses it: formatThousands with fixed decimals,
// or the uppercase writer. Its result says `ok` and carries `text` or `error`.
template <typename Convert>
concept LineConversion = requires(Convert& convert, std::string_view line) {
  { convert(line).ok } -> std::convertible_to<bool>;
  { convert(line).text } -> std::convertible_to<std::string>;
  { convert(line).error } -> std::convertible_to<std::string>;
};

// One row per line, empty lines included (with empty input, output and no error).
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
    auto result = convert(line.text);
    if (result.ok) {
      row.output = std::move(result.text);
    } else {
      row.error = std::move(result.error);
    }
  }
  return rows;
}

}  // namespace tallyfold
