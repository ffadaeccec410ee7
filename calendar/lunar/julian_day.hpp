#pragma once
// A Julian day (a double; noon of 1 January 2000 is 2451545). Dates before
// 15 October 1582 are Julian-calendar dates, from then on Gregorian.
#include "calendar/lunar/named_cycles.hpp"
#include "common/result.hpp"

namespace tallyfold {

class SolarDay;

class JulianDay {
 public:
  // Fails for a value that is not a finite number.
  static Result<JulianDay> fromJulianDay(double day);
  // fromYmdHms(2000, 1, 1, 12, 0, 0).getDay() == 2451545.
  static JulianDay fromYmdHms(int year, int month, int day, int hour, int minute, int second);

  double getDay() const { return day_; }
  // The civil date; fails outside the years 1..9999.
  Result<SolarDay> getSolarDay() const;
  Week getWeek() const;
  JulianDay next(int n) const { return JulianDay(day_ + n); }
  double subtract(const JulianDay& other) const { return day_ - other.day_; }

  friend bool operator==(const JulianDay&, const JulianDay&) = default;

 private:
  explicit JulianDay(double day) : day_(day) {}
  double day_;
};

}  // namespace tallyfold
