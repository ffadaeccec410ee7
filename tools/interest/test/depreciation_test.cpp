/*
 * Checks depreciation schedules from typed input to the monthly and yearly rows, for the
 * straight-line, double-declining and sum-of-years'-digits methods. Most tests call
 * computeDepreciation, directly or through depreciate, and compare chosen rows with figures that
 * can be worked by hand. The common thread is rounding: amounts are in cents, and the schedule
 * must still end exactly at the salvage value. The remaining tests cover the texts accepted for
 * years, methods and start months, and which error wins when several inputs are bad.
 */
#include "tools/interest/depreciation.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/amount_helpers.hpp"
#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// Runs a case with the method and start month left empty. An empty method reads as straight line,
// so tests using this helper cover that method without a calendar start.
Result<Depreciation> depreciate(std::string cost, std::string salvage, std::string years) {
  return computeDepreciation({std::move(cost), std::move(salvage), std::move(years), "", ""});
}

// The expected values of one monthly row, in the order the brace lists below give them: period,
// year, month of that year, amount, accumulated, book value.
struct Row {
  int period, year, month;
  double amount, accumulated, bookValue;
};

void expectRow(const DepreciationRow& actual, const Row& expected) {
  // The trace lasts until the function returns, so a failure in any field below names its period.
  SCOPED_TRACE("period " + std::to_string(expected.period));
  EXPECT_EQ(actual.period, expected.period);
  EXPECT_EQ(actual.year, expected.year);
  EXPECT_EQ(actual.month, expected.month);
  EXPECT_EQ(actual.amount, expected.amount);
  EXPECT_EQ(actual.accumulated, expected.accumulated);
  EXPECT_EQ(actual.bookValue, expected.bookValue);
}

// A value must be whole, not merely written without a point: "5.0" is 5, while "2.5" and "5.5年"
// are refused, not cut down. "5个月" is refused for its unit, and 100 is the longest life accepted.
TEST(ParseUsefulYears, ReadsWholeYearsAndRefusesFractionsAndOtherWords) {
  const struct {
    std::string text;
    std::optional<int> expected;
  } cases[] = {
      {"5", 5},
      {" 5 ", 5},
      {"5年", 5},
      {"5 年", 5},
      {"100", 100},
      {"101", std::nullopt},
      {"0", std::nullopt},
      {"-2", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"2.5", std::nullopt},
      {"5.5年", std::nullopt},
      {"5个月", std::nullopt},
      {"5.0", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseUsefulYears(c.text), c.expected);
  }
}

// 115000 over 60 months is 1916.666..., rounded to 1916.67. After 59 months that makes 113083.53,
// so the last month takes 1916.47.
TEST(ComputeDepreciation, FiveYearsLeaveTheRoundingRemainderToTheLastMonth) {
  const Result<Depreciation> result = depreciate("120000", "5000", "5");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->cost, 120000);
  EXPECT_EQ(result->salvage, 5000);
  EXPECT_EQ(result->years, 5);
  EXPECT_EQ(result->depreciable, 115000);
  // The annual figure is 115000 / 5, not twelve rounded months, which come to 23000.04 in the row
  // for period 12 below.
  EXPECT_EQ(result->annual, 23000);
  EXPECT_EQ(result->monthly, 1916.67);
  ASSERT_EQ(result->schedule.size(), 60u);
  expectRow(result->schedule[0], {1, 1, 1, 1916.67, 1916.67, 118083.33});
  expectRow(result->schedule[11], {12, 1, 12, 1916.67, 23000.04, 96999.96});
  // Period 13 opens year 2, so the month goes back to 1 while the accumulated amount runs on.
  expectRow(result->schedule[12], {13, 2, 1, 1916.67, 24916.71, 95083.29});
  expectRow(result->schedule[58], {59, 5, 11, 1916.67, 113083.53, 6916.47});
  expectRow(result->schedule[59], {60, 5, 12, 1916.47, 115000, 5000});
}

