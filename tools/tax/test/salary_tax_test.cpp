/*
 * Checks the monthly withholding of salary tax, where the tax of one month is the cumulative tax
 * up to that month less the cumulative tax up to the month before. One table holds worked results,
 * two short tests cover how the input texts are read and rounded, and a last table fixes which
 * field is blamed when several are bad. All inputs are texts, as a user would type them.
 */
#include "tools/tax/salary_tax.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

struct SalaryCase {
  SalaryTaxInput input;
  double cumulativeTaxable;
  double ratePercent;
  double monthTax;
  double netPay;
  double cumulativeTax;
};

// The rows fit a cumulative taxable amount of month × (gross − 5000 − social − additional), held
// at zero when negative. Row two gives 12 × 6000 = 72000 and a cumulative tax of 4680; eleven
// months give 4080, so month 12 withholds 600. Net pay is gross less social and the month's tax,
// 15000 − 2000 − 600 = 12400; the additional deduction lowers only the taxable amount.
TEST(ComputeSalaryTax, WithholdsTheMonthsShareOfTheCumulativeTax) {
  const SalaryCase cases[] = {
      {{"1", "15000", "2000", "2000"}, 6000, 3, 180, 12820, 180},
      {{"12", "15000", "2000", "2000"}, 72000, 10, 600, 12400, 4680},
      {{"4", "20000", "", ""}, 60000, 10, 1500, 18500, 3480},
      {{"12", "20000", "", ""}, 180000, 20, 3000, 17000, 19080},
      {{"12", "100000", "", ""}, 1140000, 45, 42750, 57250, 331080},
      {{"1", "5000", "", ""}, 0, 3, 0, 5000, 0},
      {{"1", "3000", "", ""}, 0, 3, 0, 3000, 0},
      {{"1", "8000", "5000", ""}, 0, 3, 0, 3000, 0},
      // Special deductions above the pay leave a negative net pay.
      {{"1", "5000", "6000", ""}, 0, 3, 0, -1000, 0},
      {{"1", "3000", "4000", ""}, 0, 3, 0, -1000, 0},
      {{"12", "100,000", "", ""}, 1140000, 45, 42750, 57250, 331080},
  };
  for (const SalaryCase& c : cases) {
    SCOPED_TRACE("month " + std::string(c.input.month) + ", gross " + std::string(c.input.gross));
    const Result<SalaryTax> result = computeSalaryTax(c.input);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->cumulativeTaxable, c.cumulativeTaxable);
    EXPECT_EQ(result->ratePercent, c.ratePercent);
    EXPECT_EQ(result->monthTax, c.monthTax);
    EXPECT_EQ(result->netPay, c.netPay);
    EXPECT_EQ(result->cumulativeTax, c.cumulativeTax);
  }
}

TEST(ComputeSalaryTax, EchoesTheInputsToCents) {
  // Spaces around the month, thousands separators and a bracketed zero must all read. "(0)" is
  // accepted because it is not below zero, whereas "(100)" as gross is an error in the failure
  // table.
  const Result<SalaryTax> result = computeSalaryTax({" 3 ", "12,345.678", "(0)", "1000.004"});
  ASSERT_TRUE(result.ok()) << errorOf(result);
  EXPECT_EQ(result->gross, 12345.68);
  EXPECT_EQ(result->social, 0);
  EXPECT_EQ(result->additional, 1000);
}

TEST(ComputeSalaryTax, ReadsTheMonthsLeadingWholeNumber) {
  // The fraction in "12.9" is dropped, not rounded up to 13, which would be out of range. Month 12
  // shows in the result as 12 × 15000 = 180000.
  for (const char* month : {"12.9", "12月", "+12"}) {
    SCOPED_TRACE(month);
    const Result<SalaryTax> result = computeSalaryTax({month, "20000", "", ""});
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->cumulativeTaxable, 180000);
  }
}

struct FailureCase {
  SalaryTaxInput input;
  const char* error;
};

// Fields are judged in the order month, gross, social, additional, and the first bad one names the
// error. An empty deduction counts as zero, but one of spaces only is an error; an empty month or
// gross is an error too.
TEST(ComputeSalaryTax, NamesTheFirstFieldItCannotRead) {
  const FailureCase cases[] = {
      {{"", "15000", "", ""}, "invalidMonth"},
      {{"0", "15000", "", ""}, "invalidMonth"},
      {{"13", "15000", "", ""}, "invalidMonth"},
      {{"-1", "15000", "", ""}, "invalidMonth"},
      {{"abc", "abc", "abc", "abc"}, "invalidMonth"},
      {{"1", "", "", ""}, "invalidGross"},
      {{"1", "-1", "", ""}, "invalidGross"},
      {{"1", "(100)", "", ""}, "invalidGross"},
      {{"1", "abc", "abc", "abc"}, "invalidGross"},
      {{"1", "15000", "   ", ""}, "invalidSocial"},
      {{"1", "15000", "-5", "abc"}, "invalidSocial"},
      {{"1", "15000", "2000", "abc"}, "invalidAdditional"},
      {{"1", "15000", "", " "}, "invalidAdditional"},
      // What the view was once walked through.
      {{"1", "<img src=x onerror=alert(1)>", "", ""}, "invalidGross"},
      {{"1", "10000", "   ", ""}, "invalidSocial"},
      {{"1", "10000", "-5", ""}, "invalidSocial"},
      {{"1", "10000", "", "abc"}, "invalidAdditional"},
  };
  for (const FailureCase& c : cases) {
    // The quotes make empty and blank fields visible in the trace.
    SCOPED_TRACE("month '" + std::string(c.input.month) + "', gross '" + std::string(c.input.gross) +
                 "', social '" + std::string(c.input.social) + "', additional '" +
                 std::string(c.input.additional) + "'");
    const Result<SalaryTax> result = computeSalaryTax(c.input);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

}  // namespace
}  // namespace tallyfold
