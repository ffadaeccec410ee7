/*
 * Checks simple interest computed from typed text: principal, rate, and either a day count or two
 * dates. Two helpers fill the input for the two ways of giving the time, and computeInterest
 * returns the figures or the first error it meets. Expected amounts are compared exactly, so the
 * tests also fix where rounding happens.
 */
#include "tools/interest/interest.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// The members are filled by position, so this order must follow InterestInput. Days are set even
// when blank, which is not the same as absent.
InterestInput typedDays(std::string principal, std::string rate, std::string days, double basis = 365) {
  return {std::move(principal), std::move(rate), basis, std::move(days), "", ""};
}

// Absent days, unlike blank ones, make the dates mandatory: with both dates empty this gives
// invalidDays, where typedDays with "" gives 0 days.
InterestInput dateRange(std::string principal, std::string rate, std::string start, std::string end,
                        double basis = 365) {
  return {std::move(principal), std::move(rate), basis, std::nullopt, std::move(start), std::move(end)};
}

TEST(ComputeInterest, NinetyDaysAtFivePercentOnAHundredThousand) {
  const Result<SimpleInterest> result = computeInterest(typedDays("100000", "5", "90"));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->principal, 100000);
  EXPECT_EQ(result->ratePercent, 5);
  EXPECT_EQ(result->days, 90);
  EXPECT_EQ(result->basis, 365);
  EXPECT_EQ(result->interest, 1232.88);
  EXPECT_EQ(result->total, 101232.88);
}

TEST(ComputeInterest, CountsTheDaysOfADateRangeEitherWayRound) {
  const struct {
    const char* start;
    const char* end;
    double basis;
    double interest;
  } cases[] = {
      {"2026-06-12", "2026-09-12", 365, 1260.27},
      {"2026-09-12", "2026-06-12", 365, 1260.27},
      {"2026-06-12", "2026-09-12", 360, 1277.78},
      {" 2026/6/12 ", "2026年9月12日", 360, 1277.78},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.end);
    const Result<SimpleInterest> result = computeInterest(dateRange("100000", "5", c.start, c.end, c.basis));
    ASSERT_TRUE(result.ok());
    // June 12 to September 12 is 18 + 31 + 31 + 12 = 92 days, so one end of the range is not
    // counted. Swapped dates give the same positive count.
    EXPECT_EQ(result->days, 92);
    EXPECT_EQ(result->basis, c.basis);
    EXPECT_EQ(result->interest, c.interest);
  }
}

TEST(ComputeInterest, ReadsRatesAsPercentagesOrFractions) {
  // The reported percentage is rounded to four decimals but the interest uses the rate as typed:
  // 3.333333 gives 821.92, while 3.3333 would give 821.91. A bare 1 falls on the fraction side and
  // means 100 %, whereas "1%" is 1 %.
  const struct {
    const char* rate;
    double ratePercent;
    double interest;
  } cases[] = {
      {"5", 5, 1232.88},    {"5%", 5, 1232.88},           {"5\uFF05", 5, 1232.88},
      {"0.05", 5, 1232.88}, {"1", 100, 24657.53},         {"1%", 1, 246.58},
      {"0", 0, 0},          {"3.333333", 3.3333, 821.92},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    const Result<SimpleInterest> result = computeInterest(typedDays("100000", c.rate, "90"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->ratePercent, c.ratePercent);
    EXPECT_EQ(result->interest, c.interest);
  }
}

TEST(ComputeInterest, SaysWhenABareRateOfOneOrLessWasReadAsAFraction) {
  // A percent sign settles the meaning, so it brings no note, and neither does 0, which is the
  // same rate either way.
  const std::pair<const char*, std::optional<RateFractionNote>> cases[] = {
      {"0.95", RateFractionNote{"0.95", "95"}},
      {"0.035", RateFractionNote{"0.035", "3.5"}},
      {"1", RateFractionNote{"1", "100"}},
      {"0.95%", std::nullopt},
      {"5", std::nullopt},
      {"0", std::nullopt},
  };
  for (const auto& [rate, note] : cases) {
    SCOPED_TRACE(rate);
    const Result<SimpleInterest> result = computeInterest(typedDays("100000", rate, "90"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->rateNote, note);
  }
}

TEST(ComputeInterest, ReadsTheDayFieldAsAWholeNumberText) {
  // Blank counts as zero days, fractions are kept, and the prefixes 0x, 0b and 0o select base 16,
  // 2 and 8.
  const struct {
    const char* days;
    double expected;
  } cases[] = {
      {"", 0}, {"  ", 0}, {"90.5", 90.5}, {"1e2", 100}, {"0x10", 16}, {"0b11", 3}, {"0o10", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    const Result<SimpleInterest> result = computeInterest(typedDays("1000", "5", c.days));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->days, c.expected);
  }
}

TEST(ComputeInterest, ZeroDaysGiveNoInterestAndThePrincipalAsTotal) {
  const Result<SimpleInterest> result = computeInterest(typedDays("1234.567", "5", ""));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->principal, 1234.57);
  EXPECT_EQ(result->interest, 0);
  EXPECT_EQ(result->total, 1234.57);
}

TEST(ComputeInterest, ANegativePrincipalGivesANegativeInterest) {
  const Result<SimpleInterest> result = computeInterest(typedDays("(1,000)", "5", "90"));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->principal, -1000);
  EXPECT_EQ(result->interest, -12.33);
  EXPECT_EQ(result->total, -1012.33);
}

