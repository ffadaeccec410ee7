/*
 * Checks that splitPriceTax divides an amount into a part without tax, the tax and a part with
 * tax, for rates given as numbers and as text, and that tax modes convert to and from text. Most
 * tests loop over a set of inputs and set a trace for each, so that a failure names the input
 * behind it. Results are asserted to be ok before they are dereferenced, and failures are compared
 * by the error name that errorOf gives.
 */
#include "tools/tax/price_tax.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

struct SplitCase {
  const char* amount;
  double rate;
  TaxMode mode;
  const char* excl;
  const char* tax;
  const char* incl;
};

// In inclusive mode the amount already holds the tax: 100 / 1.13 = 88.4956 gives 88.50, and the
// remaining 11.50 is the tax. In exclusive mode the tax goes on top: 1000 at 0.09 gives 90.00 and
// 1090.00. For 0.01 the net part rounds up to the whole cent, which leaves a tax of 0.00.
TEST(SplitPriceTax, SplitsToCentsThatAddUp) {
  const SplitCase cases[] = {
      {"1130", 0.13, TaxMode::inclusive, "1000.00", "130.00", "1130.00"},
      {"100", 0.13, TaxMode::inclusive, "88.50", "11.50", "100.00"},
      {"1", 0.13, TaxMode::inclusive, "0.88", "0.12", "1.00"},
      {"0.01", 0.13, TaxMode::inclusive, "0.01", "0.00", "0.01"},
      {"1,130.00", 0.13, TaxMode::inclusive, "1000.00", "130.00", "1130.00"},
      {"1000", 0.06, TaxMode::inclusive, "943.40", "56.60", "1000.00"},
      {"1000", 0.01, TaxMode::inclusive, "990.10", "9.90", "1000.00"},
      {"-1130", 0.13, TaxMode::inclusive, "-1000.00", "-130.00", "-1130.00"},
      {"1000", 0.13, TaxMode::exclusive, "1000.00", "130.00", "1130.00"},
      {"1000", 0.09, TaxMode::exclusive, "1000.00", "90.00", "1090.00"},
      {"(1000)", 0.09, TaxMode::exclusive, "-1000.00", "-90.00", "-1090.00"},
      {"1000", 0, TaxMode::inclusive, "1000.00", "0.00", "1000.00"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(std::string(c.amount) + " at " + std::to_string(c.rate) + " " +
                 std::string(taxModeText(c.mode)));
    const Result<PriceTaxSplit> split = splitPriceTax(c.amount, c.rate, c.mode);
    // A failed ASSERT leaves the whole test, so later rows do not run; the EXPECT lines below it
    // let the loop go on.
    ASSERT_TRUE(split.ok()) << errorOf(split);
    EXPECT_EQ(split->lines.excl, c.excl);
    EXPECT_EQ(split->lines.tax, c.tax);
    EXPECT_EQ(split->lines.incl, c.incl);
    EXPECT_EQ(split->mode, c.mode);
    EXPECT_EQ(split->rate, c.rate);
  }
}

TEST(SplitPriceTax, GivesTheAmountsAsCentValues) {
  // No mode is passed here, so this also fixes inclusive as the default.
  const Result<PriceTaxSplit> split = splitPriceTax("100", 0.13);
  ASSERT_TRUE(split.ok());
  EXPECT_EQ(split->mode, TaxMode::inclusive);
  EXPECT_EQ(split->excl, 88.5);
  EXPECT_EQ(split->tax, 11.5);
  EXPECT_EQ(split->incl, 100);
}

struct RateTextCase {
  const char* rate;
  const char* rateText;
  double fraction;
};

// A bare number above 1 is a percentage and one of 1 or less a fraction, so "1" is 100% but "13"
// is 13%. The fraction keeps six decimals: 0.1234567 becomes 0.123457, written as 12.3457%.
TEST(SplitPriceTax, ReadsARateTextAndWritesItAsAPercentage) {
  const RateTextCase cases[] = {
      {"13", "13%", 0.13},    {"13\uFF05", "13%", 0.13}, {"0.13", "13%", 0.13},
      {"6.5", "6.5%", 0.065}, {"13.5%", "13.5%", 0.135}, {"0.1234567", "12.3457%", 0.123457},
      {"1", "100%", 1},       {"100", "100%", 1},        {"150", "150%", 1.5},
      {"0", "0%", 0},
  };
  for (const RateTextCase& c : cases) {
    SCOPED_TRACE(c.rate);
    const Result<PriceTaxSplit> split = splitPriceTax("1000", std::string_view(c.rate));
    ASSERT_TRUE(split.ok()) << errorOf(split);
    EXPECT_EQ(split->rateText, c.rateText);
    EXPECT_EQ(split->rate, c.fraction);
  }
}

TEST(SplitPriceTax, ReportsAnUnreadableAmountBeforeAnUnreadableRate) {
  // With both arguments unreadable the amount's error must win; the second check shows that a good
  // rate does not change it.
  for (const char* amount : {"", "abc", "1e3", "-(5)", ".5", "<img src=x onerror=alert(1)>"}) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(errorOf(splitPriceTax(amount, std::string_view("abc"))), "invalidAmount");
    EXPECT_EQ(errorOf(splitPriceTax(amount, 0.13)), "invalidAmount");
  }
  for (const char* rate : {"", "   ", "abc", "-5", "%", "Infinity"}) {
    SCOPED_TRACE(rate);
    for (const char* amount : {"1000", "500"}) {
      EXPECT_EQ(errorOf(splitPriceTax(amount, std::string_view(rate))), "invalidRate") << amount;
    }
  }
}

TEST(SplitPriceTax, RejectsANumericRateNoTypedRateCouldGive) {
  for (double rate :
       {-1.0, -0.01, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(rate);
    const Result<PriceTaxSplit> split = splitPriceTax("1000", rate);
    EXPECT_EQ(errorOf(split), "invalidRate");
  }
}

TEST(TaxModeFromText, TakesEveryTextButInclusiveAsExclusive) {
  EXPECT_EQ(taxModeFromText("inclusive"), TaxMode::inclusive);
  EXPECT_EQ(taxModeFromText("exclusive"), TaxMode::exclusive);
  // An unknown text gives exclusive instead of an error.
  EXPECT_EQ(taxModeFromText("other"), TaxMode::exclusive);
  EXPECT_EQ(taxModeText(taxModeFromText("inclusive")), "inclusive");
  EXPECT_EQ(taxModeText(TaxMode::exclusive), "exclusive");
}

}  // namespace
}  // namespace tallyfold