// The share is rounded to cents before it is used, and salvagePercent is set when the text ended
// in a percent sign, ASCII or full-width. A typed 0% therefore still reports a percent of 0, while
// a plain amount reports none.
TEST(ComputeDepreciation, ReadsASalvageEndingInPercentAsThatShareOfTheCost) {
  struct Case {
    const char* cost;
    const char* salvage;
    double amount;
    std::optional<double> percent;
  };
  const Case cases[] = {
      {"120000", "5%", 6000, 5},     {"120000", " 5 \uFF05", 6000, 5},
      {"1000.01", "3%", 30, 3},       // 30.0003 to cents
      {"333.33", "2.5%", 8.33, 2.5},  // 8.33325 to cents
      {"120000", "0%", 0, 0},        {"120000", "5000", 5000, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cost) + " / " + c.salvage);
    const Result<Depreciation> result = depreciate(c.cost, c.salvage, "5");
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->salvage, c.amount);
    EXPECT_EQ(result->salvagePercent, c.percent);
    // The subtraction is rounded because the difference of two cent amounts need not be the double
    // nearest to a whole cent.
    EXPECT_EQ(result->depreciable, roundTo(parseAmount(c.cost).value() - c.amount));
  }
  // The salvage reading is stricter than parseAnnualRate, which accepts "5%%" as 0.05.
  for (const char* salvage : {"-5%", "%", "abc%", "5%%"}) {
    EXPECT_EQ(errorOf(depreciate("120000", salvage, "5")), "invalidSalvage") << salvage;
  }
  // A share of 100% makes the salvage equal to the cost and leaves nothing to depreciate, the same
  // error as typing the full amount.
  EXPECT_EQ(errorOf(depreciate("120000", "100%", "5")), "salvageTooHigh");
}

// Eleven months at 8.33 make 91.63, so the twelfth takes 8.37. An empty salvage counts as 0.
TEST(ComputeDepreciation, OneYearWithoutSalvageEndsAtZeroBookValue) {
  const Result<Depreciation> result = depreciate("100", "", "1");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->salvage, 0);
  EXPECT_EQ(result->monthly, 8.33);
  EXPECT_EQ(result->annual, 100);
  ASSERT_EQ(result->schedule.size(), 12u);
  expectRow(result->schedule[11], {12, 1, 12, 8.37, 100, 0});
}

// Cost 10 over 30 years: 0.03 a month (0.0278 rounded) would depreciate 10.00 by
// month 334 and go on. A month takes at most what is left, so month 334 takes 0.01
// and every later month nothing; the book value never passes the salvage value.
TEST(ComputeDepreciation, AMonthlyAmountTooLargeForTheLifeStopsAtTheSalvageValue) {
  const Result<Depreciation> result = depreciate("10", "", "30");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->monthly, 0.03);
  ASSERT_EQ(result->schedule.size(), 360u);
  // 333 months at 0.03 make 9.99 and leave one cent. Period 333 is 27 full years and 9 months,
  // hence year 28, month 9.
  expectRow(result->schedule[332], {333, 28, 9, 0.03, 9.99, 0.01});
  expectRow(result->schedule[333], {334, 28, 10, 0.01, 10, 0});
  expectRow(result->schedule[334], {335, 28, 11, 0, 10, 0});
  expectRow(result->schedule[359], {360, 30, 12, 0, 10, 0});
  for (const DepreciationRow& row : result->schedule) {
    EXPECT_GE(row.amount, 0);
    EXPECT_GE(row.bookValue, 0);
  }
}

// Cost 10 over 50 years: 0.02 a month would pass the cost after 500 of 600 months.
TEST(ComputeDepreciation, TwoCentsAMonthOverFiftyYearsNeverPassTheCost) {
  const Result<Depreciation> result = depreciate("10", "", "50");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->monthly, 0.02);
  ASSERT_EQ(result->schedule.size(), 600u);
  for (const DepreciationRow& row : result->schedule) {
    EXPECT_GE(row.amount, 0);
    EXPECT_GE(row.bookValue, 0);
  }
  // 10 / 600 rounds up to 0.02, which uses up the cost at month 500; the last hundred rows still
  // exist, with an amount of 0.
  expectRow(result->schedule.back(), {600, 50, 12, 0, 10, 0});
}

