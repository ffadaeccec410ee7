#pragma once
// A Chinese lunar year, -1..9999, numbered by the Gregorian year in which most of
// it falls.
#include <string>
#include <vector>

#include "common/result.hpp"

namespace tallyfold {

class LunarMonth;

class LunarYear {
 public:
  static constexpr int MIN_YEAR = -1;
  static constexpr int MAX_YEAR = 9999;

  // Fails with "invalidLunarYear" outside -1..9999.
  static Result<LunarYear> fromYear(int year);

  int getYear() const { return year_; }
  // The number of the month that is doubled, or 0.
  int getLeapMonth() const;
  // 13 with a leap month, else 12.
  int getMonthCount() const { return getLeapMonth() > 0 ? 13 : 12; }
  // "农历丙午年".
  std::string getName() const;
  std::string toString() const { return getName(); }
  Result<LunarYear> next(int n) const;
  // Months 1..12 in order, each leap month right after its namesake.
  std::vector<LunarMonth> getMonths() const;

  friend bool operator==(const LunarYear&, const LunarYear&) = default;

 private:
  explicit LunarYear(int year) : year_(year) {}
  int year_;
};

}  // namespace tallyfold
