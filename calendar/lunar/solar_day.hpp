#pragma once
// A civil day of the years 1..9999: Julian-calendar dates before 15 October 1582,
// Gregorian from then on. The hub every other calendar value converts through.
#include <optional>
#include <string>

#include "calendar/lunar/julian_day.hpp"
#include "calendar/lunar/named_cycles.hpp"
#include "calendar/lunar/solar_month.hpp"
#include "common/result.hpp"

namespace tallyfold {

class LunarDay;
class SolarFestival;
class SolarTermDay;

class SolarDay {
 public:
  // Fails with "invalidSolarYear" (0), "invalidSolarMonth" (13) or "invalidSolarDay"
  // (2026-2-29, 1582-10-5).
  static Result<SolarDay> fromYmd(int year, int month, int day);
  // The same checks without building the day: the failure, or none when valid.
  static std::optional<ErrorCode> validate(int year, int month, int day);
  // The day of numbers as the page passes them: first each must be a whole number, or
  // it fails with its role's code (the year's first), then as fromYmd.
  static Result<SolarDay> fromNumbers(double year, double month, double day);

  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }
  SolarMonth getSolarMonth() const;
  Week getWeek() const;
  JulianDay getJulianDay() const;
  // Days from 1 January 2000: the day whose noon is Julian day 2451545 + n.
  int getDayNumber() const;
  // n days later through Julian days (the October 1582 gap is skipped); fails
  // outside the years 1..9999.
  Result<SolarDay> next(int n) const;
  bool isBefore(const SolarDay& other) const;
  bool isAfter(const SolarDay& other) const;
  // Whole days from other to this day.
  int subtract(const SolarDay& other) const { return getDayNumber() - other.getDayNumber(); }
  // Fails only for a day whose lunar month cannot be reached within lunar years
  // -1..9999, which no valid day needs.
  Result<LunarDay> getLunarDay() const;
  // The solar term in force and how many days into it this day is.
  SolarTermDay getTermDay() const;
  std::optional<SolarFestival> getFestival() const;
  // "12日"; toString "2026年6月12日".
  std::string getName() const;
  std::string toString() const;

  friend bool operator==(const SolarDay&, const SolarDay&) = default;

 private:
  SolarDay(int year, int month, int day) : year_(year), month_(month), day_(day) {}
  int year_;
  int month_;
  int day_;
};

}  // namespace tallyfold
