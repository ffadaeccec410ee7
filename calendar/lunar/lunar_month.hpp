#pragma once
// A month of a lunar year; its signed form is negative for a leap month
// (-6 is 闰六月).
#include <string>

#include "calendar/lunar/julian_day.hpp"
#include "calendar/lunar/lunar_year.hpp"
#include "common/result.hpp"

namespace tallyfold {

class LunarMonth {
 public:
  // Fails for an invalid year, "invalidLunarMonth" (0 or beyond ±12) or
  // "invalidLeapMonth" for a leap month the year lacks (-6 in 2026).
  static Result<LunarMonth> fromYm(int year, int month);

  int getYear() const { return year_; }
  LunarYear getLunarYear() const;
  // 1..12, without the leap sign.
  int getMonth() const { return month_; }
  int getMonthWithLeap() const { return leap_ ? -month_ : month_; }
  bool isLeap() const { return leap_; }
  // 0-based position among the year's 12 or 13 months.
  int getIndexInYear() const;
  // About the day (days from J2000) of the new moon that begins the month; the
  // exact day is calcShuo of it.
  double getNewMoon() const;
  // 29 or 30.
  int getDayCount() const;
  // Noon of the month's first day.
  JulianDay getFirstJulianDay() const;
  // Day number (days from 1 January 2000) of the month's first day.
  int getFirstDayNumber() const;
  // n months later, leap months counted; fails outside lunar years -1..9999.
  Result<LunarMonth> next(int n) const;
  // "闰六月"; toString "农历乙巳年闰六月".
  std::string getName() const;
  std::string toString() const;

  friend bool operator==(const LunarMonth&, const LunarMonth&) = default;

 private:
  LunarMonth(int year, int month, bool leap) : year_(year), month_(month), leap_(leap) {}

  int year_;
  int month_;
  bool leap_;
};

}  // namespace tallyfold
