/*
 * Gathers what the holiday store knows about a day, singly or for a run of days. The run is
 * counted in day numbers, and each number is turned back into a date for the lookups.
 */
#include "calendar/holidays/holiday_days.hpp"

#include <algorithm>

#include "calendar/holidays/date_key.hpp"

namespace tallyfold {

HolidayCell holidayCell(const HolidayStore& store, CivilDate day) {
  std::string ymd = formatYmd(day);
  // Looked up before the return, which moves ymd away.
  std::optional<OverrideMode> override = getOverride(store, ymd);
  return {std::move(ymd), getHolidayInfo(store, day.year, day.month, day.day), override};
}

std::vector<HolidayDay> holidayDays(const HolidayStore& store, CivilDate first, int count) {
  std::vector<HolidayDay> days;
  if (!isValidCivilDate(first)) return days;
  const DayNumber start = daysFromCivil(first);
  // Clamped before the cast below, where a negative count would become a huge size.
  const int wanted = std::clamp(count, 0, maxDescribedDays);
  days.reserve(static_cast<std::size_t>(wanted));
  for (int i = 0; i < wanted; ++i) {
    const CivilDate date = civilFromDays(start + i);
    if (!isValidCivilDate(date)) break;
    HolidayCell cell = holidayCell(store, date);
    days.push_back({std::move(cell.ymd), weekdayFromDays(start + i), std::move(cell.holiday), cell.override,
                    isWorkday(store, date)});
  }
  return days;
}

}  // namespace tallyfold
