/*
 * Guards the data of the built-in holiday table rather than the code that reads it. The raw text
 * is cut into records by recordAt and compared with known values, while the decoded records of a
 * default HolidayTable are counted and cross-checked. Whoever edits the table has to bring the
 * totals, the yearly counts and the spot records here into line with it.
 */
#include "calendar/holidays/statutory_table.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "calendar/holidays/holiday_table.hpp"

namespace tallyfold {
namespace {

std::string_view recordAt(std::size_t index) {
  return builtinHolidayTable.substr(index * holidayRecordLength, holidayRecordLength);
}

// Undecodable records are left out of records(), so the size of the text and the number of decoded
// records are both checked; together they show that none was dropped.
TEST(StatutoryTable, Holds883RecordsFrom2001ToOctober2026) {
  EXPECT_EQ(builtinHolidayTable.size(), 883u * holidayRecordLength);
  EXPECT_EQ(HolidayTable().records().size(), 883u);
  EXPECT_EQ(recordAt(0), "2001010110+00");
  EXPECT_EQ(recordAt(28), "2001122900+03");
  EXPECT_EQ(recordAt(31), "2002010210-01");
  EXPECT_EQ(recordAt(882), "2026101006-09");
}

TEST(StatutoryTable, EveryRecordDecodesAndTheDaysStrictlyAscend) {
  for (std::size_t i = 0; i < 883; ++i) {
    const auto record = decodeHolidayRecord(recordAt(i));
    ASSERT_TRUE(record) << recordAt(i);
    if (i > 0) {
      // The dates are compared as text, which gives calendar order because year, month and day
      // have fixed widths. Less-than, not less-or-equal, also rules out two records for one day.
      EXPECT_LT(recordAt(i - 1).substr(0, 8), recordAt(i).substr(0, 8)) << recordAt(i);
    }
  }
}

TEST(StatutoryTable, HasTheRecordCountOfEveryYear) {
  // The counts add up to 883. They go by the year of the day itself, so 2001-12-29, worked for the
  // 元旦 of 2002, counts under 2001.
  const std::map<int, int> expected = {{2001, 30}, {2002, 30}, {2003, 24}, {2004, 28}, {2005, 31}, {2006, 32},
                                       {2007, 33}, {2008, 32}, {2009, 33}, {2010, 37}, {2011, 35}, {2012, 33},
                                       {2013, 41}, {2014, 32}, {2015, 35}, {2016, 36}, {2017, 33}, {2018, 36},
                                       {2019, 34}, {2020, 36}, {2021, 38}, {2022, 39}, {2023, 35}, {2024, 38},
                                       {2025, 33}, {2026, 39}};
  const HolidayTable table;
  std::map<int, int> counted;
  for (const LegalHoliday& record : table.records()) ++counted[record.day.year];
  EXPECT_EQ(counted, expected);
}

TEST(StatutoryTable, HoldsSpotRecordsOfEachKind) {
  const std::string_view records[] = {
      "2026010400-03",                   // a Sunday worked for 元旦
      "2008020611+00",                   // 春节 2008 counted from its first rest day
      "2009100515-02",                   // 中秋节 2009, two days after its own day
      "2013040702-03", "2013101206-11",  // the Sunday and Saturday worked in 2013
      "2017100417-03",                   // 中秋节 inside 国庆中秋
      "2012093017+01",                   // 国庆中秋 2012, from 中秋节 the day before 国庆节
      "2015090318+00", "2015090608-03",
      "2025100817-07",  // the last rest day of 国庆中秋 2025
  };
  for (const std::string_view record : records) {
    const std::size_t at = builtinHolidayTable.find(record);
    ASSERT_NE(at, std::string_view::npos) << record;
    // A text search could also match across the end of one record and the start of the next, so
    // the hit must lie at a multiple of the record length.
    EXPECT_EQ(at % holidayRecordLength, 0u) << "not at a record boundary: " << record;
  }
}

TEST(StatutoryTable, EveryOffsetPointsAtItsHolidaysOwnDay) {
  // Records of one name pointing at one day form a holiday; an offset error would
  // give a second "own day" close to the first.
  const std::map<std::string_view, std::pair<int, int>> fixedDays = {{"元旦", {1, 1}},
                                                                     {"劳动节", {5, 1}},
                                                                     {"国庆节", {10, 1}},
                                                                     {"国庆中秋", {10, 1}},
                                                                     {"抗战胜利日", {9, 3}}};
  const HolidayTable table;
  std::map<std::pair<int, DayNumber>, int> groups;  // (name, own day) -> rest days
  for (const LegalHoliday& record : table.records()) {
    const DayNumber ownDay = daysFromCivil(record.day) + record.offset;
    // Adding 0 for a workday still creates the group, so a holiday that has only workdays stays at
    // 0 and fails the check below.
    groups[{record.nameDigit, ownDay}] += record.isWork ? 0 : 1;
    const CivilDate own = civilFromDays(ownDay);
    const auto fixed = fixedDays.find(record.name());
    // Names missing from fixedDays, such as 春节, have no fixed month and day to compare with; for
    // them only the grouping checks apply.
    if (fixed != fixedDays.end()) {
      EXPECT_EQ(std::pair(own.month, own.day), fixed->second) << record.name() << " " << record.day.year;
    }
  }
  for (auto it = groups.begin(); it != groups.end(); ++it) {
    EXPECT_GT(it->second, 0) << "no rest day for the holiday of day " << it->first.second;
    const auto next = std::next(it);
    if (next != groups.end() && next->first.first == it->first.first) {
      // The map sorts by name and then by own day, so neighbours are successive holidays of one
      // name, about a year apart. Were 2002-01-02 stored with -02, it would point at 2001-12-31,
      // one day from the true 元旦, and fail here.
      EXPECT_GT(next->first.second - it->first.second, 200) << holidayNames[it->first.first] << " twice";
    }
  }
}

}  // namespace
}  // namespace tallyfold
