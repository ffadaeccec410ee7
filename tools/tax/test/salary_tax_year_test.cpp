/*
 * Checks that the twelve-month calculation agrees with computeSalaryTax run once for each month,
 * and that its totals and its tab-separated text follow from those months. The single-month
 * function serves as the reference, so a change to the tax rules in only one of the two shows up
 * here. Fixed numbers for a gross of 20000 then pin the totals and the exact text.
 */
#include "tools/tax/salary_tax_year.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// The inputs include pay below the taxable threshold, pay in the top bracket, a deduction with a
// decimal part, and texts with separators and brackets.
TEST(SalaryTaxYear, GivesEachMonthAsTheSingleMonthCalculationDoes) {
  const SalaryTaxYearInput inputs[] = {
      {"15000", "2000", "2000"}, {"30000", "3000.5", ""},      {"100000", "", ""},
      {"4000", "", ""},          {"12,345.67", "(0)", "1000"},
  };
  for (const SalaryTaxYearInput& input : inputs) {
    SCOPED_TRACE(input.gross);
    const Result<SalaryTaxYear> year = salaryTaxYear(input);
    ASSERT_TRUE(year.ok()) << errorOf(year);
    // Overwritten in each pass, so after the loop it holds the cumulative tax of month 12.
    double lastCumulativeTax = 0;
    for (int month = 1; month <= 12; ++month) {
      const std::string monthText = std::to_string(month);
      const Result<SalaryTax> single =
          computeSalaryTax({monthText, input.gross, input.social, input.additional});
      ASSERT_TRUE(single.ok()) << errorOf(single);
      // The months array counts from zero, so month 1 is at index 0.
      const SalaryTax& fromYear = year->months[static_cast<std::size_t>(month - 1)];
      EXPECT_EQ(fromYear.cumulativeTaxable, single->cumulativeTaxable) << month;
      EXPECT_EQ(fromYear.ratePercent, single->ratePercent) << month;
      EXPECT_EQ(fromYear.monthTax, single->monthTax) << month;
      EXPECT_EQ(fromYear.netPay, single->netPay) << month;
      lastCumulativeTax = single->cumulativeTax;
    }
    // The months' taxes add up to the year's cumulative tax.
    EXPECT_EQ(year->totalTax, lastCumulativeTax);
  }
}

// Twelve months of 20000 are 240000; less the tax of 19080 that leaves 220920.
TEST(SalaryTaxYear, TotalsTheYearsTaxAndNetPay) {
  const Result<SalaryTaxYear> year = salaryTaxYear({"20000", "", ""});
  ASSERT_TRUE(year.ok()) << errorOf(year);
  EXPECT_EQ(year->totalTax, 19080);
  EXPECT_EQ(year->totalNetPay, 220920);
}

// Two rows have a second bad field after the first, which shows that the earlier one is reported.
TEST(SalaryTaxYear, NamesTheFirstFieldItCannotRead) {
  const std::pair<SalaryTaxYearInput, const char*> cases[] = {
      {{"", "", ""}, "invalidGross"},          {{"-1", "x", ""}, "invalidGross"},
      {{"10000", " ", "x"}, "invalidSocial"},  {{"10000", "", "-1"}, "invalidAdditional"},
      {{"10000", "   ", ""}, "invalidSocial"},
  };
  for (const auto& [input, error] : cases) EXPECT_EQ(errorOf(salaryTaxYear(input)), error) << input.gross;
}

TEST(SalaryTaxYearTsv, WritesTwelveMonthsAndTheTotals) {
  const Result<SalaryTaxYear> year = salaryTaxYear({"20000", "", ""});
  ASSERT_TRUE(year.ok()) << errorOf(year);
  // Months that cross into a higher bracket also catch up on the cumulative tax. In month 3 it
  // reaches 1980 after 900, so 1080 is withheld; in month 10 it reaches 13080 after 10980, so
  // 2100. The totals row leaves the taxable and rate columns empty but keeps their tabs, and the
  // text ends without a line break.
  EXPECT_EQ(salaryTaxYearTsv(*year),
            "月份\t累计应纳税所得额\t税率\t本月个税\t税后工资\n"
            "1月\t15000.00\t3%\t450.00\t19550.00\n"
            "2月\t30000.00\t3%\t450.00\t19550.00\n"
            "3月\t45000.00\t10%\t1080.00\t18920.00\n"
            "4月\t60000.00\t10%\t1500.00\t18500.00\n"
            "5月\t75000.00\t10%\t1500.00\t18500.00\n"
            "6月\t90000.00\t10%\t1500.00\t18500.00\n"
            "7月\t105000.00\t10%\t1500.00\t18500.00\n"
            "8月\t120000.00\t10%\t1500.00\t18500.00\n"
            "9月\t135000.00\t10%\t1500.00\t18500.00\n"
            "10月\t150000.00\t20%\t2100.00\t17900.00\n"
            "11月\t165000.00\t20%\t3000.00\t17000.00\n"
            "12月\t180000.00\t20%\t3000.00\t17000.00\n"
            "合计\t\t\t19080.00\t220920.00");
}

}  // namespace
}  // namespace tallyfold
