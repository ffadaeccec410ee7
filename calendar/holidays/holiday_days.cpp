#include "calendar/holidays/holiday_days.hpp"

#include <algorithm>

#include "calendar/holidays/date_key.hpp"

namespace tallyfold {

std::vector<HolidayDay> holidayDays(const HolidayStore& store, CivilDate first, int count) {
  std::vector<HolidayDay> days;
  if (!isValidCivilDate(first)) return days;
  const DayNumber start = daysFromCivil(first);
  const int wanted = std::clamp(count, 0, maxDescribedDays);
  days.reserve(static_cast<std::size_t>(wanted));
  for (int i = 0; i < wanted; ++i) {
    const CivilDate date = civilFromDays(start + i);
    if (!isValidCivilDate(date)) break;
    std::string ymd = formatYmd(date);
    std::optional<OverrideMode> override = getOverride(store, ymd);
    days.push_back({std::move(ymd), weekdayFromDays(start + i),
                    getHolidayInfo(store, date.year, date.month, date.day), override,
                    isWorkday(store, date)});
  }
  return days;
}

}  // namespace tallyfold
