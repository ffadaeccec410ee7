/*
 * Checks the solar terms against known dates and against each other. A term is named by a term
 * year and an index, and index 0 is the 冬至 of the December before, so the first term of 2026 falls
 * in 2025. The dated tests go through termSolarDay, which can fail, while the test over the long
 * range compares cursory Julian day numbers and so also covers years the calendar cannot name.
 */
#include "calendar/astro/solar_term.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "calendar/lunar/solar_day.hpp"
#include "calendar/lunar/solar_term_day.hpp"
#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// Dereferences the Result without checking it, so pass only terms whose day termSolarDay can give;
// the failing case has its own test below.
std::string dateOf(const SolarTerm& term) { return termSolarDay(term)->toString(); }

TEST(SolarTerm, fromIndexGivesTheTermsOfTermYear2026) {
  struct Case {
    int index;
    const char* name;
    const char* date;
  };
  const Case cases[] = {
      {0, "冬至", "2025年12月21日"}, {1, "小寒", "2026年1月5日"},   {3, "立春", "2026年2月4日"},
      {7, "清明", "2026年4月5日"},   {12, "夏至", "2026年6月21日"}, {14, "大暑", "2026年7月23日"},
      {23, "大雪", "2026年12月7日"},
  };
  for (const Case& c : cases) {
    const SolarTerm term = SolarTerm::fromIndex(2026, c.index);
    EXPECT_EQ(term.getName(), c.name);
    EXPECT_EQ(dateOf(term), c.date) << c.name;
  }
  // The same two indexes a year earlier, each a day sooner than in 2026: 立春 on 3 instead of 4
  // February, 清明 on 4 instead of 5 April.
  EXPECT_EQ(dateOf(SolarTerm::fromIndex(2025, 3)), "2025年2月3日");
  EXPECT_EQ(dateOf(SolarTerm::fromIndex(2025, 7)), "2025年4月4日");
}

TEST(SolarTerm, fromIndexGivesTheSolsticesAndEquinoxOfFarYears) {
  struct Case {
    int year;
    const char* winter;
    const char* spring;
    const char* summer;
  };
  const Case cases[] = {
      {1900, "1899年12月22日", "1900年3月21日", "1900年6月22日"},
      {1960, "1959年12月22日", "1960年3月20日", "1960年6月21日"},
      {2000, "1999年12月22日", "2000年3月20日", "2000年6月21日"},
      {2050, "2049年12月21日", "2050年3月20日", "2050年6月21日"},
      {2200, "2199年12月22日", "2200年3月21日", "2200年6月21日"},
      {3000, "2999年12月22日", "3000年3月21日", "3000年6月20日"},
  };
  for (const Case& c : cases) {
    // The winter date lies in the calendar year before c.year, because index 0 opens the term
    // year; indexes 6 and 12 lie in c.year itself.
    EXPECT_EQ(dateOf(SolarTerm::fromIndex(c.year, 0)), c.winter);
    EXPECT_EQ(dateOf(SolarTerm::fromIndex(c.year, 6)), c.spring);
    EXPECT_EQ(dateOf(SolarTerm::fromIndex(c.year, 12)), c.summer);
  }
}

TEST(SolarTerm, fromIndexMovesOutOfRangeIndexesIntoNeighbouringYears) {
  const SolarTerm before = SolarTerm::fromIndex(2026, -1);
  EXPECT_EQ(before.getYear(), 2025);
  EXPECT_EQ(before.getIndex(), 23);
  EXPECT_EQ(before.getName(), "大雪");
  EXPECT_EQ(dateOf(before), "2025年12月7日");

  const SolarTerm after = SolarTerm::fromIndex(2026, 24);
  EXPECT_EQ(after.getYear(), 2027);
  EXPECT_EQ(after.getIndex(), 0);
  EXPECT_EQ(after.getName(), "冬至");
  EXPECT_EQ(dateOf(after), "2026年12月22日");

  // An index more than one year out: -49 + 3 * 24 = 23, so the year goes back by 3 to 2023.
  EXPECT_EQ(SolarTerm::fromIndex(2026, -49), SolarTerm::fromIndex(2023, 23));
}

TEST(SolarTerm, nextStepsByTermsAcrossYears) {
  const SolarTerm solstice = SolarTerm::fromIndex(2026, 0);
  EXPECT_EQ(solstice.next(1), SolarTerm::fromIndex(2026, 1));
  EXPECT_EQ(solstice.next(-1), SolarTerm::fromIndex(2025, 23));
  // 48 steps are two term years of 24, so the index stays 0.
  EXPECT_EQ(solstice.next(48), SolarTerm::fromIndex(2028, 0));
  EXPECT_EQ(solstice.next(0), solstice);
}

TEST(SolarTerm, oddIndexesAreJieAndEvenOnesQi) {
  EXPECT_TRUE(SolarTerm::fromIndex(2026, 3).isJie());
  EXPECT_FALSE(SolarTerm::fromIndex(2026, 3).isQi());
  EXPECT_TRUE(SolarTerm::fromIndex(2026, 0).isQi());
  EXPECT_FALSE(SolarTerm::fromIndex(2026, 0).isJie());
}

TEST(termSolarDay, failsOutsideTheCalendarsYears) {
  // Index 0 of term year 1 falls in the December before year 1, which the calendar rejects; index
  // 1 falls in January of year 1 and is accepted.
  EXPECT_FALSE(termSolarDay(SolarTerm::fromIndex(1, 0)).ok());
  EXPECT_EQ(errorOf(termSolarDay(SolarTerm::fromIndex(1, 0))), "invalidSolarYear");
  EXPECT_TRUE(termSolarDay(SolarTerm::fromIndex(1, 1)).ok());
}

// Every method range (mean fits, short series with corrections, full series) and
// every switch between them keeps the terms in order, 14 to 17 days apart; the one
// exception is the calendar reform of 445, where the fitted terms jump.
TEST(SolarTerm, termsOfEveryYearFollowEachOtherAboutFifteenDaysApart) {
  std::vector<std::string> irregular;
  // Both start outside the accepted 14 to 17, so the first regular gap replaces them.
  int widest = 0;
  int narrowest = 100;
  int previous = SolarTerm::fromIndex(-1, 0).getCursoryJulianDay();
  for (int year = -1; year <= 10000; ++year) {
    // Year -1 starts at index 1 because its index 0 already seeds `previous`; starting at 0 would
    // measure a gap of 0 days.
    for (int index = year == -1 ? 1 : 0; index < SolarTerm::COUNT; ++index) {
      const SolarTerm term = SolarTerm::fromIndex(year, index);
      const int gap = term.getCursoryJulianDay() - previous;
      // Moved on before the check, so that an irregular term is still the start of the next gap.
      previous = term.getCursoryJulianDay();
      if (gap < 14 || gap > 17) {
        irregular.push_back(std::to_string(year) + " " + term.getName() + " " + std::to_string(gap));
        continue;
      }
      widest = std::max(widest, gap);
      narrowest = std::min(narrowest, gap);
    }
  }
  // Compares the whole list, so a new irregular gap fails the test, and so does the loss of the
  // known one.
  EXPECT_EQ(irregular, std::vector<std::string>{"445 立春 12"});
  std::cout << "terms of -1..10000: gaps from " << narrowest << " to " << widest << " days\n";
}

}  // namespace
}  // namespace tallyfold
