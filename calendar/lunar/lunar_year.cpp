/*
 * Keeps lunar years within their range and derives the name, leap month and month list from the
 * year number alone.
 */
#include "calendar/lunar/lunar_year.hpp"

#include "calendar/lunar/leap_month_table.hpp"
#include "calendar/lunar/lunar_month.hpp"
#include "calendar/lunar/named_cycles.hpp"

namespace tallyfold {

Result<LunarYear> LunarYear::fromYear(int year) {
  if (year < MIN_YEAR || year > MAX_YEAR) return ErrorCode::invalidLunarYear;
  return LunarYear(year);
}

int LunarYear::getLeapMonth() const { return leapMonthOf(year_); }

// Year 4 opens a sixty-year cycle: 2026 gives 2022, 42 past whole cycles, which is 丙午.
std::string LunarYear::getName() const { return "农历" + SixtyCycle::fromIndex(year_ - 4).getName() + "年"; }

Result<LunarYear> LunarYear::next(int n) const {
  // Widened so that a large n cannot overflow before the range check.
  const long long year = static_cast<long long>(year_) + n;
  if (year < MIN_YEAR || year > MAX_YEAR) return ErrorCode::invalidLunarYear;
  return LunarYear(static_cast<int>(year));
}

std::vector<LunarMonth> LunarYear::getMonths() const {
  std::vector<LunarMonth> months;
  const int leap = getLeapMonth();
  for (int month = 1; month <= 12; ++month) {
    months.push_back(*LunarMonth::fromYm(year_, month));
    // Fits fromYm's rule that a negative month must match the year's leap month; with leap 0 no
    // month matches.
    if (month == leap) months.push_back(*LunarMonth::fromYm(year_, -month));
  }
  return months;
}

}  // namespace tallyfold
