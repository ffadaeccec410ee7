/*
 * Checks the record made for a single day and the month grid made of such records, against known
 * dates. Single days go through recordOf, while grids are flattened by cellsOf into short strings
 * so that whole rows compare at once. The cases cover leap months, solar terms, festivals, the
 * October 1582 gap and both ends of the year range.
 */
#include "calendar/lunar/day_record.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// The date must exist, because the result is dereferenced unchecked.
DayRecord recordOf(int year, int month, int day) { return dayRecord(*SolarDay::fromYmd(year, month, day)); }

TEST(DayRecord, namesTheDayItsWeekdayAndItsLunarDate) {
  const DayRecord record = recordOf(2026, 6, 12);
  EXPECT_EQ(record.year, 2026);
  EXPECT_EQ(record.month, 6);
  EXPECT_EQ(record.day, 12);
  EXPECT_EQ(record.solarLabel, "2026年6月12日");
  // Weekdays count from Sunday as 0, so Friday is 5.
  EXPECT_EQ(record.weekIndex, 5);
  EXPECT_EQ(record.weekName, "五");
  EXPECT_FALSE(record.isWeekend);
  ASSERT_TRUE(record.lunar.has_value());
  EXPECT_EQ(record.lunar->year, 2026);
  EXPECT_EQ(record.lunar->month, 4);
  EXPECT_EQ(record.lunar->day, 27);
  EXPECT_FALSE(record.lunar->isLeap);
  EXPECT_EQ(record.lunar->shortName, "廿七");
  EXPECT_EQ(record.lunar->fullName, "农历丙午年四月廿七");
  // 12 June is neither a term's own day nor a festival, so both fields stay empty.
  EXPECT_EQ(record.term, std::nullopt);
  EXPECT_EQ(record.festival, std::nullopt);
}

TEST(DayRecord, marksWeekendsLeapMonthsTermDaysAndFestivals) {
  struct Case {
    int year, month, day;
    bool isWeekend;
    bool isLeap;
    std::optional<std::string> term;
    std::optional<std::string> festival;
  };
  // Neighbouring dates pin each boundary: Saturday, Sunday and Monday for the weekend flag, and 5
  // and 6 April for a term that is reported on its first day only.
  const Case cases[] = {
      {2026, 1, 31, true, false, std::nullopt, std::nullopt},  // Saturday
      {2026, 2, 1, true, false, std::nullopt, std::nullopt},   // Sunday
      {2026, 2, 2, false, false, std::nullopt, std::nullopt},  // Monday
      {2025, 7, 25, false, true, std::nullopt, std::nullopt},  // 闰六月初一
      {2026, 4, 5, true, false, "清明", std::nullopt},         // the term's own day
      {2026, 4, 6, false, false, std::nullopt, std::nullopt},  // the day after
      {2026, 10, 1, false, false, std::nullopt, "国庆节"},
      {1582, 10, 15, false, false, std::nullopt, std::nullopt},  // a Friday, right after the gap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    const DayRecord record = recordOf(c.year, c.month, c.day);
    EXPECT_EQ(record.isWeekend, c.isWeekend);
    // Stops the test before the lunar fields are read through an empty optional.
    ASSERT_TRUE(record.lunar.has_value());
    EXPECT_EQ(record.lunar->isLeap, c.isLeap);
    // A leap month is also marked by a negative month number, and the flag must agree with that
    // sign.
    EXPECT_EQ(record.lunar->isLeap, record.lunar->month < 0);
    EXPECT_EQ(record.term, c.term);
    EXPECT_EQ(record.festival, c.festival);
  }
}

// The day, and whether it belongs to the month, of every cell; "-" for a cell without a day.
std::vector<std::string> cellsOf(const MonthGrid& grid) {
  std::vector<std::string> cells;
  for (const std::optional<MonthCell>& cell : grid.cells) {
    // A star marks a neighbouring month's day, as 26* for 26 April in the May grid.
    cells.push_back(cell ? std::to_string(cell->record.day) + (cell->inMonth ? "" : "*") : "-");
  }
  return cells;
}

TEST(MonthGrid, givesRowsFromSundayWithTheNeighbouringMonthsDaysMarked) {
  const Result<MonthGrid> may = monthGrid(2026, 5);
  ASSERT_TRUE(may.ok());
  // 1 May 2026 is a Friday, so 5 leading cells and 31 days take 36 cells, one more than five rows
  // hold.
  EXPECT_EQ(may->weekCount, 6);
  const std::vector<std::string> cells = cellsOf(*may);
  // The size must hold before the iterator arithmetic below, which needs at least seven cells.
  ASSERT_EQ(cells.size(), 42U);
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 7),
            (std::vector<std::string>{"26*", "27*", "28*", "29*", "30*", "1", "2"}));
  EXPECT_EQ(std::vector<std::string>(cells.end() - 7, cells.end()),
            (std::vector<std::string>{"31", "1*", "2*", "3*", "4*", "5*", "6*"}));
  // The cell text drops the month, so the full label confirms that the leading days are April's.
  EXPECT_EQ(may->cells[0]->record.solarLabel, "2026年4月26日");

  const Result<MonthGrid> february = monthGrid(2026, 2);
  ASSERT_TRUE(february.ok());
  // This February starts on a Sunday and has 28 days, so it fills four rows with no neighbouring
  // days.
  EXPECT_EQ(february->weekCount, 4);
  EXPECT_EQ(february->cells.size(), 28U);
  for (const std::optional<MonthCell>& cell : february->cells) EXPECT_TRUE(cell && cell->inMonth);
}

TEST(MonthGrid, stepsOverTheDaysOctober1582Lacks) {
  const Result<MonthGrid> gap = monthGrid(1582, 10);
  ASSERT_TRUE(gap.ok());
  const std::vector<std::string> cells = cellsOf(*gap);
  // The 15th directly follows the 4th within one row, with no empty cells for the missing dates.
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 7),
            (std::vector<std::string>{"30*", "1", "2", "3", "4", "15", "16"}));
}

TEST(MonthGrid, leavesNoDayOutsideTheYearsOneTo9999AndRefusesOtherMonths) {
  // 1 January of year 1 is a Saturday; the six cells before it would fall in year 0, so they hold
  // no day.
  const std::vector<std::string> first = cellsOf(*monthGrid(1, 1));
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 7),
            (std::vector<std::string>{"-", "-", "-", "-", "-", "-", "1"}));
  // 31 December 9999 is a Friday, which leaves the closing Saturday cell in year 10000.
  EXPECT_EQ(cellsOf(*monthGrid(9999, 12)).back(), "-");
  EXPECT_EQ(errorOf(monthGrid(2026, 13)), "invalidSolarMonth");
  EXPECT_EQ(errorOf(monthGrid(10000, 1)), "invalidSolarYear");
}

}  // namespace
}  // namespace tallyfold
