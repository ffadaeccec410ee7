/*
 * Checks how a total is shared out by pasted weights, one weight per line, from the reading of a
 * single weight to the tab-separated table. Most tests run allocateByWeights on literal text and
 * compare its rows, sums and skipped lines exactly, since the amounts are expected to be the
 * doubles nearest to whole cents. Failures are compared by error name through errorOf.
 */
#include "tools/interest/allocation.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

std::vector<double> shares(const Allocation& allocation) {
  std::vector<double> out;
  for (const AllocationRow& row : allocation.rows) out.push_back(row.share);
  return out;
}

// Only the ASCII comma is dropped: "1,000" is 1000, while reading stops at the full-width comma in
// "1，000" and gives 1. Zero is a weight, but a negative number, or one too large for a double such
// as "1e999", has no value.
TEST(ParseWeight, ReadsTheLeadingNumberAfterDroppingAsciiCommas) {
  const struct {
    std::string text;
    std::optional<double> expected;
  } cases[] = {
      {"3", 3.0},
      {"  2.5\t", 2.5},
      {"1,000", 1000.0},
      {"1，000", 1.0},
      {"50%", 50.0},
      {"3 units", 3.0},
      {"0", 0.0},
      {".5", 0.5},
      {"1e3", 1000.0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-1", std::nullopt},
      {"weight", std::nullopt},
      {"Infinity", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseWeight(c.text), c.expected);
  }
}

TEST(AllocateByWeights, SharesTenThousandAsThreeTwoOne) {
  const Result<Allocation> result = allocateByWeights("10000", "3\n2\n1");
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result->rows.size(), 3u);
  // The weights add up to 6, so the second share is 10000 * 2 / 6 = 3333.33 and the last takes
  // 10000 - 5000 - 3333.33 = 1666.67.
  EXPECT_EQ(shares(*result), (std::vector<double>{5000, 3333.33, 1666.67}));
  EXPECT_EQ(result->rows[0].ratio, 50);
  EXPECT_EQ(result->rows[1].ratio, 33.3333);
  EXPECT_EQ(result->rows[2].ratio, 16.6667);
  EXPECT_EQ(result->weightSum, 6);
  EXPECT_EQ(result->sumShares, 10000);
  EXPECT_EQ(allocationToTsv(*result),
            "行\t权重\t比例\t分摊金额\n"
            "1\t3\t50%\t5000.00\n"
            "2\t2\t33.3333%\t3333.33\n"
            "3\t1\t16.6667%\t1666.67\n"
            "合计\t6\t100%\t10000.00");
  EXPECT_TRUE(result->skippedLines.empty());
  // The last share equals its own rounded value here, so there is no remainder to name.
  EXPECT_EQ(result->roundingRemainder, std::nullopt);
}

// For 0.02 over four equal weights each share is 0.005, which rounds to 0.01. Three rows take
// 0.03, so the last gets -0.01, which is 0.02 below its own 0.01 and is named as -0.02. For 100
// over three, the last row is one cent off and nothing is named.
TEST(AllocateByWeights, TheLastRowAbsorbsTheRoundingDifferenceAndNamesMoreThanACent) {
  const struct {
    const char* total;
    const char* weights;
    std::vector<double> expected;
    std::optional<double> remainder;  // beyond the last row's own rounded share
  } cases[] = {
      {"100", "1\n1\n1", {33.33, 33.33, 33.34}, std::nullopt},
      {"0.02", "1\n1\n1\n1", {0.01, 0.01, 0.01, -0.01}, -0.02},
      {"0.05",
       "1\n1\n1\n1\n1\n1\n1\n1\n1\n1",
       {0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, -0.04},
       -0.05},
      {"-100", "1\n2", {-33.33, -66.67}, std::nullopt},
      {"0", "1\n2", {0, 0}, std::nullopt},
      {"10", "0\n1", {0, 10}, std::nullopt},
      {"10", "1\n0", {10, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.total) + " by " + c.weights);
    const Result<Allocation> result = allocateByWeights(c.total, c.weights);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(shares(*result), c.expected);
    EXPECT_EQ(result->roundingRemainder, c.remainder);
    EXPECT_EQ(result->sumShares, std::stod(c.total));  // the total row shows the whole amount
  }
}

TEST(AllocateByWeights, NumbersRowsByPastedLineAndListsLinesWithoutAWeight) {
  const Result<Allocation> result = allocateByWeights("90", "Weight\r\n\r\n 1 \n\n\t\nn/a\n2\r\n\n");
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result->rows.size(), 2u);
  EXPECT_EQ(result->rows[0].line, 3);
  EXPECT_EQ(result->rows[0].input, "1");
  EXPECT_EQ(result->rows[1].line, 7);
  EXPECT_EQ(result->rows[1].input, "2");
  EXPECT_EQ(shares(*result), (std::vector<double>{30, 60}));
  EXPECT_EQ(result->skippedLines, (std::vector<int>{1, 6}));
  // One line per pasted line, so the copy pasted beside the weights lines up.
  EXPECT_EQ(allocationToTsv(*result),
            "行\t权重\t比例\t分摊金额\n"
            "1\n"
            "\n"
            "3\t1\t33.3333%\t30.00\n"
            "\n"
            "\n"
            "6\n"
            "7\t2\t66.6667%\t60.00\n"
            "合计\t3\t100%\t90.00");
}

TEST(AllocateByWeights, KeepsTheInputTextAsTyped) {
  const Result<Allocation> result = allocateByWeights("1", "2 <b>kg</b>");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->rows[0].input, "2 <b>kg</b>");
  EXPECT_EQ(result->rows[0].weight, 2);
}

TEST(AllocateByWeights, RoundsTheWeightSumToFourDecimals) {
  const Result<Allocation> result = allocateByWeights("1", "0.1\n0.2");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->weightSum, 0.3);  // 0.1 + 0.2 is 0.30000000000000004
}

// The total is judged before the weights, so "abc" with no weights is invalidTotal. Two weights of
// 1e308 are each finite, but their sum overflows and is refused as invalidWeight.
TEST(AllocateByWeights, ReportsTheFirstFailureInOrder) {
  const struct {
    const char* total;
    const char* weights;
    const char* error;
  } cases[] = {
      {"", "1", "invalidTotal"},
      {"abc", "", "invalidTotal"},
      {"100", "", "emptyLines"},
      {"100", " \n\r\n\t", "emptyLines"},
      {"100", "a\nb", "invalidWeight"},
      {"100", "-1\n-2", "invalidWeight"},
      {"100", "1e308\n1e308", "invalidWeight"},
      {"100", "0\n0", "zeroWeightSum"},
      // What the view was once walked through.
      {"<b>100</b>", "1", "invalidTotal"},
      {"100", " \r\n \n", "emptyLines"},
      {"100", "-1", "invalidWeight"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.total) + " by " + c.weights);
    const Result<Allocation> result = allocateByWeights(c.total, c.weights);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

}  // namespace
}  // namespace tallyfold
