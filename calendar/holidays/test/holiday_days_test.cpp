/*
 * Checks the descriptions of days built from a HolidayStore, both as a run of days and as single
 * grid cells. Each run starts at a given date and takes the user's mark, the table and the weekday
 * into account. The cell test uses the run as its reference, so the two views cannot drift apart
 * unnoticed.
 */
#include "calendar/holidays/holiday_days.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/holidays/date_key.hpp"

namespace tallyfold {
namespace {

TEST(HolidayDays, DescribesEachDayFromTheOverridesTheTableAndTheWeekday) {
  HolidayStore store;
  // A Tuesday without a table record, so only the mark can make it a rest day.
  ASSERT_TRUE(setOverride(store, "2026-09-29", "rest").ok());
  const std::vector<HolidayDay> days = holidayDays(store, {2026, 9, 29}, 4);
  ASSERT_EQ(days.size(), 4U);
  struct Expected {
    const char* ymd;
    int weekday;
    std::optional<HolidayInfo> holiday;
    std::optional<OverrideMode> override;
    bool isWorkday;
  };
  const Expected expected[] = {
      {"2026-09-29", 2, HolidayInfo{std::nullopt, false, true}, OverrideMode::rest, false},
      {"2026-09-30", 3, std::nullopt, std::nullopt, true},
      {"2026-10-01", 4, HolidayInfo{"国庆节", false, false}, std::nullopt, false},
      {"2026-10-02", 5, HolidayInfo{"国庆节", false, false}, std::nullopt, false},
  };
  // The size was asserted above, so indexing both lists together stays in bounds.
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(expected[i].ymd);
    EXPECT_EQ(days[i].ymd, expected[i].ymd);
    EXPECT_EQ(days[i].weekday, expected[i].weekday);
    EXPECT_EQ(days[i].holiday, expected[i].holiday);
    EXPECT_EQ(days[i].override, expected[i].override);
    EXPECT_EQ(days[i].isWorkday, expected[i].isWorkday);
  }
}

// A grid cell shows what the walk shows of the same day, and a day of the Julian
// calendar's October 1582, which has no civil date, shows nothing rather than another
// day's data.
TEST(HolidayCell, ShowsTheDayTheCellNames) {
  HolidayStore store;
  ASSERT_TRUE(setOverride(store, "2026-09-29", "rest").ok());
  for (const HolidayDay& day : holidayDays(store, {2026, 9, 29}, 4)) {
    SCOPED_TRACE(day.ymd);
    // The date is read back from the day's own key, which ties each cell to the day it is compared
    // with.
    const CivilDate date = *parseYmd(day.ymd);
    const HolidayCell cell = holidayCell(store, date);
    EXPECT_EQ(cell.ymd, day.ymd);
    EXPECT_EQ(cell.holiday, day.holiday);
    EXPECT_EQ(cell.override, day.override);
  }
  // The key is still written, so the cell can be labelled even though there is nothing to look up.
  const HolidayCell julian = holidayCell(store, {1582, 10, 10});
  EXPECT_EQ(julian.ymd, "1582-10-10");
  EXPECT_EQ(julian.holiday, std::nullopt);
  EXPECT_EQ(julian.override, std::nullopt);
}

TEST(HolidayDays, WalksAcrossMonthsAndYearsOneDayAtATime) {
  // The four days cross a month and a year at once. 2100-01-01 is a Friday and counts as work, as
  // no record marks it as 元旦.
  const std::vector<HolidayDay> days = holidayDays(HolidayStore(), {2099, 12, 30}, 4);
  std::vector<std::string> keys;
  for (const HolidayDay& day : days) {
    keys.push_back(day.ymd + "/" + std::to_string(day.weekday) + (day.isWorkday ? " work" : " rest"));
  }
  // No table covers these years: the weekend alone decides.
  EXPECT_EQ(keys, (std::vector<std::string>{"2099-12-30/3 work", "2099-12-31/4 work", "2100-01-01/5 work",
                                            "2100-01-02/6 rest"}));
}

TEST(HolidayDays, BoundsTheCountAndStopsAtTheLastDayThereIs) {
  const HolidayStore store;
  EXPECT_TRUE(holidayDays(store, {2026, 6, 1}, 0).empty());
  EXPECT_TRUE(holidayDays(store, {2026, 6, 1}, -5).empty());
  // A larger request is cut to the limit without an error, so a caller must go by the size it gets
  // back.
  EXPECT_EQ(holidayDays(store, {2026, 6, 1}, 5000).size(), static_cast<std::size_t>(maxDescribedDays));
  // Only 30 and 31 December remain before the range ends, so 42 requested days give 2.
  EXPECT_EQ(holidayDays(store, {maxCivilYear, 12, 30}, 42).size(), 2U);
  // A start that does not exist gives no days at all; 30 February is not carried over into March.
  for (const CivilDate first :
       {CivilDate{2026, 2, 30}, CivilDate{2026, 13, 1}, CivilDate{maxCivilYear + 1, 1, 1}}) {
    EXPECT_TRUE(holidayDays(store, first, 42).empty())
        << first.year << "-" << first.month << "-" << first.day;
  }
}

}  // namespace
}  // namespace tallyfold
