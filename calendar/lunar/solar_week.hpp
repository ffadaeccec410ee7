#pragma once
// Row index (0..5) of a month's grid whose weeks begin on weekday start (0 =
// Sunday). Rows may begin in the previous month and end in the next.
#include <vector>

#include "calendar/lunar/solar_month.hpp"
#include "common/result.hpp"

namespace tallyfold {

class SolarDay;

class SolarWeek {
 public:
  // Fails for an invalid month, "invalidWeekIndex" (outside 0..5, or past the
  // month's rows: 4 in February 2026) or "invalidWeekStart" (outside 0..6).
  static Result<SolarWeek> fromYm(int year, int month, int index, int start);

  SolarMonth getSolarMonth() const { return month_; }
  int getIndex() const { return index_; }
  int getStart() const { return start_; }
  // Fails only where the row reaches outside the years 1..9999.
  Result<SolarDay> getFirstDay() const;
  // Seven days; those outside the years 1..9999 are failures.
  std::vector<Result<SolarDay>> getDays() const;

  friend bool operator==(const SolarWeek&, const SolarWeek&) = default;

 private:
  SolarWeek(SolarMonth month, int index, int start) : month_(month), index_(index), start_(start) {}
  // Days from the month's first day to the row's first day.
  int firstDayOffset() const;

  SolarMonth month_;
  int index_;
  int start_;
};

}  // namespace tallyfold
