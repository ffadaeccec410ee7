#pragma once
// The serial day number every calendar conversion goes through: days since
// 1970-01-01 on the proleptic Gregorian calendar, negative before it. Two dates one
// calendar day apart are always exactly 1 apart, whatever the time zone.
#include <limits>

namespace tallyfold {

static_assert(std::numeric_limits<int>::digits >= 31, "day numbers of ±1e6 years need 32-bit int");

using DayNumber = int;

struct CivilDate {
  int year;
  int month;  // [1, 12]
  int day;    // [1, 31]
  friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The years the conversions below accept; era * 146097 stays inside int.
inline constexpr int minCivilYear = -1'000'000;
inline constexpr int maxCivilYear = 1'000'000;

constexpr bool isGregorianLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int gregorianMonthLength(int year, int month) {
  constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isGregorianLeapYear(year) ? 29 : lengths[month - 1];
}

// True for a day that exists on the proleptic Gregorian calendar within the range above.
constexpr bool isValidCivilDate(CivilDate date) {
  return date.year >= minCivilYear && date.year <= maxCivilYear && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= gregorianMonthLength(date.year, date.month);
}

// daysFromCivil({1970, 1, 1}) == 0, daysFromCivil({2026, 6, 12}) == 20616.
constexpr DayNumber daysFromCivil(CivilDate date) {
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;  // [-2501, 2500]
  const int yearOfEra = y - era * 400;           // [0, 399]
  const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;  // [0, 365]
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // [0, 146096]
  return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate civilFromDays(DayNumber serial) {
  const int z = serial + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int dayOfEra = z - era * 146097;  // [0, 146096]
  const int yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;         // [0, 399]
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
  const int shiftedMonth = (5 * dayOfYear + 2) / 153;                         // [0, 11], March first
  const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;               // [1, 31]
  const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;  // [1, 12]
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 0 = Sunday … 6 = Saturday; 1970-01-01 was a Thursday.
constexpr int weekdayFromDays(DayNumber serial) {
  return serial >= -4 ? (serial + 4) % 7 : (serial + 5) % 7 + 6;
}

constexpr bool isWeekendDay(DayNumber serial) {
  const int weekday = weekdayFromDays(serial);
  return weekday == 0 || weekday == 6;
}

}  // namespace tallyfold