// Where doubles step by 1/256, adding the last month to the cent-rounded total and
// rounding again gave 33333516666666.98 and a book value of -0.01.
TEST(ComputeDepreciation, AHugeCostStillEndsAtTheDepreciableAmount) {
  const Result<Depreciation> result = depreciate("33333516666666.97", "", "9");
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result->schedule.size(), 108u);
  // 107 exact payments of 308643672839.51 would end in .57, not .69: at this size a double cannot
  // hold cents exactly and the running total drifts. The last month is therefore the cost less the
  // total reached, 308643672839.28, which brings the book value to exactly 0.
  expectRow(result->schedule[106], {107, 9, 11, 308643672839.51, 33024872993827.69, 308643672839.28});
  expectRow(result->schedule.back(), {108, 9, 12, 308643672839.28, 33333516666666.97, 0});
}

TEST(ComputeDepreciation, AHundredYearsComputeTwelveHundredMonths) {
  const Result<Depreciation> result = depreciate("1000000", "1", "100");
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result->schedule.size(), 1200u);
  // 999999 / 1200 rounds down to 833.33. The first 1199 months make 999162.67, so the last takes
  // 836.33, three more than the others.
  expectRow(result->schedule.back(), {1200, 100, 12, 836.33, 999999, 1});
}

// Year by year, worked by hand: double-declining takes 2 / N of the book value until
// the last two years split what is left above the salvage; sum-of-years'-digits takes
// (N - y + 1) / (N(N + 1) / 2) of cost less salvage, the last year the rest.
TEST(ComputeDepreciation, DecliningMethodsYearByYearEndAtTheSalvageValue) {
  const struct {
    std::string method, cost, salvage, years;
    std::vector<double> amounts;
  } cases[] = {
      {"doubleDeclining", "10000", "", "1", {10000}},
      {"doubleDeclining", "10000", "400", "1", {9600}},
      {"doubleDeclining", "10000", "", "2", {5000, 5000}},
      {"doubleDeclining", "10000", "400", "2", {4800, 4800}},
      {"doubleDeclining", "10000", "", "3", {6666.67, 1666.67, 1666.66}},
      {"doubleDeclining", "10000", "400", "3", {6666.67, 1466.67, 1466.66}},
      // Twice the rate would pass the salvage: it stops there.
      {"doubleDeclining", "10000", "4000", "3", {6000, 0, 0}},
      {"doubleDeclining", "10000", "", "5", {4000, 2400, 1440, 1080, 1080}},
      {"doubleDeclining", "10000", "400", "5", {4000, 2400, 1440, 880, 880}},
      {"doubleDeclining",
       "10000",
       "",
       "10",
       {2000, 1600, 1280, 1024, 819.20, 655.36, 524.29, 419.43, 838.86, 838.86}},
      {"doubleDeclining",
       "10000",
       "400",
       "10",
       {2000, 1600, 1280, 1024, 819.20, 655.36, 524.29, 419.43, 638.86, 638.86}},
      {"sumOfYearsDigits", "10000", "", "1", {10000}},
      {"sumOfYearsDigits", "10000", "400", "1", {9600}},
      {"sumOfYearsDigits", "10000", "", "2", {6666.67, 3333.33}},
      {"sumOfYearsDigits", "10000", "400", "2", {6400, 3200}},
      {"sumOfYearsDigits", "10000", "", "3", {5000, 3333.33, 1666.67}},
      {"sumOfYearsDigits", "10000", "400", "3", {4800, 3200, 1600}},
      {"sumOfYearsDigits", "10000", "", "5", {3333.33, 2666.67, 2000, 1333.33, 666.67}},
      {"sumOfYearsDigits", "10000", "400", "5", {3200, 2560, 1920, 1280, 640}},
      {"sumOfYearsDigits",
       "10000",
       "",
       "10",
       {1818.18, 1636.36, 1454.55, 1272.73, 1090.91, 909.09, 727.27, 545.45, 363.64, 181.82}},
      {"sumOfYearsDigits",
       "10000",
       "400",
       "10",
       {1745.45, 1570.91, 1396.36, 1221.82, 1047.27, 872.73, 698.18, 523.64, 349.09, 174.55}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + " " + c.cost + " / " + c.salvage + " / " + c.years);
    const Result<Depreciation> result = computeDepreciation({c.cost, c.salvage, c.years, c.method, ""});
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result->yearly.size(), c.amounts.size());
    ASSERT_EQ(result->schedule.size(), c.amounts.size() * 12);
    double accumulated = 0;
    for (std::size_t y = 0; y < c.amounts.size(); ++y) {
      // The running sum is rounded at each step so that it can be compared exactly with the
      // accumulated amounts.
      accumulated = roundTo(accumulated + c.amounts[y]);
      EXPECT_EQ(result->yearly[y].year, static_cast<int>(y) + 1);
      EXPECT_EQ(result->yearly[y].amount, c.amounts[y]) << "year " << y + 1;
      EXPECT_EQ(result->yearly[y].accumulated, accumulated) << "year " << y + 1;
      // Index y * 12 + 11 is the twelfth month of year y + 1, where the monthly rows must meet the
      // yearly total to the cent.
      EXPECT_EQ(result->schedule[y * 12 + 11].accumulated, accumulated) << "year " << y + 1;
    }
    EXPECT_EQ(result->schedule.back().bookValue, result->salvage);
    EXPECT_EQ(result->yearly.back().bookValue, result->salvage);
    // For these two methods the years differ, and the annual figure is that of the first year.
    EXPECT_EQ(result->annual, c.amounts.front());
  }
}

