#pragma once
// Splitting an amount into the price without VAT, the VAT and the price with VAT.
// All three are rounded to cents so that excl + tax == incl holds on the cent values.
#include <string>
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

// Which of the two prices the typed amount is.
enum class TaxMode { inclusive, exclusive };

// "inclusive" is inclusive; every other text is exclusive.
TaxMode taxModeFromText(std::string_view text);
std::string_view taxModeText(TaxMode mode);

struct PriceTaxLines {
  std::string excl;
  std::string tax;
  std::string incl;
};

struct PriceTaxSplit {
  TaxMode mode = TaxMode::inclusive;
  double rate = 0;       // fraction
  std::string rateText;  // "13%", "6.5%", "12.3457%"
  double excl = 0;
  double tax = 0;
  double incl = 0;
  PriceTaxLines lines;  // the three amounts with 2 decimals
};

// `rate` as a fraction. Text parseAmount cannot read is "invalidAmount"; a rate that
// is negative or not finite is "invalidRate", like an unreadable one.
// splitPriceTax("1130", 0.13)->lines.excl == "1000.00"
Result<PriceTaxSplit> splitPriceTax(std::string_view amountText, double rate,
                                    TaxMode mode = TaxMode::inclusive);

// `rateText` read with parseTaxRate: "13", "13%" and "0.13" are the same rate.
Result<PriceTaxSplit> splitPriceTax(std::string_view amountText, std::string_view rateText,
                                    TaxMode mode = TaxMode::inclusive);

}  // namespace tallyfold
