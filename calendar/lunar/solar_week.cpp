#include "calendar/lunar/solar_week.hpp"

#include <string>

#include "calendar/lunar/solar_day.hpp"

namespace tallyfold {

CalendarResult<SolarWeek> SolarWeek::fromYm(int year, int month, int index, int start) {
  const CalendarResult<SolarMonth> solarMonth = SolarMonth::fromYm(year, month);
  if (!solarMonth) return CalendarError{solarMonth.error()};
  if (index < 0 || index > 5) return CalendarError{"illegal week index: " + std::to_string(index)};
  if (start < 0 || start > 6) return CalendarError{"illegal week start: " + std::to_string(start)};
  if (index >= solarMonth->getWeekCount(start)) {
    return CalendarError{"illegal solar week index: " + std::to_string(index) + " in month: " + solarMonth->toString()};
  }
  return SolarWeek(*solarMonth, index, start);
}

int SolarWeek::firstDayOffset() const {
  const int weekday = month_.getFirstDay().getWeek().getIndex();
  return index_ * 7 - (weekday - start_ + 7) % 7;
}

CalendarResult<SolarDay> SolarWeek::getFirstDay() const { return month_.getFirstDay().next(firstDayOffset()); }

std::vector<CalendarResult<SolarDay>> SolarWeek::getDays() const {
  std::vector<CalendarResult<SolarDay>> days;
  const SolarDay monthStart = month_.getFirstDay();
  const int offset = firstDayOffset();
  for (int i = 0; i < 7; ++i) days.push_back(monthStart.next(offset + i));
  return days;
}

}  // namespace tallyfold
