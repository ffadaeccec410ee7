/*
 * Scans an ascending table for an amount's bracket, then taxes the whole amount at that rate, less
 * a quick deduction that makes up for the lower rates below.
 */
#include "tools/tax/iit_rates.hpp"

#include "common/amount_helpers.hpp"
#include "tools/tax/non_negative.hpp"

namespace tallyfold {

const IitBracket& bracketFor(std::span<const IitBracket> brackets, double amount) {
  const double clamped = nonNegative(amount);
  for (const IitBracket& bracket : brackets) {
    if (!bracket.max || clamped <= *bracket.max) return bracket;
  }
  // Reached only if every bracket has a bound and none admits the amount; back() needs a non-empty
  // table.
  return brackets.back();
}

const IitBracket& iitBracketFor(double taxable) { return bracketFor(iitRateTable.brackets, taxable); }

double taxOnCumulative(double taxable) {
  const double amount = nonNegative(taxable);
  const IitBracket& bracket = iitBracketFor(amount);
  return roundTo(amount * bracket.rate - bracket.quickDeduction, 2);
}

}  // namespace tallyfold
