#pragma once
// A festival on a fixed Gregorian month and day, observed from a first year on.
#include <optional>
#include <string>

namespace tallyfold {

class SolarFestival {
 public:
  // The festival of that date, or none: fromYmd(2026, 9, 10) is 教师节, while
  // fromYmd(1984, 9, 10) is none (observed from 1985).
  static std::optional<SolarFestival> fromYmd(int year, int month, int day);

  const std::string& getName() const;
  std::string toString() const { return getName(); }

  friend bool operator==(const SolarFestival&, const SolarFestival&) = default;

 private:
  explicit SolarFestival(int row) : row_(row) {}
  int row_;
};

}  // namespace tallyfold
