/*
 * Checks the leap month lookup three ways: against lists written out in the tests, against the
 * rule run afresh, and against the months the calendar builds. A result of 0 means the year has no
 * leap month; otherwise it is the number of the month that is repeated. The later tests start from
 * the lookup and follow it through LunarMonth and SolarTerm, so a failure there can also come from
 * those types.
 */
#include "calendar/lunar/leap_month_table.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "calendar/astro/solar_term.hpp"
#include "calendar/lunar/gen/leap_month_rule.hpp"
#include "calendar/lunar/lunar_month.hpp"

namespace tallyfold {
namespace {

TEST(leapMonthOf, matchesTheAlmanacsOf1900To2100) {
  const std::map<int, int> almanac = {
      {1900, 8}, {1903, 5}, {1906, 4}, {1909, 2}, {1911, 6},  {1914, 5}, {1917, 2}, {1919, 7}, {1922, 5},
      {1925, 4}, {1928, 2}, {1930, 6}, {1933, 5}, {1936, 3},  {1938, 7}, {1941, 6}, {1944, 4}, {1947, 2},
      {1949, 7}, {1952, 5}, {1955, 3}, {1957, 8}, {1960, 6},  {1963, 4}, {1966, 3}, {1968, 7}, {1971, 5},
      {1974, 4}, {1976, 8}, {1979, 6}, {1982, 4}, {1984, 10}, {1987, 6}, {1990, 5}, {1993, 3}, {1995, 8},
      {1998, 5}, {2001, 4}, {2004, 2}, {2006, 7}, {2009, 5},  {2012, 4}, {2014, 9}, {2017, 6}, {2020, 4},
      {2023, 2}, {2025, 6}, {2028, 5}, {2031, 3}, {2033, 11}, {2036, 6}, {2039, 5}, {2042, 2}, {2044, 7},
      {2047, 5}, {2050, 3}, {2052, 8}, {2055, 6}, {2058, 4},  {2061, 3}, {2063, 7}, {2066, 5}, {2069, 4},
      {2071, 8}, {2074, 6}, {2077, 4}, {2080, 3}, {2082, 7},  {2085, 5}, {2088, 4}, {2090, 8}, {2093, 6},
      {2096, 4}, {2099, 2},
  };
  for (int year = 1900; year <= 2100; ++year) {
    const auto entry = almanac.find(year);
    // A year absent from the map must give 0, so a leap month too many fails just as a missing one
    // does.
    EXPECT_EQ(leapMonthOf(year), entry == almanac.end() ? 0 : entry->second) << year;
  }
}

TEST(leapMonthOf, holds3684LeapYearsWhoseListsStartAtTheKnownYears) {
  std::array<int, 13> firstYear{};
  int count = 0;
  for (int year = -1; year <= 9999; ++year) {
    const int month = leapMonthOf(year);
    // Year -1 has leap month 11; counting it would raise the total and put -1 instead of 23 in
    // slot 11.
    if (month == 0 || year < 2) continue;
    ++count;
    // Zero marks a month not met yet, which works because the years that get here start at 2. Slot
    // 0 stays 0, since month 0 was skipped above.
    if (firstYear[static_cast<std::size_t>(month)] == 0) firstYear[static_cast<std::size_t>(month)] = year;
  }
  EXPECT_EQ(count, 3684);
  EXPECT_EQ(firstYear, (std::array<int, 13>{0, 8, 27, 35, 43, 5, 32, 70, 2, 21, 10, 23, 37}));
  EXPECT_EQ(leapMonthOf(-1), 11);
  EXPECT_EQ(leapMonthOf(-2), 0);
  EXPECT_EQ(leapMonthOf(10000), 0);
}

TEST(leapMonthOf, keepsTheLeapMonthsOfTheEarlyCalendars) {
  const std::map<int, int> early = {{10, 10}, {13, 8},  {16, 5},   {18, 0},  {19, 1},
                                    {21, 9},  {23, 11}, {238, 11}, {239, 11}};
  for (const auto& [year, month] : early) EXPECT_EQ(leapMonthOf(year), month) << year;
}

// The stored table is the rule re-run on this engine's terms and new moons over
// the whole range, and no window gives a lunar year a second leap month.
TEST(leapMonthOf, isWhatTheRuleGivesOverTheWholeRange) {
  const std::vector<int> byRule = leapMonthsByRule();
  for (int year = 0; year <= 9999; ++year) {
    // Stops at the first mismatch, as one wrong rule would otherwise report thousands of years.
    ASSERT_EQ(leapMonthOf(year), byRule[static_cast<std::size_t>(year)]) << "lunar year " << year;
  }
  std::map<int, int> windowsPerYear;
  // Windows are counted under the lunar year they yield, not their own number, so two windows
  // naming one year show up as 2.
  for (int window = 1; window <= 9997; ++window) {
    if (const std::optional<LeapMonthEntry> entry = leapMonthInWindow(window))
      ++windowsPerYear[entry->lunarYear];
  }
  for (const auto& [year, windows] : windowsPerYear) EXPECT_EQ(windows, 1) << "lunar year " << year;
}

// The months the calendar builds put each leap month where the rule found it: a
// month in which no 中气 falls. The leap months of 23, 238 and 239 were set by the
// calendars of their time, not by the rule.
TEST(leapMonthOf, namesMonthsWithoutAPrincipalTerm) {
  std::vector<int> withPrincipalTerm;
  for (int year = -1; year <= 9999; ++year) {
    const int leap = leapMonthOf(year);
    if (leap == 0) continue;
    // The minus sign asks for the leap month itself, not the ordinary month of the same number.
    const LunarMonth month = *LunarMonth::fromYm(year, -leap);
    const int first = month.getFirstDayNumber();
    bool found = false;
    // A lunar year ends in the following solar year, so a late leap month needs that year's terms
    // too.
    for (int termYear = year; termYear <= year + 1 && !found; ++termYear) {
      // Principal terms sit at the even indexes, hence the step of 2.
      for (int index = 0; index < SolarTerm::COUNT && !found; index += 2) {
        const int day = SolarTerm::fromIndex(termYear, index).getCursoryJulianDay();
        // The range is half open: a term on the day after the month's last belongs to the next
        // month.
        found = day >= first && day < first + month.getDayCount();
      }
    }
    if (found) withPrincipalTerm.push_back(year);
  }
  EXPECT_EQ(withPrincipalTerm, (std::vector<int>{23, 238, 239}));
}

}  // namespace
}  // namespace tallyfold
