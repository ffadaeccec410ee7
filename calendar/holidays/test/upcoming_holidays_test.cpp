/*
 * Checks which coming holidays getUpcomingHolidays lists, and with what numbers. Each expected
 * entry holds the name, the days from today to the first rest day still ahead, the rest days from
 * there on, and that day's date. Some tests use the built-in table; others load a small one to
 * bring about gaps, split holidays or repeated days.
 */
#include "calendar/holidays/upcoming_holidays.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

using List = std::vector<UpcomingHoliday>;

TEST(UpcomingHolidays, ListsFiveHolidaysFromDecember2025) {
  const List expected = {
      {"元旦", 31, 3, "2026-01-01"},    {"春节", 76, 9, "2026-02-15"},    {"清明节", 124, 3, "2026-04-04"},
      {"劳动节", 151, 5, "2026-05-01"}, {"端午节", 200, 3, "2026-06-19"},
  };
  EXPECT_EQ(getUpcomingHolidays(HolidayStore(), {2025, 12, 1}), expected);
}

TEST(UpcomingHolidays, AHolidayUnderWayStartsTomorrowWithItsRemainingDays) {
  const List list = getUpcomingHolidays(HolidayStore(), {2025, 1, 30}, 1);
  // The rest days run to 4 February. Days up to and including today are passed over, so the entry
  // starts on 31 January and counts 5.
  EXPECT_EQ(list, (List{{"春节", 1, 5, "2025-01-31"}}));
  EXPECT_EQ(getUpcomingHolidays(HolidayStore(), {2026, 10, 6}), (List{{"国庆节", 1, 1, "2026-10-07"}}));
}

TEST(UpcomingHolidays, IsEmptyOnceTheTableHasNoRestDayLeft) {
  // 7 October 2026 is the last rest day, and today itself doesn't count; the record of 10 October
  // is a workday. For 2031 the search has no year left to look in.
  for (const CivilDate today : {CivilDate{2026, 10, 7}, CivilDate{2026, 12, 31}, CivilDate{2031, 1, 1}}) {
    EXPECT_TRUE(getUpcomingHolidays(HolidayStore(), today).empty()) << today.year << "-" << today.month;
  }
}

TEST(getUpcomingHolidays, countsCalendarDaysFromToday) {
  // Tomorrow is 1; New Year's Day seen on 15 December is 17 days away.
  const HolidayStore nextYear = HolidayStore::load("2027010110+00", std::nullopt);
  EXPECT_EQ(getUpcomingHolidays(nextYear, {2026, 12, 15}), (List{{"元旦", 17, 1, "2027-01-01"}}));
  EXPECT_EQ(getUpcomingHolidays(nextYear, {2026, 12, 31}), (List{{"元旦", 1, 1, "2027-01-01"}}));
}

TEST(getUpcomingHolidays, reachesAnImportedYearPast2030) {
  const HolidayStore store = HolidayStore::load(
      "2031010110+00"
      "2031050113+00",
      std::nullopt);
  // The table's last year, 2031, extends the search beyond 2030.
  EXPECT_EQ(getUpcomingHolidays(store, {2030, 12, 1}, 2),
            (List{{"元旦", 31, 1, "2031-01-01"}, {"劳动节", 151, 1, "2031-05-01"}}));
}

TEST(UpcomingHolidays, RunsOnFrom2001IntoTheNewYearOf2002) {
  const List list = getUpcomingHolidays(HolidayStore(), {2001, 6, 1}, 2);
  EXPECT_EQ(list, (List{{"国庆节", 122, 7, "2001-10-01"}, {"元旦", 214, 3, "2002-01-01"}}));
}

TEST(UpcomingHolidays, GivesOneEntryPerRunOfTheSameName) {
  // A 国庆节 split by 中秋节 gives three entries; 2017's 国庆中秋 one.
  const HolidayStore split = HolidayStore::load(
      "2017010110+00"
      "2017100116+00"
      "2017100216-01"
      "2017100415+00"
      "2017100516-04",
      std::nullopt);
  // The walk enters the table at a 1 January record, which is why the table has one though it lies
  // before today. An entry is merged only with the one just before it, so 国庆节 appears again after
  // 中秋节. Asking for 4 gives the 3 there are.
  EXPECT_EQ(getUpcomingHolidays(split, {2017, 9, 15}, 4), (List{{"国庆节", 16, 2, "2017-10-01"},
                                                                {"中秋节", 19, 1, "2017-10-04"},
                                                                {"国庆节", 20, 1, "2017-10-05"}}));
  EXPECT_EQ(getUpcomingHolidays(HolidayStore(), {2017, 9, 15}, 2),
            (List{{"国庆中秋", 16, 8, "2017-10-01"}, {"元旦", 106, 3, "2017-12-30"}}));
}

TEST(UpcomingHolidays, CountsAHolidayAcrossTheYearEnd) {
  // The run starts in 2016 and is counted on into 2017; the date given is the first rest day, not
  // 1 January.
  EXPECT_EQ(getUpcomingHolidays(HolidayStore(), {2016, 12, 1}, 1), (List{{"元旦", 30, 3, "2016-12-31"}}));
}

TEST(UpcomingHolidays, GivesAtMostCountEntriesAndIgnoresOverrides) {
  HolidayStore store;
  setOverride(store, "2025-12-15", "rest");
  setOverride(store, "2026-01-02", "work");
  const List list = getUpcomingHolidays(store, {2025, 12, 1}, 2);
  // The rest day set on 15 December adds no entry, and the work day set on 2 January doesn't
  // shorten 元旦 from 3 days.
  EXPECT_EQ(list, (List{{"元旦", 31, 3, "2026-01-01"}, {"春节", 76, 9, "2026-02-15"}}));
  EXPECT_TRUE(getUpcomingHolidays(store, {2025, 12, 1}, 0).empty());
  EXPECT_TRUE(getUpcomingHolidays(store, {2025, 12, 1}, -1).empty());
}

TEST(UpcomingHolidays, JumpsOverYearsWithoutRecords) {
  const HolidayStore gap = HolidayStore::load(
      "2025010110+00"
      "2028010110+00"
      "2028010211-01",
      std::nullopt);
  // 214 days remain to 1 January 2026, and two years of 365 make 944.
  EXPECT_EQ(getUpcomingHolidays(gap, {2025, 6, 1}),
            (List{{"元旦", 944, 1, "2028-01-01"}, {"春节", 945, 1, "2028-01-02"}}));
  // An imported year past 2030 is reached too.
  const HolidayStore late = HolidayStore::load("2031010110+00", std::nullopt);
  EXPECT_EQ(getUpcomingHolidays(late, {2025, 6, 1}), (List{{"元旦", 2040, 1, "2031-01-01"}}));
}

TEST(UpcomingHolidays, EndsOnATableWithRepeatedDays) {
  const HolidayStore repeated = HolidayStore::load(
      "2026010110+00"
      "2026010110+00"
      "2026010210-01"
      "2026010210-01",
      std::nullopt);
  // The duration counts records, so two days stored twice each give 4.
  EXPECT_EQ(getUpcomingHolidays(repeated, {2025, 12, 31}), (List{{"元旦", 1, 4, "2026-01-01"}}));
}

}  // namespace
}  // namespace tallyfold
