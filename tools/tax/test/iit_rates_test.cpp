/*
 * Checks the annual table against an independent calculation that taxes each slice of an amount at
 * its own rate. The quick deductions are first derived again from the rates and bounds, then the
 * quick formula is compared with the slices at chosen amounts. A fixed list finally settles which
 * bracket a bound belongs to.
 */
#include "tools/tax/iit_rates.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/amount_helpers.hpp"

namespace tallyfold {
namespace {

// The tax on an amount summed slice by slice through the brackets, without quick
// deductions: the definition the quick deductions are derived from.
double progressiveTax(double amount) {
  double tax = 0;
  double lower = 0;
  for (const IitBracket& bracket : iitRateTable.brackets) {
    // The open top bracket takes whatever is left of the amount.
    const double upper = bracket.max ? std::min(*bracket.max, amount) : amount;
    if (upper > lower) tax += (upper - lower) * bracket.rate;
    // An amount on the bound ends here, in the lower bracket. 50000.5 goes on to the second: 1080
    // + 14000.5 * 0.10 = 2480.05.
    if (!bracket.max || amount <= *bracket.max) break;
    lower = *bracket.max;
  }
  return tax;
}

TEST(IitRateTable, EachQuickDeductionMatchesTheTaxAtTheBracketsLowerBound) {
  double lower = 0;
  for (const IitBracket& bracket : iitRateTable.brackets) {
    SCOPED_TRACE("bracket from " + std::to_string(lower));
    // At 36000 the 10 % rate gives 3600 and the slices give 1080, so the quick deduction is 2520.
    EXPECT_EQ(roundTo(lower * bracket.rate - progressiveTax(lower), 2), bracket.quickDeduction);
    if (bracket.max) {
      EXPECT_GT(*bracket.max, lower);
      lower = *bracket.max;
    }
  }
  // Without an open last bracket, large amounts would have no rate.
  EXPECT_FALSE(iitRateTable.brackets.back().max.has_value());
}

TEST(IitRateTable, AgreesWithTheSliceBySliceTaxAcrossTheTable) {
  for (double amount :
       {1.0, 36000.0, 50000.5, 144000.0, 299999.99, 420000.01, 700000.0, 960000.0, 2000000.0}) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(taxOnCumulative(amount), roundTo(progressiveTax(amount), 2));
  }
}

struct BracketCase {
  double taxable;
  double rate;
  double tax;
};

TEST(TaxOnCumulative, PutsABoundInTheLowerBracket) {
  // Income below zero takes the lowest rate and no tax.
  const BracketCase cases[] = {
      {-500, 0.03, 0},          {0, 0.03, 0},           {36000, 0.03, 1080},
      {36000.01, 0.10, 1080},   {72000, 0.10, 4680},    {144000, 0.10, 11880},
      {144000.01, 0.20, 11880}, {960000, 0.35, 250080}, {960000.01, 0.45, 250080},
      {1140000, 0.45, 331080},
  };
  for (const BracketCase& c : cases) {
    SCOPED_TRACE(c.taxable);
    EXPECT_EQ(iitBracketFor(c.taxable).rate, c.rate);
    EXPECT_EQ(taxOnCumulative(c.taxable), c.tax);
  }
}

}  // namespace
}  // namespace tallyfold
