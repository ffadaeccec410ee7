#pragma once
// What the calendar views show of a day, and of a month's grid of days: every field
// decided here, so the page only draws.
#include <optional>
#include <string>
#include <vector>

#include "calendar/lunar/solar_day.hpp"
#include "common/result.hpp"

namespace tallyfold {

struct LunarDate {
  int year = 0;
  int month = 0;  // signed: -6 is 闰六月
  int day = 0;
  bool isLeap = false;
  std::string shortName;  // "廿七"
  std::string fullName;   // "农历丙午年四月廿七"
};

struct DayRecord {
  int year = 0;
  int month = 0;
  int day = 0;
  std::string solarLabel;  // "2026年6月12日"
  int weekIndex = 0;       // 0 = Sunday
  std::string weekName;    // "五"
  bool isWeekend = false;  // Saturday or Sunday
  std::optional<LunarDate> lunar;
  std::optional<std::string> term;      // the solar term that begins this day
  std::optional<std::string> festival;  // the fixed-date festival of the day
};

DayRecord dayRecord(const SolarDay& day);

struct MonthCell {
  DayRecord record;
  bool inMonth = false;  // false for the previous and next month's days in the rows
};

// The rows of a month's grid from Sunday: 4 to 6 rows of 7 cells. A cell whose day lies
// outside the years 1..9999 is none. October 1582's rows step over its missing days.
struct MonthGrid {
  int weekCount = 0;
  std::vector<std::optional<MonthCell>> cells;
};

// Fails as SolarMonth::fromYm does.
Result<MonthGrid> monthGrid(int year, int month);

}  // namespace tallyfold