// (1275 × 0.0365) × 30 ÷ 365 rounds to 3.82; 1275 × (0.0365 × 30 ÷ 365) to 3.83.
TEST(ComputeInterest, MultipliesLeftToRightBeforeDividingByTheBasis) {
  // The exact quotient is 3.825, a tie between two cents, so the last bit left by the order of
  // operations decides the result.
  EXPECT_EQ(computeInterest(typedDays("1275", "3.65", "30"))->interest, 3.82);
}

TEST(ComputeInterest, AnyBasisOtherThan360Is365) {
  // 360.5 shows that the basis is matched exactly, and 0 that it cannot become a divisor of zero.
  for (double basis : {0.0, 365.0, 400.0, 360.5}) {
    EXPECT_EQ(computeInterest(typedDays("100000", "5", "90", basis))->basis, 365);
  }
}

TEST(ComputeInterest, TypedDaysWinOverDatesAndBlankDaysGiveWayToThem) {
  InterestInput input = dateRange("100000", "5", "2026-06-12", "2026-09-12");
  input.days = "90";
  EXPECT_EQ(computeInterest(input)->days, 90);
  input.days = "";
  EXPECT_EQ(computeInterest(input)->days, 92);
}

TEST(ComputeInterest, ReportsTheFirstFailureInOrder) {
  // Rows with several bad fields show the order: principal, then rate, then days. A date that is
  // missing gives invalidDays, while one that is present but not a real date gives invalidDate.
  // The exponent form read in the day field is refused in the principal.
  const struct {
    InterestInput input;
    const char* error;
  } cases[] = {
      {typedDays("", "5", "90"), "invalidPrincipal"},
      {typedDays("1e3", "bad", "bad"), "invalidPrincipal"},
      {typedDays("1000", "-5", "90"), "invalidRate"},
      {typedDays("1000", "%", "bad"), "invalidRate"},
      {typedDays("1000", "abc", "90"), "invalidRate"},
      {typedDays("1000", "5", "90天"), "invalidDays"},
      {typedDays("1000", "5", "-1"), "invalidDays"},
      {typedDays("1000", "5", "1e999"), "invalidDays"},
      {dateRange("1000", "5", "2026-06-12", ""), "invalidDays"},
      {dateRange("1000", "5", "", ""), "invalidDays"},
      {dateRange("1000", "5", "2026-06-12", "2026-02-30"), "invalidDate"},
      {dateRange("1000", "5", "tomorrow", "2026-06-12"), "invalidDate"},
      {typedDays("100000", "%", "90"), "invalidRate"},
      {typedDays("100000", "five", "90"), "invalidRate"},
      {typedDays("100000", "5", "-1"), "invalidDays"},
      {dateRange("100000", "5", "2026-06-12", ""), "invalidDays"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.principal + " / " + c.input.rate + " / " + c.input.days.value_or("-") + " / " +
                 c.input.startDate + " / " + c.input.endDate);
    const Result<SimpleInterest> result = computeInterest(c.input);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

}  // namespace
}  // namespace tallyfold
