#pragma once
// The coming statutory holidays beside the calendar, from the table alone: user
// overrides play no part.
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holidays/civil_day.hpp"
#include "calendar/holidays/holiday_store.hpp"

namespace tallyfold {

struct UpcomingHoliday {
  std::string_view name;
  int daysUntil;  // calendar days from today to the first day: 1 is tomorrow
  int duration;   // rest days of the holiday from its first day on
  std::string startYmd;
  friend bool operator==(const UpcomingHoliday&, const UpcomingHoliday&) = default;
};

// At most count holidays starting after today, walking the table from 1 January of
// today's year. A holiday under way is listed from tomorrow with its remaining days.
std::vector<UpcomingHoliday> getUpcomingHolidays(const HolidayStore& store, CivilDate today, int count = 5);

}  // namespace tallyfold
