/*
 * Converts between civil dates and Julian days, switching calendar rules at 15 October 1582 in
 * both directions. Both conversions work on a year that starts in March, which puts the leap day
 * at its end.
 */
#include "calendar/lunar/julian_day.hpp"

#include <cmath>

#include "calendar/lunar/solar_day.hpp"

namespace tallyfold {
namespace {

// First Julian day number of the Gregorian calendar (15 October 1582).
constexpr double GREGORIAN_FROM = 2299161;

}  // namespace

Result<JulianDay> JulianDay::fromJulianDay(double day) {
  if (!std::isfinite(day)) return ErrorCode::invalidJulianDay;
  return JulianDay(day);
}

JulianDay JulianDay::fromYmdHms(int year, int month, int day, int hour, int minute, int second) {
  // The time becomes a fraction of the day: noon on the 1st gives 1.5.
  const double c = day + ((second / 60.0 + minute) / 60 + hour) / 24;
  // 588829 is 15 October 1582 in this year*372 + month*31 + day ordering.
  const bool gregorian = year * 372.0 + month * 31.0 + std::trunc(c) >= 588829;
  double y = year;
  double m = month;
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  double b = 0;
  if (gregorian) {
    const double a = std::trunc(y * 0.01);
    b = 2 - a + std::trunc(a * 0.25);
  }
  // For noon of 1 January 2000, y is 1999, m 13 and b -13: 2452653 + 428 + 1.5 - 13 - 1524.5 =
  // 2451545.
  return JulianDay(std::trunc(365.25 * (y + 4716)) + std::trunc(30.6001 * (m + 1)) + c + b - 1524.5);
}

Result<SolarDay> JulianDay::getSolarDay() const {
  // Julian days turn at noon; the added half moves the turn to midnight.
  double z = std::trunc(day_ + 0.5);
  if (z >= GREGORIAN_FROM) {
    const double g = std::trunc((z - 1867216.25) / 36524.25);
    z += 1 + g - std::trunc(g * 0.25);
  }
  z += 1524;
  double y = std::trunc((z - 122.1) / 365.25);
  z -= std::trunc(365.25 * y);
  double m = std::trunc(z / 30.601);
  const double d = z - std::trunc(30.601 * m);
  if (m > 13) {
    m -= 12;
  } else {
    y -= 1;
  }
  m -= 1;
  y -= 4715;
  // Tested before the casts, since a finite day can give a year too large for int.
  if (!(y >= 1 && y <= 9999)) return ErrorCode::invalidSolarYear;
  return SolarDay::fromYmd(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
}

Week JulianDay::getWeek() const {
  // 7000001 is 1 more than a multiple of 7, making Sunday 0, and keeps moderately negative days
  // from giving a negative remainder: 2451545 gives 6, Saturday.
  const double index = std::fmod(std::trunc(day_ + 0.5) + 7000001, 7);
  return Week::fromIndex(static_cast<int>(index));
}

}  // namespace tallyfold
