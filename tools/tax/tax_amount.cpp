/*
 * Turns money text into an amount within the tools' range, or into nothing.
 */
#include "tools/tax/tax_amount.hpp"

#include "common/amount_helpers.hpp"

namespace tallyfold {

std::optional<double> readTaxAmount(std::string_view text) {
  const std::optional<double> amount = parseAmount(text);
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!amount || !(*amount >= 0 && *amount < taxAmountLimit)) return std::nullopt;
  // -0 reads as 0, so no result shows "-0.00".
  return *amount + 0.0;
}

std::optional<double> readOptionalTaxAmount(std::string_view text) {
  return text.empty() ? 0.0 : readTaxAmount(text);
}

}  // namespace tallyfold
