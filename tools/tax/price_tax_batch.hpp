#pragma once
// Price–tax separation of a pasted column: one amount per line, optionally followed
// by its own rate after a tab, comma or semicolon ("1000,6%", "2000<TAB>13%").
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/pasted_lines.hpp"
#include "tools/tax/price_tax.hpp"

namespace tallyfold {

struct PriceTaxBatchRow {
  int line = 0;       // 1-based, empty lines counted
  std::string input;  // the line trimmed
  // On success the 2-decimal amounts and the rate; on failure only `error`.
  std::string excl;
  std::string tax;
  std::string incl;
  std::string rateText;
  std::optional<ErrorCode> error;
  // The rate is above 100 %: computed, but most likely not what was meant.
  bool rateWarning = false;
};

// One row per pasted line up to the last non-empty one, so the rows stand as the lines
// did; an empty line gives a row with empty `input` and nothing else. A line holding a
// tab is a spreadsheet's cells and is cut at tabs only ("1,130.00<TAB>13%" is 1130 at
// 13 %); a line that is one thousands-grouped amount ("1,130") is that amount at
// `defaultRate`; any other line is cut at every ",", "，", ";" and "；". The first
// field is the amount, the second (even when empty) the rate, else `defaultRate`.
std::vector<PriceTaxBatchRow> splitPriceTaxBatch(std::string_view text, double defaultRate,
                                                 TaxMode mode = TaxMode::inclusive);

// The same batch in pieces, so that a long column can be computed a few thousand lines
// at a time: the batch has a row for each of the column's first
// `priceTaxBatchRowCount(lines)` lines, and `splitPriceTaxLines` gives one row per line
// it is handed (an empty row for an empty line), numbered as the lines are.
std::size_t priceTaxBatchRowCount(std::span<const PastedLine> lines);
// The lines that open the batch's rows: the first `priceTaxBatchRowCount(lines)`.
std::span<const PastedLine> priceTaxBatchLines(std::span<const PastedLine> lines);
std::vector<PriceTaxBatchRow> splitPriceTaxLines(std::span<const PastedLine> lines, double defaultRate,
                                                 TaxMode mode);

// The rows as the page holds them (see batch_cells.hpp), seven cells a row: the input,
// the error code's name or nothing, the price without VAT, the VAT, the price with VAT,
// the rate, and "1" when the rate is above 100 % or nothing.
inline constexpr std::size_t priceTaxBatchCellsPerRow = 7;
std::string priceTaxBatchCells(std::span<const PriceTaxBatchRow> rows);
// The rows back from their cells, for the copy; a row's number is its place, counted
// from 1. An unknown error name reads as no error and an incomplete last row is left out.
std::vector<PriceTaxBatchRow> priceTaxBatchRowsFromCells(std::string_view cells);

// The rows as a tab-separated table under a Chinese header, for a spreadsheet: one
// line per row, an empty line for an empty row, so the table pasted beside the source
// column lines up with it. The input column holds the line as typed, its tabs as
// spaces so that it stays one cell. A failed row's second cell is `errorText` of its
// code: the message the page shows for it.
std::string priceTaxBatchTsv(const std::vector<PriceTaxBatchRow>& rows,
                             const std::function<std::string(ErrorCode)>& errorText);

}  // namespace tallyfold
