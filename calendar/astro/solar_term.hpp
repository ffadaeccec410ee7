#pragma once
// One of the 24 solar terms of a term year. Term year Y runs from the 冬至 of
// December Y - 1 (index 0) to the 大雪 of December Y (index 23).
#include <string>

namespace tallyfold {

class SolarTerm {
 public:
  static constexpr int COUNT = 24;

  // An index outside 0..23 moves into the neighbouring term years:
  // fromIndex(2026, -1) is the 大雪 of term year 2025. Years far outside
  // -1..10000 are meaningless here; callers keep to the calendar's range.
  static SolarTerm fromIndex(int year, int index);

  SolarTerm next(int n) const;
  const std::string& getName() const;
  std::string toString() const { return getName(); }
  int getIndex() const { return index_; }
  int getYear() const { return year_; }
  // Day number of the term's civil day (UTC+8): day 0 is 1 January 2000. The day as a
  // calendar date is termSolarDay (calendar/lunar/solar_term_day.hpp): the calendar
  // builds on the terms, not the other way round.
  int getCursoryJulianDay() const { return cursoryJulianDay_; }
  // The 节 terms (小寒, 立春, ...) have odd indexes, the 气 terms even ones.
  bool isJie() const { return index_ % 2 == 1; }
  bool isQi() const { return index_ % 2 == 0; }

  friend bool operator==(const SolarTerm&, const SolarTerm&) = default;

 private:
  SolarTerm(int year, int index, int cursoryJulianDay)
      : year_(year), index_(index), cursoryJulianDay_(cursoryJulianDay) {}

  int year_;
  int index_;
  int cursoryJulianDay_;
};

}  // namespace tallyfold
