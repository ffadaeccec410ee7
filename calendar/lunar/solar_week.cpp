/*
 * Validates one row of a month grid and finds its days by stepping from the month's first day, so
 * a row can cross month ends.
 */
#include "calendar/lunar/solar_week.hpp"

#include <string>

#include "calendar/lunar/solar_day.hpp"

namespace tallyfold {

Result<SolarWeek> SolarWeek::fromYm(int year, int month, int index, int start) {
  const Result<SolarMonth> solarMonth = SolarMonth::fromYm(year, month);
  if (!solarMonth) return solarMonth.error();
  if (index < 0 || index > 5) return ErrorCode::invalidWeekIndex;
  if (start < 0 || start > 6) return ErrorCode::invalidWeekStart;
  // A row within 0..5 can still lie past a shorter month's last row.
  if (index >= solarMonth->getWeekCount(start)) {
    return ErrorCode::invalidWeekIndex;
  }
  return SolarWeek(*solarMonth, index, start);
}

int SolarWeek::firstDayOffset() const {
  const int weekday = month_.getFirstDay().getWeek().getIndex();
  // Adding 7 keeps the remainder non-negative when the weekday precedes start. May 2026 begins on
  // Friday, so with start 0 row 0 is at -5 (26 April) and row 1 at 2 (3 May).
  return index_ * 7 - (weekday - start_ + 7) % 7;
}

Result<SolarDay> SolarWeek::getFirstDay() const { return month_.getFirstDay().next(firstDayOffset()); }

std::vector<Result<SolarDay>> SolarWeek::getDays() const {
  std::vector<Result<SolarDay>> days;
  const SolarDay monthStart = month_.getFirstDay();
  const int offset = firstDayOffset();
  for (int i = 0; i < 7; ++i) days.push_back(monthStart.next(offset + i));
  return days;
}

}  // namespace tallyfold
