#pragma once
// A Gregorian month; October 1582 has 21 days (1-4 and 15-31).
#include <string>
#include <vector>

#include "calendar/lunar/solar_year.hpp"
#include "common/result.hpp"

namespace tallyfold {

class SolarDay;
class SolarWeek;

class SolarMonth {
 public:
  // Fails with "invalidSolarYear" or "invalidSolarMonth".
  static Result<SolarMonth> fromYm(int year, int month);

  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  SolarYear getSolarYear() const;
  int getDayCount() const;
  // Rows of a grid whose weeks begin on weekday start (0 = Sunday): 4, 5 or 6.
  int getWeekCount(int start) const;
  // Those rows; fails with "invalidWeekStart" for a start outside 0..6.
  Result<std::vector<SolarWeek>> getWeeks(int start) const;
  std::vector<SolarDay> getDays() const;
  SolarDay getFirstDay() const;
  // n months later (n may be negative); fails outside the years 1..9999.
  Result<SolarMonth> next(int n) const;
  // "6月"; toString "2026年6月".
  std::string getName() const;
  std::string toString() const;

  friend bool operator==(const SolarMonth&, const SolarMonth&) = default;

 private:
  SolarMonth(int year, int month) : year_(year), month_(month) {}
  int year_;
  int month_;
};

}  // namespace tallyfold
