#pragma once
// Price–tax separation of a pasted column: one amount per line, optionally followed
// by its own rate after a tab, comma or semicolon ("1000,6%", "2000<TAB>13%").
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

// One row per non-empty line. The line is cut at every tab, ",", "，", ";" and "；":
// the first field is the amount, the second (even when empty) the rate, else
// `defaultRate`. A grouping comma therefore cuts too: "1,130" is 1 at 130 %.
std::vector<PriceTaxBatchRow> splitPriceTaxBatch(std::string_view text, double defaultRate,
                                                 TaxMode mode = TaxMode::inclusive);

// The rows as a tab-separated table under a Chinese header, for a spreadsheet. The
// input column holds the line as typed, so a tab inside it makes two columns. A failed
// row's second cell is `errorText` of its code: the message the page shows for it.
std::string priceTaxBatchTsv(const std::vector<PriceTaxBatchRow>& rows,
                             const std::function<std::string(ErrorCode)>& errorText);

}  // namespace tallyfold
