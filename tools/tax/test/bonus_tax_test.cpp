/*
 * Pins the bonus tax to the cent around every bracket bound, first for a bonus taxed alone, then
 * for the choice between taxing it alone and adding it to the year's income. Most tests walk a
 * table of cases whose expected values are worked out beforehand and compared exactly, so a change
 * in rounding by one cent fails. The last test ties the monthly table to the annual one, on which
 * the comparison of the two ways depends.
 */
#include "tools/tax/bonus_tax.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "common/test/error_of.hpp"
#include "tools/tax/iit_rates.hpp"

namespace tallyfold {
namespace {

// One bonus as typed and the whole expected result; `net` is the bonus less `tax`, to cents.
struct OwnTaxCase {
  const char* bonus;
  double ratePercent;
  double quickDeduction;
  double tax;
  double net;
};

// A bonus a cent below, at and a cent above each bound of the monthly table times 12:
// the bound itself is taxed in the lower bracket.
TEST(BonusTax, TakesTheBracketOfATwelfthOfTheBonusWithItsBoundInTheLowerOne) {
  // The tax is the whole bonus times the rate, less one quick deduction. 36000 / 12 is 3000, still
  // in the 3 % bracket: 1080. A cent more moves the whole bonus to 10 %: 3600.001 - 210 rounds to
  // 3390.00, so the net falls from 34920.00 to 32610.01.
  const OwnTaxCase cases[] = {
      {"0", 3, 0, 0, 0},
      {"35999.99", 3, 0, 1080.00, 34919.99},
      {"36000", 3, 0, 1080.00, 34920.00},
      {"36000.01", 10, 210, 3390.00, 32610.01},
      {"143999.99", 10, 210, 14190.00, 129809.99},
      {"144000", 10, 210, 14190.00, 129810.00},
      {"144000.01", 20, 1410, 27390.00, 116610.01},
      {"299999.99", 20, 1410, 58590.00, 241409.99},
      {"300000", 20, 1410, 58590.00, 241410.00},
      {"300000.01", 25, 2660, 72340.00, 227660.01},
      {"419999.99", 25, 2660, 102340.00, 317659.99},
      {"420000", 25, 2660, 102340.00, 317660.00},
      {"420000.01", 30, 4410, 121590.00, 298410.01},
      {"659999.99", 30, 4410, 193590.00, 466409.99},
      {"660000", 30, 4410, 193590.00, 466410.00},
      {"660000.01", 35, 7160, 223840.00, 436160.01},
      {"959999.99", 35, 7160, 328840.00, 631159.99},
      {"960000", 35, 7160, 328840.00, 631160.00},
      {"960000.01", 45, 15160, 416840.00, 543160.01},
      // As pasted from a spreadsheet: grouped, more decimals than cents.
      {"36,000.00", 3, 0, 1080.00, 34920.00},
      {"12345.678", 3, 0, 370.37, 11975.31},
  };
  for (const OwnTaxCase& c : cases) {
    SCOPED_TRACE(c.bonus);
    const Result<BonusTax> result = bonusTax(c.bonus);
    // An assertion, because reading the fields of a failed result below would have no value to
    // read.
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->ratePercent, c.ratePercent);
    EXPECT_EQ(result->quickDeduction, c.quickDeduction);
    EXPECT_EQ(result->tax, c.tax);
    EXPECT_EQ(result->net, c.net);
  }
}

struct TrapCase {
  const char* bonus;
  // The bound the bonus has just passed.
  double threshold;  // 0 for no trap
  // How much more would be kept if the bonus were cut back to the bound.
  double netGain;
};

// Each trap runs from a cent above the bound to the last cent whose net is still below
// the bound's; from there on the bonus keeps at least the bound's net.
TEST(BonusTax, WarnsFromACentAboveEachBoundToTheLastCentThatKeepsLess) {
  // The net at 36000 is 34920.00. A bonus of 36000.01 keeps 32610.01, so cutting it back gains
  // 2309.99. At 38566.66 the tax is 3646.67 and the net 34919.99, one cent short; at 38566.67 the
  // net reaches 34920.00 and the trap ends. The last case lies far above the highest bound, where
  // no trap is left.
  const TrapCase cases[] = {
      {"36000", 0, 0},   {"36000.01", 36000, 2309.99},    {"38566.66", 36000, 0.01},    {"38566.67", 0, 0},
      {"144000", 0, 0},  {"144000.01", 144000, 13199.99}, {"160499.99", 144000, 0.01},  {"160500", 0, 0},
      {"300000", 0, 0},  {"300000.01", 300000, 13749.99}, {"318333.32", 300000, 0.01},  {"318333.33", 0, 0},
      {"420000", 0, 0},  {"420000.01", 420000, 19249.99}, {"447499.99", 420000, 0.01},  {"447500", 0, 0},
      {"660000", 0, 0},  {"660000.01", 660000, 30249.99}, {"706538.45", 660000, 0.01},  {"706538.46", 0, 0},
      {"960000", 0, 0},  {"960000.01", 960000, 87999.99}, {"1119999.99", 960000, 0.01}, {"1120000", 0, 0},
      {"5000000", 0, 0},
  };
  for (const TrapCase& c : cases) {
    SCOPED_TRACE(c.bonus);
    const Result<BonusTax> result = bonusTax(c.bonus);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    // Checks both ways at once: a missing trap fails, and so does one reported where 0 says there
    // is none.
    ASSERT_EQ(result->trap.has_value(), c.threshold != 0);
    if (!result->trap) continue;
    EXPECT_EQ(result->trap->threshold, c.threshold);
    EXPECT_EQ(result->trap->netGain, c.netGain);
  }
}

TEST(BonusTax, ReadsOnlyAmountsFromZeroBelowTenTrillion) {
  // An empty bonus is an error here, unlike the optional deductions. Brackets as a minus sign and
  // exponent notation are refused as well, and the last text is the limit itself, which is
  // exclusive.
  for (const char* bonus : {"", " ", "-0.01", "(100)", "abc", "1e5", "10000000000000"}) {
    EXPECT_EQ(errorOf(bonusTax(bonus)), "invalidBonus") << bonus;
  }
  // One cent below the limit is still accepted.
  EXPECT_EQ(errorOf(bonusTax("9999999999999.99")), "ok");
}

// The annual table as the comparison uses it, a cent either side of every bound.
TEST(TaxOnCumulative, TaxesTheAnnualTableWithItsBoundInTheLowerBracket) {
  // The annual quick deduction makes the tax continuous: at 36000 both 3 % and 10 % less 2520 give
  // 1080. That is why the tax stays the same on the three lines of each bound while the rate
  // changes, whereas the bonus tax above jumps.
  const std::tuple<double, double, double> cases[] = {
      {35999.99, 0.03, 1080.00},    {36000, 0.03, 1080.00},    {36000.01, 0.10, 1080.00},
      {143999.99, 0.10, 11880.00},  {144000, 0.10, 11880.00},  {144000.01, 0.20, 11880.00},
      {299999.99, 0.20, 43080.00},  {300000, 0.20, 43080.00},  {300000.01, 0.25, 43080.00},
      {419999.99, 0.25, 73080.00},  {420000, 0.25, 73080.00},  {420000.01, 0.30, 73080.00},
      {659999.99, 0.30, 145080.00}, {660000, 0.30, 145080.00}, {660000.01, 0.35, 145080.00},
      {959999.99, 0.35, 250080.00}, {960000, 0.35, 250080.00}, {960000.01, 0.45, 250080.00},
  };
  for (const auto& [taxable, rate, tax] : cases) {
    SCOPED_TRACE(taxable);
    EXPECT_EQ(iitBracketFor(taxable).rate, rate);
    EXPECT_EQ(taxOnCumulative(taxable), tax);
  }
}

// The input fields stand in the order bonus, year's salary, social, additional, other deductions.
// `taxableIncome` is the salary's alone, without the bonus, and `saving` is the difference of the
// two taxes.
struct ComparisonCase {
  BonusTaxationInput input;
  double taxableIncome;
  double salaryTax;
  double separateTax;
  double combinedTax;
  const char* lower;
  double saving;
};

TEST(BonusTaxation, ComparesTaxingTheBonusOnItsOwnWithAddingItToTheYearsIncome) {
  // The first case in full: 120000 - 60000 - 24000 - 12000 leaves 24000, taxed 720. Separately the
  // bonus adds 1080, giving 1800; combined, 60000 is taxed 6000 - 2520 = 3480, so 1680 is saved.
  // Taxable income must stay negative when the deductions exceed the salary: in the second case
  // -20000 + 36000 leaves only 16000 to tax at 3 %, which is 480.
  const ComparisonCase cases[] = {
      // A modest salary: the bonus on its own stays at 3 %, combined it lifts the year to 10 %.
      {{"36000", "120000", "24000", "12000", ""}, 24000, 720, 1800, 3480, "separate", 1680},
      // Income below the basic deduction: combined, the bonus fills the unused allowance.
      {{"36000", "40000", "", "", ""}, -20000, 0, 1080, 480, "combined", 600},
      // A bonus in the first trap costs more on its own than with the salary.
      {{"36000.01", "96000", "", "", ""}, 36000, 1080, 4470, 4680, "separate", 210},
      // Combined, an allowance left unused takes in the whole bonus.
      {{"10000", "50000", "", "", ""}, -10000, 0, 300, 0, "combined", 300},
      {{"0", "60000", "", "", ""}, 0, 0, 0, 0, "equal", 0},
      {{"12000", "60000", "1000", "500", "500"}, -2000, 0, 360, 300, "combined", 60},
  };
  for (const ComparisonCase& c : cases) {
    SCOPED_TRACE(std::string(c.input.bonus) + " with " + std::string(c.input.salaryIncome));
    const Result<BonusTaxation> result = bonusTaxation(c.input);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    ASSERT_TRUE(result->comparison.has_value());
    const BonusComparison& comparison = *result->comparison;
    EXPECT_EQ(comparison.taxableIncome, c.taxableIncome);
    EXPECT_EQ(comparison.salaryTax, c.salaryTax);
    EXPECT_EQ(comparison.separateTax, c.separateTax);
    EXPECT_EQ(comparison.combinedTax, c.combinedTax);
    EXPECT_EQ(bonusChoiceName(comparison.lower), c.lower);
    EXPECT_EQ(comparison.saving, c.saving);
    // The separate way must use the same bonus tax that the result shows. The sums here are whole
    // numbers, so exact comparison holds.
    EXPECT_EQ(comparison.separateTax, comparison.salaryTax + result->bonus.tax);
  }
}

TEST(BonusTaxation, LeavesTheComparisonOutWithoutTheYearsSalary) {
  const Result<BonusTaxation> result = bonusTaxation({"38566.66", "", "", "", ""});
  ASSERT_TRUE(result.ok()) << errorOf(result);
  EXPECT_FALSE(result->comparison.has_value());
  // 38566.66 at 10 % less 210 is 3646.666, rounded up. The bonus part, trap included, has to be
  // complete without any salary.
  EXPECT_EQ(result->bonus.tax, 3646.67);
  ASSERT_TRUE(result->bonus.trap.has_value());
  EXPECT_EQ(result->bonus.trap->threshold, 36000);
}

struct FailureCase {
  BonusTaxationInput input;
  const char* error;
};

TEST(BonusTaxation, NamesTheFirstFieldItCannotUse) {
  // Several cases hold more than one bad field, which fixes the order of the checks: bonus, salary
  // income, social, additional, other deductions. A deduction of "0" still counts as given and so
  // demands a salary, while a single space is never taken as an empty field.
  const FailureCase cases[] = {
      {{"", "", "", "", ""}, "invalidBonus"},
      {{"-1", "abc", "", "", ""}, "invalidBonus"},
      {{"1000", " ", "", "", ""}, "invalidSalaryIncome"},
      {{"1000", "-1", "", "", ""}, "invalidSalaryIncome"},
      // Deductions with nothing to deduct them from.
      {{"1000", "", "12000", "", ""}, "invalidSalaryIncome"},
      {{"1000", "", "", "", "0"}, "invalidSalaryIncome"},
      {{"1000", "100000", "x", "x", "x"}, "invalidSocial"},
      {{"1000", "100000", "", "-5", ""}, "invalidAdditional"},
      {{"1000", "100000", "", "", " "}, "invalidOtherDeductions"},
      // What the view was once walked through.
      {{"-1", "", "", "", ""}, "invalidBonus"},
      {{"<b>1</b>", "", "", "", ""}, "invalidBonus"},
      {{"1000", "abc", "", "", ""}, "invalidSalaryIncome"},
      {{"1000", "100000", "-1", "", ""}, "invalidSocial"},
      {{"1000", "100000", "", " ", ""}, "invalidAdditional"},
      {{"1000", "100000", "", "", "x"}, "invalidOtherDeductions"},
  };
  for (const FailureCase& c : cases) {
    EXPECT_EQ(errorOf(bonusTaxation(c.input)), c.error) << c.input.bonus << " / " << c.input.salaryIncome;
  }
}

TEST(MonthlyRateBrackets, AreTheAnnualTableDividedByTwelve) {
  // Stops the test before the loop can index past the shorter table.
  ASSERT_EQ(monthlyRateBrackets.size(), iitRateTable.brackets.size());
  for (std::size_t i = 0; i < monthlyRateBrackets.size(); ++i) {
    const IitBracket& monthly = monthlyRateBrackets[i];
    const IitBracket& annual = iitRateTable.brackets[i];
    EXPECT_EQ(monthly.rate, annual.rate);
    EXPECT_EQ(monthly.max.has_value(), annual.max.has_value());
    // The top bracket has no upper bound to compare. The others are whole numbers, such as 3000 *
    // 12 = 36000 with 210 * 12 = 2520, so exact equality is fair.
    if (monthly.max) {
      EXPECT_EQ(*monthly.max * 12, *annual.max);
    }
    EXPECT_EQ(monthly.quickDeduction * 12, annual.quickDeduction);
  }
}

}  // namespace
}  // namespace tallyfold
