// Rate reading and price–tax separation, singly and over a pasted column.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/amount_helpers.hpp"
#include "common/pasted_lines.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tools/tax/price_tax.hpp"
#include "tools/tax/price_tax_batch.hpp"
#include "tools/tax/vat_rates.hpp"

using tallyfold::fuzz::require;

// Checks a single price and tax split, then the same kind of split over a pasted column, and last
// the table text made from the column's rows. The mode is shared by both, but the single split
// reads its own rate text while the batch gets a default rate from the table. Rows are also
// compared with a separate splitting of the column, so their numbers must follow the pasted lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const tallyfold::TaxMode mode =
      input.ConsumeBool() ? tallyfold::TaxMode::inclusive : tallyfold::TaxMode::exclusive;
  const double defaultRate = input.PickValueInArray(tallyfold::vatRateTable.rates).value;
  const std::string amountText = input.ConsumeRandomLengthString();
  const std::string rateText = input.ConsumeRandomLengthString();
  const std::string column = input.ConsumeRemainingBytesAsString();

  if (const auto rate = tallyfold::parseTaxRate(rateText)) {
    require(std::isfinite(*rate) && *rate >= 0, "a read rate is finite and not negative");
  }
  const tallyfold::Result<tallyfold::PriceTaxSplit> split =
      tallyfold::splitPriceTax(amountText, rateText, mode);
  if (split) {
    // The texts must match the numbers returned beside them, so what is shown cannot differ from
    // the amounts at two decimals.
    require(split->lines.excl == tallyfold::formatFixed(split->excl, 2) &&
                split->lines.tax == tallyfold::formatFixed(split->tax, 2) &&
                split->lines.incl == tallyfold::formatFixed(split->incl, 2),
            "the lines are the three amounts");
  }

  const auto rows = tallyfold::splitPriceTaxBatch(column, defaultRate, mode);
  const auto lines = tallyfold::splitPastedLines(column);
  // There may be fewer rows than lines, because empty lines at the end get no row, as checked
  // below the loop.
  require(rows.size() <= lines.size(), "no more rows than pasted lines");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const tallyfold::PriceTaxBatchRow& row = rows[i];
    require(row.line == static_cast<int>(i) + 1, "one row per pasted line, in order");
    if (row.input.empty()) {
      require(!row.error && row.incl.empty(), "an empty line gives an empty row");
    } else {
      // Exactly one of the two is present: an error with no amount, or an amount with no error.
      require(row.error.has_value() == row.incl.empty(), "a batch row has amounts or an error");
    }
    require(!row.rateWarning || !row.error, "only a computed row carries the rate warning");
  }
  require(rows.empty() || !rows.back().input.empty(), "no empty row after the last line");
  // The caller supplies the wording of errors; here the code's name stands in for a message.
  const std::string table = tallyfold::priceTaxBatchTsv(
      rows, [](tallyfold::ErrorCode code) { return std::string(tallyfold::errorCodeName(code)); });
  require(!table.empty() && table.back() != '\n', "the table ends without a line feed");
  // Three rows under a header make four lines, which are joined by three line feeds.
  require(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')) == rows.size(),
          "the table has the header and one line per row");
  return 0;
}