TEST(ComputeDepreciation, AYearSpreadsOverItsMonthsWithTheRestInTheTwelfth) {
  // Double-declining, 10000 over 5 years: 4000.00 in year 1 is 333.33 a month and
  // 333.37 in the twelfth; 2400.00 in year 2 is 200.00 a month.
  const Result<Depreciation> result = computeDepreciation({"10000", "", "5", "doubleDeclining", ""});
  ASSERT_TRUE(result.ok());
  expectRow(result->schedule[0], {1, 1, 1, 333.33, 333.33, 9666.67});
  // Eleven months at 333.33 make 3666.63, which is why the twelfth has to be 333.37 to reach 4000.
  expectRow(result->schedule[10], {11, 1, 11, 333.33, 3666.63, 6333.37});
  expectRow(result->schedule[11], {12, 1, 12, 333.37, 4000, 6000});
  expectRow(result->schedule[12], {13, 2, 1, 200, 4200, 5800});
  // As the months differ too, the monthly figure is that of the first month.
  EXPECT_EQ(result->monthly, 333.33);
  EXPECT_EQ(result->method, DepreciationMethod::doubleDeclining);

  // Straight line is unchanged by the new inputs, and its years are the months added up.
  const Result<Depreciation> plain = computeDepreciation({"120000", "5000", "5", "straightLine", "2026-04"});
  ASSERT_TRUE(plain.ok());
  expectRow(plain->schedule.back(), {60, 5, 12, 1916.47, 115000, 5000});
  EXPECT_EQ(plain->annual, 23000);
  // Yearly rows follow the monthly ones: 12 * 1916.67 = 23000.04. The last year has eleven such
  // months and one of 1916.47, which makes 22999.84.
  EXPECT_EQ(plain->yearly[0].amount, 23000.04);
  EXPECT_EQ(plain->yearly[4].amount, 22999.84);
  // The assertion stops the test here if no month was read, since the next line dereferences the
  // optional.
  ASSERT_TRUE(plain->startMonth.has_value());
  EXPECT_EQ(*plain->startMonth, (YearMonth{2026, 4}));
}

