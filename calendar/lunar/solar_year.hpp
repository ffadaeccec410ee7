#pragma once
// A Gregorian year 1..9999 (Julian-calendar rules before 1582).
#include <string>

#include "common/result.hpp"

namespace tallyfold {

class SolarYear {
 public:
  static constexpr int MIN_YEAR = 1;
  static constexpr int MAX_YEAR = 9999;

  // Fails with "invalidSolarYear" outside 1..9999.
  static Result<SolarYear> fromYear(int year);

  int getYear() const { return year_; }
  // Every fourth year before 1600; from 1600 the Gregorian rule.
  bool isLeap() const;
  // 355 for 1582, which lost ten days in October.
  int getDayCount() const;
  // "2026年".
  std::string getName() const;
  std::string toString() const { return getName(); }

  friend bool operator==(const SolarYear&, const SolarYear&) = default;

 private:
  explicit SolarYear(int year) : year_(year) {}
  int year_;
};

}  // namespace tallyfold
