/*
 * Turns one typed amount and a rate into net price, tax and gross price. Both splitPriceTax
 * overloads check the amount before the rate, so when both are bad the amount's error is returned,
 * and then share split.
 */
#include "tools/tax/price_tax.hpp"

#include <cmath>
#include <optional>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "tools/tax/vat_rates.hpp"

namespace tallyfold {

namespace {

PriceTaxSplit split(double amount, double rate, TaxMode mode) {
  PriceTaxSplit result;
  result.mode = mode;
  result.rate = rate;
  // Only the shown text is cut to four decimals; the arithmetic uses the full rate.
  result.rateText = plainNumberText(roundTo(rate * 100, 4)) + "%";
  if (mode == TaxMode::inclusive) {
    result.incl = roundTo(amount, 2);
    result.excl = roundTo(result.incl / (1 + rate), 2);
    // Taken as a difference, not as excl x rate, so that the parts add up to the typed price: 100
    // at 0.13 gives 88.50 and 11.50.
    result.tax = roundTo(result.incl - result.excl, 2);
  } else {
    result.excl = roundTo(amount, 2);
    result.tax = roundTo(result.excl * rate, 2);
    // Here the typed price is excl, so the tax is rounded first and the total follows from the
    // sum.
    result.incl = roundTo(result.excl + result.tax, 2);
  }
  result.lines = {formatFixed(result.excl, 2), formatFixed(result.tax, 2), formatFixed(result.incl, 2)};
  return result;
}

}  // namespace

TaxMode taxModeFromText(std::string_view text) {
  return text == "inclusive" ? TaxMode::inclusive : TaxMode::exclusive;
}

std::string_view taxModeText(TaxMode mode) { return mode == TaxMode::inclusive ? "inclusive" : "exclusive"; }

Result<PriceTaxSplit> splitPriceTax(std::string_view amountText, double rate, TaxMode mode) {
  const std::optional<double> amount = parseAmount(amountText);
  if (!amount) return ErrorCode::invalidAmount;
  // A rate of -100 % would divide by zero; no typed rate can be negative or infinite.
  if (!std::isfinite(rate) || rate < 0) return ErrorCode::invalidRate;
  return split(*amount, rate, mode);
}

Result<PriceTaxSplit> splitPriceTax(std::string_view amountText, std::string_view rateText, TaxMode mode) {
  const std::optional<double> amount = parseAmount(amountText);
  if (!amount) return ErrorCode::invalidAmount;
  const std::optional<double> rate = parseTaxRate(rateText);
  if (!rate) return ErrorCode::invalidRate;
  return split(*amount, *rate, mode);
}

}  // namespace tallyfold
