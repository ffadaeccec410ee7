#pragma once
// Stepping by calendar months, as instalment and depreciation dates fall: the same
// day of the month, or the month's last day where the month is shorter.
#include "calendar/holidays/civil_day.hpp"

namespace tallyfold {

// A year and a month counted as one number, 0 for January of year 0, so that a step
// of months is a plain addition.
constexpr int monthIndex(int year, int month) { return year * 12 + (month - 1); }

// monthsAfter({2027, 1, 31}, 1) == {2027, 2, 28}; monthsAfter({2027, 1, 31}, 2) ==
// {2027, 3, 31}: always counted from the first date, so a short month never
// shortens the months after it.
constexpr CivilDate monthsAfter(CivilDate first, int months) {
  const int index = monthIndex(first.year, first.month) + months;
  const int year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  const int month = index - year * 12 + 1;  // [1, 12]
  const int length = gregorianMonthLength(year, month);
  return {year, month, first.day < length ? first.day : length};
}

}  // namespace tallyfold
