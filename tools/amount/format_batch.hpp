#pragma once
// Converting a pasted column line by line in one call, so that a paste of many
// thousand lines costs one crossing into the engine.
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/batch_cells.hpp"
#include "common/pasted_lines.hpp"
#include "common/result.hpp"
#include "tools/amount/amount_text.hpp"

namespace tallyfold {

struct FormatBatchRow {
  int line = 0;                    // 1-based, empty lines counted
  std::string input;               // the line trimmed
  std::string output;              // empty on failure and for an empty line
  std::optional<ErrorCode> error;  // the conversion's failure
};

// A single-text conversion as the batch uses it: formatThousands with fixed decimals,
// or the uppercase writer.
template <typename Convert>
concept LineConversion = requires(Convert& convert, std::string_view line) {
  { convert(line) } -> std::same_as<Result<AmountText>>;
};

// One row per line handed over, empty lines included (with empty input, output and no
// error), numbered as the lines are, so that a long column can also be converted a piece
// at a time. A line holding a tab is "severalColumns".
template <LineConversion Convert>
std::vector<FormatBatchRow> runBatchLines(std::span<const PastedLine> lines, Convert convert) {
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

// What the batch writes of each amount: the uppercase text, or the figures grouped in
// thousands.
enum class FormatConvert { thousands, uppercase };

// The mode the page names: "rmb" is the uppercase text; any other text groups thousands,
// the batch's plain conversion.
FormatConvert readFormatConvert(std::string_view text);

// The lines converted as `convert` says, thousands with `digits` decimals.
std::vector<FormatBatchRow> formatBatchLines(std::span<const PastedLine> lines, FormatConvert convert,
                                             int digits);

// Every line of the pasted text, as above.
template <LineConversion Convert>
std::vector<FormatBatchRow> runBatch(std::string_view text, Convert convert) {
  const std::vector<PastedLine> lines = splitPastedLines(text);
  return runBatchLines(lines, std::move(convert));
}

// The rows as the page holds them (see batch_cells.hpp), three cells a row: the input,
// the result, and the error code's name or nothing.
inline constexpr std::size_t formatBatchCellsPerRow = 3;
inline std::string formatBatchCells(std::span<const FormatBatchRow> rows) {
  // Room for every cell at once: a text grown by doubling would copy a long batch's
  // cells again and again.
  std::size_t size = 0;
  for (const FormatBatchRow& row : rows) {
    size += row.input.size() + row.output.size() + formatBatchCellsPerRow +
            (row.error ? errorCodeName(*row.error).size() : 0);
  }
  std::string cells;
  cells.reserve(size);
  for (const FormatBatchRow& row : rows) {
    appendCell(cells, row.input);
    appendCell(cells, row.output);
    appendCell(cells, row.error ? errorCodeName(*row.error) : std::string_view());
  }
  return cells;
}

}  // namespace tallyfold
