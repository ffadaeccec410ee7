// Thousands grouping and stripping, singly and over a pasted column.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tools/amount/amount_format.hpp"
#include "tools/amount/format_batch.hpp"
#include "tools/amount/rmb_uppercase.hpp"

using tallyfold::fuzz::require;

// Runs one text through stripping, grouping and a batch, and checks each result against the shared
// number helpers. Refused texts skip the single checks but still go through the batch. The
// provider takes integers from the end of the data, so the text is an unbroken run from its front.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // The page offers 0 to 4 decimals.
  const int digits = input.ConsumeIntegralInRange(0, 4);
  const bool uppercase = input.ConsumeBool();
  const std::string text = input.ConsumeRemainingBytesAsString();

  const tallyfold::Result<tallyfold::AmountText> stripped = tallyfold::stripThousands(text);
  if (stripped) {
    require(std::isfinite(stripped->amount), "stripThousands reads a finite amount");
    require(stripped->text == tallyfold::plainNumberText(stripped->amount),
            "stripThousands writes the amount as plain number text");
  }
  const tallyfold::Result<tallyfold::AmountText> grouped = tallyfold::formatThousands(text, digits);
  if (grouped) {
    // Signs are dropped on both sides, so only the size is compared: -1234.567 with 2 digits must
    // read back as 1234.57 in size. From 1e21 on, where plain number text switches to an exponent,
    // no reading back is demanded.
    const double rounded = tallyfold::roundTo(std::fabs(grouped->amount), digits);
    const auto back = tallyfold::parseAmount(grouped->text);
    require(rounded >= 1e21 || (back && std::fabs(*back) == rounded),
            "formatThousands text reads back as the rounded amount");
  }

  // Both calls must return the same type for the conditional to compile. The digits matter only to
  // the grouping branch.
  const auto rows = uppercase ? tallyfold::runBatch(text, tallyfold::rmbToUppercase)
                              : tallyfold::runBatch(text, [digits](std::string_view line) {
                                  return tallyfold::formatThousands(line, digits);
                                });
  // The text after the last line feed is a line too, so an empty text still makes one row.
  const auto lineFeeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  require(rows.size() == lineFeeds + 1, "one batch row per line");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    require(rows[i].line == static_cast<int>(i) + 1, "batch rows are numbered from 1");
    if (rows[i].input.empty()) {
      require(rows[i].output.empty() && !rows[i].error, "an empty batch line stays empty");
    } else {
      // Equality of the two flags rules out both an output beside an error and a row with neither.
      require(rows[i].error.has_value() == rows[i].output.empty(),
              "a batch line has either an output or an error");
      // The check works in both directions: a tab in the stored input must give severalColumns,
      // and that code must not appear without a tab. A row without an error compares unequal to
      // the code.
      const bool cells = rows[i].input.find('\t') != std::string::npos;
      require(cells == (rows[i].error == tallyfold::ErrorCode::severalColumns),
              "exactly a line of several cells is refused as such");
    }
  }
  return 0;
}