// The page writes back the method the result names, so every name reads as its method.
TEST(DepreciationMethodName, ReadsBackAsTheMethodItNames) {
  for (const DepreciationMethod method :
       {DepreciationMethod::straightLine, DepreciationMethod::doubleDeclining,
        DepreciationMethod::sumOfYearsDigits}) {
    SCOPED_TRACE(std::string(depreciationMethodName(method)));
    EXPECT_EQ(parseDepreciationMethod(depreciationMethodName(method)), method);
  }
  // Empty text has a meaning of its own, straight line, while names are matched with case: a
  // capital D is enough to be refused.
  EXPECT_EQ(parseDepreciationMethod(""), DepreciationMethod::straightLine);
  EXPECT_EQ(parseDepreciationMethod("DoubleDeclining"), std::nullopt);
}

// The start month is checked against the length of the life: 60 months from 9995-01 end at 9999-12
// and pass, while from 9999-02 they run beyond it. For input that is accepted, errorOf gives "ok".
TEST(ComputeDepreciation, RefusesAnUnknownMethodAndABadStartMonth) {
  const struct {
    std::string method, startMonth, error;
  } cases[] = {
      {"declining", "", "invalidMethod"},
      {"doubleDeclining", "2026-13", "invalidStartMonth"},
      {"sumOfYearsDigits", "2026-04-01", "invalidStartMonth"},
      {"", "9999-02", "invalidStartMonth"},  // five years run past 9999-12
      {"", "9995-01", "ok"},
      {"", " 2026年4月 ", "ok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + " / " + c.startMonth);
    EXPECT_EQ(errorOf(computeDepreciation({"1000", "", "5", c.method, c.startMonth})), c.error);
  }
  // What the view was once walked through, two years of 2400.
  for (const char* startMonth : {"2026-13", "2026-04-01", "26-04", "四月"}) {
    EXPECT_EQ(errorOf(computeDepreciation({"2400", "", "2", "", startMonth})), "invalidStartMonth")
        << startMonth;
  }
}

// Inputs are judged in the order cost, salvage, salvage against cost, years. So "abc", "x", "x" is
// invalidCost, and a salvage of 150 on a cost of 100 is salvageTooHigh even when the years are 0.
// A salvage of spaces is an error, unlike an empty one, and a salvage equal to the cost is already
// too high.
TEST(ComputeDepreciation, ReportsTheFirstBadInputInOrder) {
  const struct {
    const char* cost;
    const char* salvage;
    const char* years;
    const char* error;
  } cases[] = {
      {"0", "", "5", "invalidCost"},
      {"-100", "", "5", "invalidCost"},
      {"", "", "5", "invalidCost"},
      {"abc", "x", "x", "invalidCost"},
      {"100", "   ", "5", "invalidSalvage"},
      {"100", "-1", "5", "invalidSalvage"},
      {"100", "five", "5", "invalidSalvage"},
      {"100", "100", "5", "salvageTooHigh"},
      {"100", "150", "0", "salvageTooHigh"},
      {"100", "10", "0", "invalidYears"},
      {"100", "10", "", "invalidYears"},
      {"100", "10", "years", "invalidYears"},
      {"100", "10", "101", "invalidYears"},
      // What the view was once walked through.
      {"-5", "", "5", "invalidCost"},
      {"120000", "  ", "5", "invalidSalvage"},
      {"120000", "-1", "5", "invalidSalvage"},
      {"120000", "120000", "5", "salvageTooHigh"},
      {"120000", "130000", "abc", "salvageTooHigh"},
      {"120000", "", "0", "invalidYears"},
      {"120000", "", "", "invalidYears"},
      {"120000", "", "abc", "invalidYears"},
      {"120000", "", "101", "invalidYears"},
      {"120000", "", "2.5", "invalidYears"},
      {"120000", "", "5个月", "invalidYears"},
      {"<b>120000</b>", "", "5", "invalidCost"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cost) + " / " + c.salvage + " / " + c.years);
    const Result<Depreciation> result = depreciate(c.cost, c.salvage, c.years);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

}  // namespace
}  // namespace tallyfold
