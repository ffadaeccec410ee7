/*
 * Works out month lengths, week rows, day lists and month steps from a year and month pair. A
 * month is constructed only after its numbers are checked, by fromYm or by the range test in next,
 * so the other methods dereference year and day results without testing them. SolarWeek in turn
 * relies on getWeekCount to bound its row index.
 */
#include "calendar/lunar/solar_month.hpp"

#include <array>
#include <cstddef>

#include "calendar/lunar/solar_day.hpp"
#include "calendar/lunar/solar_week.hpp"

namespace tallyfold {
namespace {

constexpr std::array<int, 12> DAY_COUNTS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int floorMod(long long a, int b) {
  const long long r = a % b;
  return static_cast<int>(r < 0 ? r + b : r);
}

}  // namespace

Result<SolarMonth> SolarMonth::fromYm(int year, int month) {
  const Result<SolarYear> solarYear = SolarYear::fromYear(year);
  if (!solarYear) return solarYear.error();
  if (month < 1 || month > 12) return ErrorCode::invalidSolarMonth;
  return SolarMonth(year, month);
}

SolarYear SolarMonth::getSolarYear() const { return *SolarYear::fromYear(year_); }

int SolarMonth::getDayCount() const {
  // A count of days, not the number of the last day, which is still 31.
  if (year_ == 1582 && month_ == 10) return 21;
  int count = DAY_COUNTS[static_cast<std::size_t>(month_ - 1)];
  if (month_ == 2 && getSolarYear().isLeap()) count += 1;
  return count;
}

int SolarMonth::getWeekCount(int start) const {
  // Cells before the 1st in the first row. A 31-day month beginning on Friday (5) with start 1 has
  // lead 4, and (4 + 31 + 6) / 7 gives 5 rows.
  const int lead = floorMod(getFirstDay().getWeek().getIndex() - static_cast<long long>(start), 7);
  return (lead + getDayCount() + 6) / 7;
}

Result<std::vector<SolarWeek>> SolarMonth::getWeeks(int start) const {
  std::vector<SolarWeek> weeks;
  const int count = getWeekCount(start);
  for (int index = 0; index < count; ++index) {
    // getWeekCount accepts any start, so a bad one is reported here, on the first row.
    Result<SolarWeek> week = SolarWeek::fromYm(year_, month_, index, start);
    if (!week) return week.error();
    weeks.push_back(*week);
  }
  return weeks;
}

std::vector<SolarDay> SolarMonth::getDays() const {
  std::vector<SolarDay> days;
  const SolarDay first = getFirstDay();
  const int count = getDayCount();
  days.reserve(static_cast<std::size_t>(count));
  days.push_back(first);
  // Stepping through Julian days skips the ten days October 1582 lost.
  for (int i = 1; i < count; ++i) days.push_back(*first.next(i));
  return days;
}

SolarDay SolarMonth::getFirstDay() const { return *SolarDay::fromYmd(year_, month_, 1); }

Result<SolarMonth> SolarMonth::next(int n) const {
  // Months counted from year 0: December 2026 is 2026 * 12 + 11 = 24323, and one step gives 24324,
  // which is year 2027, month 1.
  const long long index = static_cast<long long>(year_) * 12 + (month_ - 1) + n;
  // Removing the floored remainder first makes the division exact, so negative indexes round down
  // instead of toward zero.
  const long long year = (index - floorMod(index, 12)) / 12;
  if (year < SolarYear::MIN_YEAR || year > SolarYear::MAX_YEAR) {
    return ErrorCode::invalidSolarYear;
  }
  return SolarMonth(static_cast<int>(year), floorMod(index, 12) + 1);
}

std::string SolarMonth::getName() const { return std::to_string(month_) + "月"; }

std::string SolarMonth::toString() const { return getSolarYear().getName() + getName(); }

}  // namespace tallyfold
