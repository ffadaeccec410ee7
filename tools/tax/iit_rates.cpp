#include "tools/tax/iit_rates.hpp"

#include "common/amount_helpers.hpp"
#include "tools/tax/non_negative.hpp"

namespace tallyfold {

const IitBracket& iitBracketFor(double taxable) {
  const double amount = nonNegative(taxable);
  for (const IitBracket& bracket : iitRateTable.brackets) {
    if (!bracket.max || amount <= *bracket.max) return bracket;
  }
  return iitRateTable.brackets.back();
}

double taxOnCumulative(double taxable) {
  const double amount = nonNegative(taxable);
  const IitBracket& bracket = iitBracketFor(amount);
  return roundTo(amount * bracket.rate - bracket.quickDeduction, 2);
}

}  // namespace tallyfold
