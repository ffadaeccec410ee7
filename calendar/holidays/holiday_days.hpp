#pragma once
// What the month grids and the override editor show of a run of days, in one call.
#include <optional>
#include <string>
#include <vector>

#include "calendar/holidays/civil_day.hpp"
#include "calendar/holidays/holiday_store.hpp"

namespace tallyfold {

// The most days one call describes: a month grid needs 42.
inline constexpr int maxDescribedDays = 1000;

struct HolidayDay {
  std::string ymd;  // the date key
  int weekday = 0;  // 0 = Sunday
  std::optional<HolidayInfo> holiday;
  std::optional<OverrideMode> override;
  bool isWorkday = false;
};

// What a month grid's cell shows of the day it names, looked up by that date: before
// October 1582 a grid's days follow the Julian calendar, so a count of days from its
// first cell would pair cells with other days' data.
struct HolidayCell {
  std::string ymd;  // the date key
  std::optional<HolidayInfo> holiday;
  std::optional<OverrideMode> override;
};
HolidayCell holidayCell(const HolidayStore& store, CivilDate day);

// `count` days from `first` on (none below 0, at most maxDescribedDays), stopping at
// the last day isValidCivilDate accepts; none when `first` is not such a day.
std::vector<HolidayDay> holidayDays(const HolidayStore& store, CivilDate first, int count);

}  // namespace tallyfold
