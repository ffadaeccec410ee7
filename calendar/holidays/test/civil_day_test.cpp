/*
 * Checks the conversions between civil dates, day serials and weekdays in two ways. Long walks
 * advance date, serial and weekday side by side and compare them at each day, which shows up any
 * gap or jump. Fixed cases then pin absolute values, which a walk starting from the code's own
 * serial could not prove.
 */
#include "calendar/holidays/civil_day.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

// These hold at compile time, so the functions must stay constexpr, and a wrong epoch stops the
// build.
static_assert(daysFromCivil({1970, 1, 1}) == 0);
static_assert(civilFromDays(0) == CivilDate{1970, 1, 1});
static_assert(weekdayFromDays(0) == 4);  // Thursday

// The day after a date, from month lengths alone.
CivilDate followingDay(CivilDate date) {
  // Uses no serials, so the walk compares two separate ways of reaching the next day.
  if (date.day < gregorianMonthLength(date.year, date.month)) return {date.year, date.month, date.day + 1};
  if (date.month < 12) return {date.year, date.month + 1, 1};
  return {date.year + 1, 1, 1};
}

// Walks every day of [first, last], checking serial + 1, weekday + 1 and the round trip.
void walkDays(CivilDate first, CivilDate last) {
  DayNumber serial = daysFromCivil(first);
  CivilDate date = first;
  int weekday = weekdayFromDays(serial);
  for (;;) {
    ASSERT_TRUE(isValidCivilDate(date)) << date.year << "-" << date.month << "-" << date.day;
    ASSERT_EQ(daysFromCivil(date), serial) << date.year << "-" << date.month << "-" << date.day;
    ASSERT_EQ(civilFromDays(serial), date) << serial;
    ASSERT_EQ(weekdayFromDays(serial), weekday) << serial;
    // Only equality ends the walk, so last must be an existing day not before first. Testing
    // before the step keeps a walk to the end of the range from going beyond it.
    if (date == last) break;
    date = followingDay(date);
    ++serial;
    weekday = (weekday + 1) % 7;
  }
}

TEST(CivilDay, WalksEveryDayFromBeforeYearOneToPastYear10000) { walkDays({-1200, 1, 1}, {10400, 12, 31}); }

TEST(CivilDay, WalksTheDaysAtBothEndsOfItsRange) {
  walkDays({minCivilYear, 1, 1}, {minCivilYear + 2, 12, 31});
  walkDays({maxCivilYear - 2, 1, 1}, {maxCivilYear, 12, 31});
}

TEST(CivilDay, KnownDaysHaveTheirSerialsAndWeekdays) {
  struct Case {
    CivilDate date;
    DayNumber serial;
    int weekday;
  };
  // Negative serials need a weekday that still falls in 0 to 6: day -1 is one before Thursday, 4 -
  // 1 = 3.
  const Case cases[] = {
      {{2026, 6, 12}, 20616, 5},  // a Friday
      {{2026, 1, 4}, 20457, 0},   // a Sunday
      {{2000, 2, 29}, 11016, 2},  // a Tuesday
      {{1, 1, 1}, -719162, 1},    // proleptic Gregorian: a Monday
      {{1582, 10, 15}, -141427, 5}, {{1969, 12, 31}, -1, 3}, {{9999, 12, 31}, 2932896, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(daysFromCivil(c.date), c.serial) << c.date.year;
    EXPECT_EQ(weekdayFromDays(c.serial), c.weekday) << c.date.year;
  }
}

TEST(CivilDay, LeapYearsFollowTheGregorianRuleThroughout) {
  // The Gregorian rule also holds before 1582: 1500 and -100 are common years, while 0, divisible
  // by 400, is leap.
  const std::pair<int, bool> cases[] = {{2024, true},  {2026, false}, {2000, true}, {1900, false},
                                        {2100, false}, {1500, false}, {1600, true}, {0, true},
                                        {-4, true},    {-100, false}};
  for (const auto& [year, leap] : cases) EXPECT_EQ(isGregorianLeapYear(year), leap) << year;
}

TEST(CivilDay, RejectsDaysThatDoNotExist) {
  const CivilDate bad[] = {{2026, 2, 29},
                           {2026, 4, 31},
                           {2026, 13, 1},
                           {2026, 0, 1},
                           {2026, 1, 0},
                           {maxCivilYear + 1, 1, 1},
                           {minCivilYear - 1, 12, 31}};
  for (const CivilDate& date : bad) EXPECT_FALSE(isValidCivilDate(date)) << date.year << "-" << date.month;
}

}  // namespace
}  // namespace tallyfold
