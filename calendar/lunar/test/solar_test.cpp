/*
 * Checks the solar side of the calendar, from years down to days, along with Julian days, number
 * arguments, solar terms and festivals. Two boundaries recur: the ten dates dropped in October
 * 1582, which lengths, steps, weekdays and month grids must all agree on, and the range of years 1
 * to 9999, beyond which a step gives an error. Failures are compared by error name, so the tests
 * also fix which part of a date is blamed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calendar/lunar/calendar_argument.hpp"
#include "calendar/lunar/julian_day.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "calendar/lunar/solar_festival.hpp"
#include "calendar/lunar/solar_month.hpp"
#include "calendar/lunar/solar_term_day.hpp"
#include "calendar/lunar/solar_week.hpp"
#include "calendar/lunar/solar_year.hpp"
#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// For valid dates only, as the result is dereferenced without a check. Tests of bad dates call
// fromYmd themselves.
SolarDay day(int year, int month, int dayOfMonth) { return *SolarDay::fromYmd(year, month, dayOfMonth); }

// Lets a test compare a day's text or an error's name through the same call.
std::string text(const Result<SolarDay>& result) {
  return result ? result->toString() : std::string(errorOf(result));
}

TEST(SolarYear, isLeapByTheJulianRuleBefore1600AndTheGregorianFrom) {
  struct Case {
    int year;
    bool leap;
    int days;
  };
  // 1500 is leap because it divides by 4, while 1700 and 1900 are not, as centuries must then
  // divide by 400. 1582 has 365 - 10 = 355 days.
  const Case cases[] = {{1500, true, 366},  {1582, false, 355}, {1600, true, 366}, {1700, false, 365},
                        {1900, false, 365}, {2000, true, 366},  {2024, true, 366}, {2026, false, 365}};
  for (const Case& c : cases) {
    const SolarYear year = *SolarYear::fromYear(c.year);
    EXPECT_EQ(year.isLeap(), c.leap) << c.year;
    EXPECT_EQ(year.getDayCount(), c.days) << c.year;
  }
  EXPECT_EQ(SolarYear::fromYear(2026)->getName(), "2026年");
}

TEST(SolarMonth, countsDaysWithLeapFebruariesAndTheGregorianGap) {
  EXPECT_EQ(SolarMonth::fromYm(2026, 2)->getDayCount(), 28);
  EXPECT_EQ(SolarMonth::fromYm(2024, 2)->getDayCount(), 29);
  EXPECT_EQ(SolarMonth::fromYm(1500, 2)->getDayCount(), 29);
  EXPECT_EQ(SolarMonth::fromYm(1582, 10)->getDayCount(), 21);
  EXPECT_EQ(SolarMonth::fromYm(1582, 10)->getDays().size(), 21U);
  // Days 1 to 4 fill positions 0 to 3, so position 4 already holds the 15th: a position is not the
  // day number less one in this month.
  EXPECT_EQ(SolarMonth::fromYm(1582, 10)->getDays()[4].toString(), "1582年10月15日");
  EXPECT_EQ(SolarMonth::fromYm(2026, 6)->toString(), "2026年6月");
  EXPECT_EQ(SolarMonth::fromYm(2026, 6)->getName(), "6月");
}

TEST(SolarMonth, nextStepsAcrossYearsAndFailsOutsideTheRange) {
  const SolarMonth june = *SolarMonth::fromYm(2026, 6);
  EXPECT_EQ(june.next(7)->toString(), "2027年1月");
  EXPECT_EQ(june.next(-6)->toString(), "2025年12月");
  // Going back 12 * 2025 months leads from June 2026 to June of year 1, and 5 more to its January.
  // One further month leaves the range.
  EXPECT_EQ(june.next(-12 * 2025 - 5)->toString(), "1年1月");
  EXPECT_EQ(errorOf(june.next(-12 * 2025 - 6)), "invalidSolarYear");
  EXPECT_EQ(errorOf(SolarMonth::fromYm(9999, 12)->next(1)), "invalidSolarYear");
}

// Rows of a month's grid from Sunday, as first and last days.
std::vector<std::string> rows(int year, int month) {
  std::vector<std::string> result;
  // Holding the result in a local keeps the vector alive while the loop walks it.
  const Result<std::vector<SolarWeek>> weeks = SolarMonth::fromYm(year, month)->getWeeks(0);
  for (const SolarWeek& week : *weeks) {
    // Each day is a Result of its own, because a row can reach past the range of years.
    const std::vector<Result<SolarDay>> days = week.getDays();
    result.push_back(text(days.front()) + " - " + text(days.back()));
  }
  return result;
}

TEST(SolarMonth, getWeeksGivesTheRowsOfTheMonthGrid) {
  // The first row runs 30 September, 1 to 4 October, then 15 and 16 October: seven real days with
  // the dropped dates left out.
  EXPECT_EQ(rows(1582, 10),
            (std::vector<std::string>{"1582年9月30日 - 1582年10月16日", "1582年10月17日 - 1582年10月23日",
                                      "1582年10月24日 - 1582年10月30日", "1582年10月31日 - 1582年11月6日"}));
  // Rows are the days before the 1st in its week plus the month's length, divided by 7 and rounded
  // up. February 2026 gives 0 + 28, so 4 rows; May gives 5 + 31 = 36, so 6; June gives 1 + 30 =
  // 31, so 5.
  EXPECT_EQ(rows(2026, 2).size(), 4U);
  EXPECT_EQ(rows(2026, 2).front(), "2026年2月1日 - 2026年2月7日");
  EXPECT_EQ(rows(2026, 5).size(), 6U);
  EXPECT_EQ(rows(2026, 5).front(), "2026年4月26日 - 2026年5月2日");
  EXPECT_EQ(rows(2026, 8).size(), 6U);
  EXPECT_EQ(rows(2026, 6).size(), 5U);
}

TEST(SolarMonth, getWeekCountDependsOnTheFirstWeekday) {
  const SolarMonth february = *SolarMonth::fromYm(2026, 2);  // begins on a Sunday
  EXPECT_EQ(february.getWeekCount(0), 4);
  // With weeks from Monday, the Sunday that opens the month is the last day of its row: 6 + 28 =
  // 34 places need 5 rows.
  EXPECT_EQ(february.getWeekCount(1), 5);
  EXPECT_EQ(errorOf(SolarMonth::fromYm(2026, 2)->getWeeks(7)), "invalidWeekStart");
}

TEST(SolarWeek, fromYmChecksTheRowAgainstTheMonth) {
  EXPECT_TRUE(SolarWeek::fromYm(2026, 2, 3, 0).ok());
  // Rows count from 0, so a month of 4 rows ends at index 3. Index 4 would exist in a longer month
  // and 6 in none, yet both give the same code.
  EXPECT_EQ(errorOf(SolarWeek::fromYm(2026, 2, 4, 0)), "invalidWeekIndex");
  EXPECT_EQ(errorOf(SolarWeek::fromYm(2026, 2, 6, 0)), "invalidWeekIndex");
  EXPECT_EQ(errorOf(SolarWeek::fromYm(2026, 2, -1, 0)), "invalidWeekIndex");
  EXPECT_EQ(errorOf(SolarWeek::fromYm(2026, 2, 0, 7)), "invalidWeekStart");
  EXPECT_EQ(errorOf(SolarWeek::fromYm(2026, 13, 0, 0)), "invalidSolarMonth");
  // A row's first day may lie in the month before: 1 February 2026 is a Sunday, so its row begins
  // on Monday 26 January.
  EXPECT_EQ(text(SolarWeek::fromYm(2026, 2, 0, 1)->getFirstDay()), "2026年1月26日");
}

// 1 January of year 1 is a Saturday, the last place in a row from Sunday, so the six places before
// it hold errors. At the other end 31 December 9999 is a Friday, leaving only place 6 without a
// day. The row itself is still built.
TEST(SolarWeek, rowsAtTheEndsOfTheRangeHoldDaysThatCannotBeBuilt) {
  const std::vector<Result<SolarDay>> first = SolarWeek::fromYm(1, 1, 0, 0)->getDays();
  EXPECT_EQ(errorOf(first[5]), "invalidSolarYear");
  EXPECT_EQ(text(first[6]), "1年1月1日");
  EXPECT_EQ(errorOf(SolarWeek::fromYm(1, 1, 0, 0)->getFirstDay()), "invalidSolarYear");
  const std::vector<Result<SolarDay>> last = SolarWeek::fromYm(9999, 12, 4, 0)->getDays();
  EXPECT_EQ(text(last[5]), "9999年12月31日");
  EXPECT_EQ(errorOf(last[6]), "invalidSolarYear");
}

TEST(SolarDay, validatesByTheJulianAndGregorianRules) {
  EXPECT_TRUE(SolarDay::fromYmd(1500, 2, 29).ok());
  EXPECT_TRUE(SolarDay::fromYmd(2000, 2, 29).ok());
  EXPECT_TRUE(SolarDay::fromYmd(1582, 10, 4).ok());
  EXPECT_TRUE(SolarDay::fromYmd(1582, 10, 15).ok());
  // An empty optional means the date is valid; otherwise it holds the reason.
  EXPECT_FALSE(SolarDay::validate(2026, 6, 12).has_value());
  struct Case {
    int year, month, day;
    const char* error;
  };
  const Case cases[] = {
      {1900, 2, 29, "invalidSolarDay"},  {1582, 10, 5, "invalidSolarDay"}, {1582, 10, 14, "invalidSolarDay"},
      {2026, 4, 31, "invalidSolarDay"},  {2026, 1, 0, "invalidSolarDay"},  {2026, 13, 1, "invalidSolarMonth"},
      {2026, 0, 1, "invalidSolarMonth"}, {0, 1, 1, "invalidSolarYear"},    {10000, 1, 1, "invalidSolarYear"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errorOf(SolarDay::fromYmd(c.year, c.month, c.day)), c.error);
    // The check alone must name the same reason as building the day does, so callers can use
    // either.
    const std::optional<ErrorCode> reason = SolarDay::validate(c.year, c.month, c.day);
    // Must stop the test here, since the next line dereferences the optional.
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(errorCodeName(*reason), c.error);
  }
}

TEST(SolarDay, namesItselfAndItsWeekday) {
  const SolarDay today = day(2026, 6, 12);
  EXPECT_EQ(today.toString(), "2026年6月12日");
  EXPECT_EQ(today.getName(), "12日");
  EXPECT_EQ(today.getWeek().getName(), "五");
  EXPECT_EQ(day(1, 1, 1).getWeek().getName(), "六");
  // The weekday runs on over the dropped dates: Thursday the 4th is followed by Friday the 15th.
  EXPECT_EQ(day(1582, 10, 4).getWeek().getName(), "四");
  EXPECT_EQ(day(1582, 10, 15).getWeek().getName(), "五");
}

TEST(SolarDay, nextSkipsTheGregorianGapAndFailsOutsideTheRange) {
  EXPECT_EQ(text(day(1582, 10, 4).next(1)), "1582年10月15日");
  EXPECT_EQ(text(day(1582, 10, 15).next(-1)), "1582年10月4日");
  EXPECT_EQ(text(day(2026, 12, 31).next(1)), "2027年1月1日");
  EXPECT_EQ(errorOf(day(9999, 12, 31).next(1)), "invalidSolarYear");
  EXPECT_EQ(errorOf(day(1, 1, 1).next(-1)), "invalidSolarYear");
  // Differences count days that existed, so these two dates are 1 apart, not 11.
  EXPECT_EQ(day(1582, 10, 15).subtract(day(1582, 10, 4)), 1);
  EXPECT_TRUE(day(2026, 1, 31).isBefore(day(2026, 2, 1)));
  EXPECT_TRUE(day(2026, 2, 1).isAfter(day(2026, 1, 31)));
  EXPECT_FALSE(day(2026, 2, 1).isAfter(day(2026, 2, 1)));
}

TEST(JulianDay, convertsDatesAndTimes) {
  // Julian days begin at noon, so noon gives a whole number, midnight ends in .5, and 18:00, a
  // quarter of a day after noon, adds .25.
  EXPECT_EQ(JulianDay::fromYmdHms(2000, 1, 1, 12, 0, 0).getDay(), 2451545);
  EXPECT_EQ(JulianDay::fromYmdHms(1582, 10, 15, 0, 0, 0).getDay(), 2299160.5);
  EXPECT_EQ(JulianDay::fromYmdHms(1582, 10, 4, 0, 0, 0).getDay(), 2299159.5);
  EXPECT_EQ(JulianDay::fromYmdHms(1, 1, 1, 0, 0, 0).getDay(), 1721423.5);
  EXPECT_EQ(JulianDay::fromYmdHms(2000, 1, 1, 18, 0, 0).getDay(), 2451545.25);
  EXPECT_EQ(text(JulianDay::fromJulianDay(2451545.25)->getSolarDay()), "2000年1月1日");
  EXPECT_EQ(JulianDay::fromJulianDay(2451545)->getWeek().getName(), "六");
  EXPECT_EQ(JulianDay::fromJulianDay(2451545)->next(2).subtract(*JulianDay::fromJulianDay(2451545)), 2);
}

TEST(JulianDay, fromJulianDayRejectsWhatIsNotANumber) {
  EXPECT_EQ(errorOf(JulianDay::fromJulianDay(std::nan(""))), "invalidJulianDay");
  // A huge but finite number is accepted as a Julian day and fails only when a date is asked of
  // it.
  EXPECT_EQ(errorOf(JulianDay::fromJulianDay(1e300)->getSolarDay()), "invalidSolarYear");
}

// The caller passes the code to report, so the same fault is named after the argument it was found
// in. Whole numbers are refused too when an int cannot hold them: -2147483649 is one below the
// 32-bit minimum.
TEST(integerArgument, acceptsWholeNumbersAndGivesTheRolesCodeForOthers) {
  EXPECT_EQ(*integerArgument(2026, ErrorCode::invalidSolarYear), 2026);
  EXPECT_EQ(*integerArgument(-1, ErrorCode::invalidLunarYear), -1);
  EXPECT_EQ(errorOf(integerArgument(1.5, ErrorCode::invalidSolarMonth)), "invalidSolarMonth");
  EXPECT_EQ(errorOf(integerArgument(std::nan(""), ErrorCode::invalidLunarDay)), "invalidLunarDay");
  EXPECT_EQ(errorOf(integerArgument(1e10, ErrorCode::invalidSolarDay)), "invalidSolarDay");
  EXPECT_EQ(errorOf(integerArgument(-2147483649.0, ErrorCode::invalidSolarDay)), "invalidSolarDay");
}

// A number that is not whole is refused before the date is checked, the year's first.
TEST(SolarDay, fromNumbersRefusesAFractionBeforeAnImpossibleDate) {
  const double nan = std::nan("");
  const struct {
    double year, month, day;
    const char* error;  // "ok" for a day
  } cases[] = {
      {2026, 6, 12, "ok"},
      {1582, 10, 4, "ok"},
      {2026.5, 13, 40, "invalidSolarYear"},
      {2026, nan, 1, "invalidSolarMonth"},
      {2026, 2, 1.5, "invalidSolarDay"},
      {2026, 13, 1.5, "invalidSolarDay"},
      {2026, 13, 1, "invalidSolarMonth"},
      {2026, 2, 29, "invalidSolarDay"},
      {1582, 10, 5, "invalidSolarDay"},
      {0, 1, 1, "invalidSolarYear"},
      {1e10, 1, 1, "invalidSolarYear"},
  };
  // The row 2026, 13, 1.5 shows the order: the month is impossible, but the fraction in the day is
  // reported. With 2026, 13, 1 there is no fraction, so the month is blamed.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(errorOf(SolarDay::fromNumbers(c.year, c.month, c.day)), c.error);
  }
  EXPECT_EQ(text(SolarDay::fromNumbers(2026, 6, 12)), "2026年6月12日");
}

TEST(SolarDay, getTermDayGivesTheTermInForceAndTheDaysSinceIt) {
  struct Case {
    int year, month, day;
    const char* term;
    int dayIndex;
  };
  // The day index is 0 on the day the term begins. A term carries over the new year: 31 December
  // 2025 is day 10 of 冬至, so 4 January 2026 is day 14 of the same term.
  const Case cases[] = {
      {2026, 6, 12, "芒种", 7}, {2026, 4, 5, "清明", 0},    {2026, 4, 6, "清明", 1},
      {2026, 1, 4, "冬至", 14}, {2025, 12, 31, "冬至", 10}, {2026, 12, 22, "冬至", 0},
  };
  for (const Case& c : cases) {
    const SolarTermDay termDay = day(c.year, c.month, c.day).getTermDay();
    EXPECT_EQ(termDay.getName(), c.term) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(termDay.getDayIndex(), c.dayIndex) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(SolarDay, getFestivalKeepsEachFestivalsFirstYear) {
  // Turns a day without a festival into "none", so both outcomes compare as text.
  const auto festival = [](int year, int month, int dayOfMonth) {
    const std::optional<SolarFestival> f = day(year, month, dayOfMonth).getFestival();
    return f ? f->getName() : std::string("none");
  };
  EXPECT_EQ(festival(2026, 9, 10), "教师节");
  // The same date has a festival in 2026 but none in 1984, so the year counts as well as the month
  // and day. For 12 March the change falls between 1978 and 1979.
  EXPECT_EQ(festival(1984, 9, 10), "none");
  EXPECT_EQ(festival(1979, 3, 12), "植树节");
  EXPECT_EQ(festival(1978, 3, 12), "none");
  EXPECT_EQ(festival(2026, 10, 1), "国庆节");
  EXPECT_EQ(festival(1933, 8, 1), "建军节");
  EXPECT_EQ(festival(2026, 6, 12), "none");
}

}  // namespace
}  // namespace tallyfold
