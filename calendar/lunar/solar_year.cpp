/*
 * Bounds the year and derives its length from the leap rule in force.
 */
#include "calendar/lunar/solar_year.hpp"

namespace tallyfold {

Result<SolarYear> SolarYear::fromYear(int year) {
  if (year < MIN_YEAR || year > MAX_YEAR) return ErrorCode::invalidSolarYear;
  return SolarYear(year);
}

bool SolarYear::isLeap() const {
  // No century year falls in 1582..1599, so both rules agree there and the switch can wait until
  // 1600.
  if (year_ < 1600) return year_ % 4 == 0;
  return (year_ % 4 == 0 && year_ % 100 != 0) || year_ % 400 == 0;
}

int SolarYear::getDayCount() const {
  if (year_ == 1582) return 355;
  return isLeap() ? 366 : 365;
}

std::string SolarYear::getName() const { return std::to_string(year_) + "年"; }

}  // namespace tallyfold
