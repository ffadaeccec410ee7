#include "tools/interest/depreciation.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/amount_helpers.hpp"
#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

Result<Depreciation> depreciate(std::string cost, std::string salvage, std::string years) {
  return computeDepreciation({std::move(cost), std::move(salvage), std::move(years)});
}

struct Row {
  int period, year, month;
  double amount, accumulated, bookValue;
};

void expectRow(const DepreciationRow& actual, const Row& expected) {
  SCOPED_TRACE("period " + std::to_string(expected.period));
  EXPECT_EQ(actual.period, expected.period);
  EXPECT_EQ(actual.year, expected.year);
  EXPECT_EQ(actual.month, expected.month);
  EXPECT_EQ(actual.amount, expected.amount);
  EXPECT_EQ(actual.accumulated, expected.accumulated);
  EXPECT_EQ(actual.bookValue, expected.bookValue);
}

TEST(ParseUsefulYears, ReadsWholeYearsAndRefusesFractionsAndOtherWords) {
  const struct {
    std::string text;
    std::optional<int> expected;
  } cases[] = {
      {"5", 5},           {" 5 ", 5},            {"5年", 5},            {"5 年", 5},
      {"100", 100},       {"101", std::nullopt}, {"0", std::nullopt},   {"-2", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt},
      {"2.5", std::nullopt}, {"5.5年", std::nullopt}, {"5个月", std::nullopt},
      {"5.0", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseUsefulYears(c.text), c.expected);
  }
}

TEST(ComputeDepreciation, FiveYearsLeaveTheRoundingRemainderToTheLastMonth) {
  const Result<Depreciation> result = depreciate("120000", "5000", "5");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->cost, 120000);
  EXPECT_EQ(result->salvage, 5000);
  EXPECT_EQ(result->years, 5);
  EXPECT_EQ(result->depreciable, 115000);
  EXPECT_EQ(result->annual, 23000);
  EXPECT_EQ(result->monthly, 1916.67);
  ASSERT_EQ(result->schedule.size(), 60u);
  expectRow(result->schedule[0], {1, 1, 1, 1916.67, 1916.67, 118083.33});
  expectRow(result->schedule[11], {12, 1, 12, 1916.67, 23000.04, 96999.96});
  expectRow(result->schedule[12], {13, 2, 1, 1916.67, 24916.71, 95083.29});
  expectRow(result->schedule[58], {59, 5, 11, 1916.67, 113083.53, 6916.47});
  expectRow(result->schedule[59], {60, 5, 12, 1916.47, 115000, 5000});
}

TEST(ComputeDepreciation, ReadsASalvageEndingInPercentAsThatShareOfTheCost) {
  struct Case {
    const char* cost;
    const char* salvage;
    double amount;
    std::optional<double> percent;
  };
  const Case cases[] = {
      {"120000", "5%", 6000, 5},
      {"120000", " 5 \uFF05", 6000, 5},
      {"1000.01", "3%", 30, 3},        // 30.0003 to cents
      {"333.33", "2.5%", 8.33, 2.5},   // 8.33325 to cents
      {"120000", "0%", 0, 0},
      {"120000", "5000", 5000, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cost) + " / " + c.salvage);
    const Result<Depreciation> result = depreciate(c.cost, c.salvage, "5");
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->salvage, c.amount);
    EXPECT_EQ(result->salvagePercent, c.percent);
    EXPECT_EQ(result->depreciable, roundTo(parseAmount(c.cost).value() - c.amount));
  }
  for (const char* salvage : {"-5%", "%", "abc%", "5%%"}) {
    EXPECT_EQ(errorOf(depreciate("120000", salvage, "5")), "invalidSalvage") << salvage;
  }
  EXPECT_EQ(errorOf(depreciate("120000", "100%", "5")), "salvageTooHigh");
}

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
  expectRow(result->schedule[332], {333, 28, 9, 0.03, 9.99, 0.01});
  expectRow(result->schedule[333], {334, 28, 10, 0.01, 10, 0});
  expectRow(result->schedule[334], {335, 28, 11, 0, 10, 0});
  expectRow(result->schedule[359], {360, 30, 12, 0, 10, 0});
  for (const DepreciationRow& row : result->schedule) {
    EXPECT_GE(row.amount, 0);
    EXPECT_GE(row.bookValue, 0);
  }
}

// Where doubles step by 1/256, adding the last month to the cent-rounded total and
// rounding again gave 33333516666666.98 and a book value of -0.01.
TEST(ComputeDepreciation, AHugeCostStillEndsAtTheDepreciableAmount) {
  const Result<Depreciation> result = depreciate("33333516666666.97", "", "9");
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result->schedule.size(), 108u);
  expectRow(result->schedule[106], {107, 9, 11, 308643672839.51, 33024872993827.69, 308643672839.28});
  expectRow(result->schedule.back(), {108, 9, 12, 308643672839.28, 33333516666666.97, 0});
}

TEST(ComputeDepreciation, AHundredYearsComputeTwelveHundredMonths) {
  const Result<Depreciation> result = depreciate("1000000", "1", "100");
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result->schedule.size(), 1200u);
  expectRow(result->schedule.back(), {1200, 100, 12, 836.33, 999999, 1});
}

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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cost) + " / " + c.salvage + " / " + c.years);
    const Result<Depreciation> result = depreciate(c.cost, c.salvage, c.years);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

}  // namespace
}  // namespace tallyfold
