/*
 * Checks how holiday records are assigned to years and which years a table leaves without data.
 * The festival tests come first because a record's year is that of the festival day its offset
 * points to, not that of its own date. The coverage tests then compare the built-in table with
 * small tables made from record text, where one record is enough to cover a year.
 */
#include "calendar/holidays/holiday_coverage.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include "calendar/holidays/date_key.hpp"
#include "calendar/holidays/festival_day.hpp"

namespace tallyfold {
namespace {

TEST(FestivalDay, GivesTheDayEachHolidayIsNamedFor) {
  struct Case {
    int digit;
    int year;
    CivilDate day;
  };
  // The digits index holidayNames. Digit 2 moves between 4 and 5 April, and digit 7 gives 1
  // October, as digit 6 does.
  const Case cases[] = {
      {0, 2027, {2027, 1, 1}},  {1, 2027, {2027, 2, 6}},  {2, 2027, {2027, 4, 5}},  {4, 2027, {2027, 6, 9}},
      {5, 2027, {2027, 9, 15}}, {1, 2026, {2026, 2, 17}}, {2, 2026, {2026, 4, 5}},  {2, 2025, {2025, 4, 4}},
      {3, 2027, {2027, 5, 1}},  {4, 2026, {2026, 6, 19}}, {5, 2026, {2026, 9, 25}}, {6, 2027, {2027, 10, 1}},
      {7, 2025, {2025, 10, 1}}, {8, 2015, {2015, 9, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(festivalDay(c.digit, c.year), c.day) << c.digit << " " << c.year;
  EXPECT_EQ(festivalDay(9, 2026), std::nullopt);
  EXPECT_EQ(festivalDay(1, 1899), std::nullopt);
}

// The built-in table counts 春节 of 2008–2010 from 除夕 rather than from 正月初一;
// every other record's offset names the day the rule gives.
TEST(FestivalDay, AgreesWithTheBuiltInOffsetsBut2008To2010SpringFestivals) {
  // A set, because one festival has several records and each differing one would add the same year
  // and name.
  std::set<std::pair<int, std::string_view>> differ;
  const HolidayTable table;
  for (const LegalHoliday& record : table.records()) {
    const auto festival = festivalDay(record.nameDigit, holidayYear(record));
    ASSERT_TRUE(festival);
    const DayNumber named = daysFromCivil(record.day) + record.offset;
    if (named != daysFromCivil(*festival)) {
      differ.emplace(holidayYear(record), record.name());
      // Where the two disagree, the offset must fall exactly one day short of the rule's day; any
      // other gap fails.
      EXPECT_EQ(named + 1, daysFromCivil(*festival)) << formatYmd(record.day);
    }
  }
  EXPECT_EQ(differ,
            (std::set<std::pair<int, std::string_view>>{{2008, "春节"}, {2009, "春节"}, {2010, "春节"}}));
}

TEST(HolidayCoverage, ARecordBelongsToTheYearOfItsFestivalDay) {
  const HolidayTable table;
  const std::set<int> years = coveredYears(table);
  EXPECT_EQ(*years.begin(), 2001);
  EXPECT_EQ(*years.rbegin(), 2026);
  // The years from 2001 to 2026 number 26, so together with the two ends this proves there are no
  // gaps.
  EXPECT_EQ(years.size(), 26u);
  // 2001-12-29 is a workday of 元旦 2002.
  EXPECT_EQ(holidayYear(*decodeHolidayRecord("2001122900+03")), 2002);
  // 2023-12-30 is a rest day of 元旦 2024.
  EXPECT_EQ(holidayYear(*decodeHolidayRecord("2023123010+02")), 2024);
  // The built-in table does not differ from itself, so no year counts as imported.
  EXPECT_EQ(importedYears(table), std::vector<int>{});
}

TEST(HolidayCoverage, ImportedYearsAreThoseThatDifferFromTheBuiltInTable) {
  // 元旦 2027 with a workday in December 2026, and 2026's 元旦 one day shorter.
  const std::string text =
      "2026010110+00"
      "2026010210-01"
      "2026010400-03"
      "2026122600+06"
      "2027010110+00";
  // The years 2001 to 2025, which this table lacks, are not reported: a year must have records
  // here to count as imported.
  EXPECT_EQ(importedYears(HolidayTable(text)), (std::vector<int>{2026, 2027}));
  // The record of 2026-12-26 has offset +06 and so points to 2027-01-01, which makes it part of
  // 2027.
  EXPECT_EQ(coveredYears(HolidayTable(text)), (std::set<int>{2026, 2027}));
}

TEST(HolidayCoverage, UncoveredYearsOfASpanComeAsRuns) {
  const HolidayTable table;
  struct Case {
    CivilDate a, b;
    std::vector<std::string> runs;
  };
  // A year counts as soon as the span touches it: 2000-03-01 to 2003-01-01 reports 2000, although
  // two of its months lie outside.
  const Case cases[] = {
      {{2026, 1, 1}, {2026, 12, 31}, {}},          {{2026, 12, 1}, {2027, 1, 31}, {"2027"}},
      {{2030, 1, 1}, {2026, 6, 1}, {"2027–2030"}},  // the order of the ends does not matter
      {{2000, 3, 1}, {2003, 1, 1}, {"2000"}},      {{1999, 1, 1}, {2028, 1, 1}, {"1999–2000", "2027–2028"}},
  };
  for (const Case& c : cases) EXPECT_EQ(yearRuns(uncoveredYears(table, c.a, c.b)), c.runs) << formatYmd(c.a);
}

TEST(awaitsHolidayData, namesTheUncoveredYearsAnArrangementCouldExistFor) {
  const HolidayTable builtin;
  const HolidayTable imported("2027010110+00");
  // The tuples refer to the two tables without copying them. The years 2000 and 9999 lie just
  // outside the range that can await data, and 2001 and 9998 just inside.
  const std::tuple<const HolidayTable&, int, bool> cases[] = {
      {builtin, 2026, false},  {builtin, 2027, true},  {builtin, 9998, true},
      {builtin, 9999, false},  {builtin, 2000, false}, {builtin, 1582, false},
      {imported, 2027, false}, {imported, 2026, true}, {imported, 2001, true},
  };
  for (const auto& [table, year, awaits] : cases) EXPECT_EQ(awaitsHolidayData(table, year), awaits) << year;
}

TEST(uncoveredYearsAhead, looksAtTodaysYearAndTheNext) {
  const HolidayTable builtin;
  EXPECT_EQ(uncoveredYearsAhead(builtin, {2025, 12, 1}), std::vector<int>{});
  EXPECT_EQ(uncoveredYearsAhead(builtin, {2026, 1, 1}), std::vector<int>{2027});
  EXPECT_EQ(uncoveredYearsAhead(builtin, {2030, 6, 1}), (std::vector<int>{2030, 2031}));
  const HolidayTable imported("2027010110+00");
  // An imported table replaces the built-in one rather than adding to it, so 2026 is uncovered
  // here while 2027 is not.
  EXPECT_EQ(uncoveredYearsAhead(imported, {2026, 12, 15}), std::vector<int>{2026});
  EXPECT_EQ(uncoveredYearsAhead(builtin, {2030, 2, 30}), std::vector<int>{});  // no day: no years
}

}  // namespace
}  // namespace tallyfold
