/*
 * Checks the lunar side of the calendar: the named cycles, then lunar years, months and days, and
 * last the conversion from solar dates. Factories return a Result, so bad input is checked by its
 * error name, while known good input is dereferenced directly. A leap month is written as a
 * negative month number throughout, for example -6 for the month that follows month 6. Several
 * tests convert to the other calendar and back, so they depend on both directions agreeing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/lunar/lunar_day.hpp"
#include "calendar/lunar/lunar_month.hpp"
#include "calendar/lunar/lunar_year.hpp"
#include "calendar/lunar/named_cycles.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// Gives either the date's text or the error's name, so one comparison covers both outcomes. The
// solar date is dereferenced unchecked and must be valid.
std::string lunarOf(int year, int month, int day) {
  const Result<LunarDay> lunar = SolarDay::fromYmd(year, month, day)->getLunarDay();
  return lunar ? lunar->toString() : std::string(errorOf(lunar));
}

// Indexes wrap in both directions: -1 is the last name, 6 + 2 = 8 becomes weekday 1, and 2022 = 33
// * 60 + 42 becomes entry 42 of the sixty.
TEST(namedCycles, wrapAnyIndexIntoTheirNames) {
  EXPECT_EQ(Week::fromIndex(0).getName(), "日");
  EXPECT_EQ(Week::fromIndex(-1).getName(), "六");
  EXPECT_EQ(Week::fromIndex(6).next(2).getName(), "一");
  EXPECT_EQ(SixtyCycle::fromIndex(0).getName(), "甲子");
  EXPECT_EQ(SixtyCycle::fromIndex(59).getName(), "癸亥");
  EXPECT_EQ(SixtyCycle::fromIndex(-1).getName(), "癸亥");
  EXPECT_EQ(SixtyCycle::fromIndex(2022).getName(), "丙午");
  EXPECT_EQ(SixtyCycle::fromIndex(59).next(1), SixtyCycle::fromIndex(0));
}

// The expected names fit (year - 4) modulo 60: 1984 gives 0, 2026 gives 42, and -1 gives -5, which
// wraps to 55.
TEST(LunarYear, namesTheYearByTheSixtyCycle) {
  EXPECT_EQ(LunarYear::fromYear(2026)->getName(), "农历丙午年");
  EXPECT_EQ(LunarYear::fromYear(1984)->getName(), "农历甲子年");
  EXPECT_EQ(LunarYear::fromYear(-1)->getName(), "农历己未年");
  EXPECT_EQ(LunarYear::fromYear(2026)->next(-1)->getName(), "农历乙巳年");
}

TEST(LunarYear, fromYearAcceptsMinusOneTo9999) {
  EXPECT_TRUE(LunarYear::fromYear(-1).ok());
  EXPECT_TRUE(LunarYear::fromYear(9999).ok());
  EXPECT_EQ(errorOf(LunarYear::fromYear(-2)), "invalidLunarYear");
  EXPECT_EQ(errorOf(LunarYear::fromYear(10000)), "invalidLunarYear");
  // Stepping past the last year fails with the same code as asking for year 10000 directly.
  EXPECT_EQ(errorOf(LunarYear::fromYear(9999)->next(1)), "invalidLunarYear");
}

TEST(LunarYear, listsItsMonthsWithTheLeapMonthAfterItsNamesake) {
  const LunarYear year = *LunarYear::fromYear(2025);
  EXPECT_EQ(year.getLeapMonth(), 6);
  EXPECT_EQ(year.getMonthCount(), 13);
  std::vector<int> months;
  for (const LunarMonth& month : year.getMonths()) months.push_back(month.getMonthWithLeap());
  // The order matters as well as the content: -6 stands straight after 6, not at the end of the
  // year.
  EXPECT_EQ(months, (std::vector<int>{1, 2, 3, 4, 5, 6, -6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(LunarYear::fromYear(2026)->getMonthCount(), 12);
  EXPECT_EQ(LunarYear::fromYear(-1)->getLeapMonth(), 11);
  EXPECT_EQ(LunarYear::fromYear(0)->getLeapMonth(), 0);
  EXPECT_EQ(LunarYear::fromYear(1)->getLeapMonth(), 0);
}

// Two different failures are kept apart: -6 is a possible month that 2026 lacks, while 0, 13 and
// -13 are no month in any year.
TEST(LunarMonth, fromYmdAcceptsOnlyTheLeapMonthTheYearHas) {
  EXPECT_EQ(LunarMonth::fromYm(2025, -6)->toString(), "农历乙巳年闰六月");
  EXPECT_EQ(errorOf(LunarMonth::fromYm(2026, -6)), "invalidLeapMonth");
  EXPECT_EQ(errorOf(LunarMonth::fromYm(2026, 0)), "invalidLunarMonth");
  EXPECT_EQ(errorOf(LunarMonth::fromYm(2026, 13)), "invalidLunarMonth");
  EXPECT_EQ(errorOf(LunarMonth::fromYm(2026, -13)), "invalidLunarMonth");
  EXPECT_EQ(errorOf(LunarMonth::fromYm(10000, 1)), "invalidLunarYear");
}

TEST(LunarMonth, knowsItsPlaceInTheYearAndItsLength) {
  const LunarMonth leap = *LunarMonth::fromYm(2025, -6);
  EXPECT_TRUE(leap.isLeap());
  EXPECT_EQ(leap.getMonth(), 6);
  EXPECT_EQ(leap.getMonthWithLeap(), -6);
  EXPECT_EQ(leap.getName(), "闰六月");
  // The index counts from 0 and includes the leap month, so month 6 is at 5, its leap month at 6,
  // and month 7 moves from 6 to 7.
  EXPECT_EQ(leap.getIndexInYear(), 6);
  EXPECT_EQ(LunarMonth::fromYm(2025, 6)->getIndexInYear(), 5);
  EXPECT_EQ(LunarMonth::fromYm(2025, 7)->getIndexInYear(), 7);
  EXPECT_EQ(LunarMonth::fromYm(2026, 1)->getName(), "正月");
  EXPECT_EQ(LunarMonth::fromYm(2025, 12)->getDayCount(), 29);
  EXPECT_EQ(leap.getFirstJulianDay().getSolarDay()->toString(), "2025年7月25日");
}

// The leap month takes a step of its own. From month 6 of 2025, seven steps reach month 12 and the
// eighth enters 2026; going back from month 1 of 2026, 13 steps cross the whole of 2025 and 14
// land in 2024.
TEST(LunarMonth, nextStepsThroughLeapMonthsAndYears) {
  const LunarMonth june = *LunarMonth::fromYm(2025, 6);
  EXPECT_EQ(june.next(1)->toString(), "农历乙巳年闰六月");
  EXPECT_EQ(june.next(2)->toString(), "农历乙巳年七月");
  EXPECT_EQ(june.next(7)->toString(), "农历乙巳年十二月");
  EXPECT_EQ(june.next(8)->toString(), "农历丙午年正月");
  EXPECT_EQ(*june.next(0), june);
  EXPECT_EQ(LunarMonth::fromYm(2025, 7)->next(-1)->toString(), "农历乙巳年闰六月");
  EXPECT_EQ(LunarMonth::fromYm(2026, 1)->next(-7)->toString(), "农历乙巳年闰六月");
  EXPECT_EQ(LunarMonth::fromYm(2026, 1)->next(-13)->toString(), "农历乙巳年正月");
  EXPECT_EQ(LunarMonth::fromYm(2026, 1)->next(-14)->toString(), "农历甲辰年十二月");
  EXPECT_EQ(errorOf(LunarMonth::fromYm(9999, 12)->next(1)), "invalidLunarYear");
  EXPECT_EQ(errorOf(LunarMonth::fromYm(-1, 1)->next(-1)), "invalidLunarYear");
}

TEST(LunarDay, fromYmdChecksTheDayAgainstTheMonthsLength) {
  EXPECT_EQ(LunarDay::fromYmd(2026, 4, 27)->toString(), "农历丙午年四月廿七");
  // Month 12 of 2025 has 29 days, so day 30 is refused though other months may have it.
  EXPECT_EQ(errorOf(LunarDay::fromYmd(2025, 12, 30)), "invalidLunarDay");
  EXPECT_EQ(errorOf(LunarDay::fromYmd(2025, 12, 0)), "invalidLunarDay");
  // The month is at fault here, and its own code comes through instead of a day error.
  EXPECT_EQ(errorOf(LunarDay::fromYmd(2026, -6, 1)), "invalidLeapMonth");
  EXPECT_EQ(LunarDay::fromYmd(2025, -6, 1)->getSolarDay()->toString(), "2025年7月25日");
}

TEST(SolarDay, getLunarDayGivesTheLunarDateOfTheWorkedExamples) {
  struct Case {
    int year, month, day;
    const char* lunar;
  };
  // Neighbouring dates such as 16 and 17 February 2026 fall on either side of the lunar new year.
  // Dates in January, such as 1 January 2000, still belong to the lunar year before.
  const Case cases[] = {
      {2026, 6, 12, "农历丙午年四月廿七"},   {2026, 2, 17, "农历丙午年正月初一"},
      {2026, 2, 16, "农历乙巳年十二月廿九"}, {2025, 7, 25, "农历乙巳年闰六月初一"},
      {2023, 3, 22, "农历癸卯年闰二月初一"}, {2033, 12, 22, "农历癸丑年闰十一月初一"},
      {2000, 1, 1, "农历己卯年十一月廿五"},  {1911, 1, 1, "农历庚戌年十二月初一"},
  };
  for (const Case& c : cases) EXPECT_EQ(lunarOf(c.year, c.month, c.day), c.lunar);
  EXPECT_EQ(SolarDay::fromYmd(2026, 6, 12)->getLunarDay()->getName(), "廿七");
}

TEST(SolarDay, getLunarDayPutsNewYearOnTheAlmanacsDays) {
  struct Case {
    int year, month, day;
  };
  const Case cases[] = {{1900, 1, 31}, {1920, 2, 20}, {1950, 2, 17}, {1960, 1, 28}, {1980, 2, 16},
                        {2000, 2, 5},  {2020, 1, 25}, {2024, 2, 10}, {2030, 2, 3},  {2050, 1, 23},
                        {2100, 2, 9},  {2200, 2, 15}, {2500, 1, 31}, {3000, 1, 28}};
  for (const Case& c : cases) {
    const LunarDay lunar = *SolarDay::fromYmd(c.year, c.month, c.day)->getLunarDay();
    EXPECT_EQ(lunar.getYear(), c.year);
    EXPECT_EQ(lunar.getMonth(), 1) << c.year;
    EXPECT_EQ(lunar.getDay(), 1) << c.year;
  }
}

// The first solar day falls in lunar year 0, so lunar years must reach below solar year 1.
// Converting back shows that the lunar date at each end still leads to the same solar day.
TEST(SolarDay, getLunarDayReachesTheEndsOfTheRange) {
  const LunarDay first = *SolarDay::fromYmd(1, 1, 1)->getLunarDay();
  EXPECT_EQ(first.getYear(), 0);
  EXPECT_EQ(*first.getSolarDay(), *SolarDay::fromYmd(1, 1, 1));
  const LunarDay last = *SolarDay::fromYmd(9999, 12, 31)->getLunarDay();
  EXPECT_EQ(last.getYear(), 9999);
  EXPECT_EQ(*last.getSolarDay(), *SolarDay::fromYmd(9999, 12, 31));
}

// 4 and 15 October 1582 are consecutive days, so the lunar day goes up by one, not by eleven, and
// the month stays the same.
TEST(SolarDay, getLunarDayRunsOnAcrossTheGregorianGap) {
  const LunarDay before = *SolarDay::fromYmd(1582, 10, 4)->getLunarDay();
  const LunarDay after = *SolarDay::fromYmd(1582, 10, 15)->getLunarDay();
  EXPECT_EQ(after.getLunarMonth(), before.getLunarMonth());
  EXPECT_EQ(after.getDay(), before.getDay() + 1);
}

}  // namespace
}  // namespace tallyfold
