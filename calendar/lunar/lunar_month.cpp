#include "calendar/lunar/lunar_month.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "calendar/astro/astro_constants.hpp"
#include "calendar/astro/event_days.hpp"
#include "calendar/astro/solar_term.hpp"
#include "calendar/lunar/leap_month_table.hpp"
#include "common/bounded_cache.hpp"

namespace tallyfold {
namespace {

constexpr double LUNATION = 29.5306;

const std::array<std::string, 12> MONTH_NAMES = {"正月", "二月", "三月", "四月", "五月",   "六月",
                                                 "七月", "八月", "九月", "十月", "十一月", "十二月"};

// About the new moon that begins the month holding the 冬至 opening year Y (the
// eleventh month of Y - 1), and how many months lie between it and 正月 of Y.
struct YearStart {
  double newMoon = 0;
  int monthsToFirst = 0;
};

YearStart yearStart(int year) {
  const int solstice = SolarTerm::fromIndex(year, 0).getCursoryJulianDay();
  double newMoon = calcShuo(solstice);
  // One lunation back, roughly: later calcShuo calls resolve the exact days.
  if (newMoon > solstice) newMoon -= 29.53;
  int months = 2;
  const int previousLeap = leapMonthOf(year - 1);
  // The years 9-23 began their year a month earlier. A leap 十一月 or 十二月 of
  // the year before normally follows the solstice month and delays 正月; those of
  // 23, 238 and 239 were counted before it, so 24, 239 and 240 are not delayed.
  const bool leapBeforeSolstice = year == 24 || year == 239 || year == 240;
  if (year > 8 && year < 24) {
    months = 1;
  } else if ((previousLeap == 11 || previousLeap == 12) && !leapBeforeSolstice) {
    months = 3;
  }
  return {newMoon, months};
}

// First day (day number) and length of a month.
struct MonthDays {
  int first = 0;
  int count = 0;
};

MonthDays monthDays(const LunarMonth& month) {
  thread_local BoundedCache<MonthDays, 1024> days;
  const std::int64_t key = static_cast<std::int64_t>(month.getYear()) * 13 + month.getIndexInYear();
  return days.get(key, [&month] {
    const double newMoon = month.getNewMoon();
    const int first = calcShuo(newMoon);
    return MonthDays{first, calcShuo(newMoon + LUNATION) - first};
  });
}

}  // namespace

Result<LunarMonth> LunarMonth::fromYm(int year, int month) {
  const Result<LunarYear> lunarYear = LunarYear::fromYear(year);
  if (!lunarYear) return lunarYear.error();
  if (month == 0 || month > 12 || month < -12) return ErrorCode::invalidLunarMonth;
  if (month < 0 && -month != lunarYear->getLeapMonth()) {
    return ErrorCode::invalidLeapMonth;
  }
  return LunarMonth(year, month < 0 ? -month : month, month < 0);
}

LunarYear LunarMonth::getLunarYear() const { return *LunarYear::fromYear(year_); }

int LunarMonth::getIndexInYear() const {
  const int leap = leapMonthOf(year_);
  int index = month_ - 1;
  if (leap_ || (leap > 0 && month_ > leap)) index += 1;
  return index;
}

double LunarMonth::getNewMoon() const {
  thread_local BoundedCache<YearStart, 64> starts;
  const YearStart& start = starts.get(year_, [this] { return yearStart(year_); });
  return start.newMoon + LUNATION * (start.monthsToFirst + getIndexInYear());
}

int LunarMonth::getDayCount() const { return monthDays(*this).count; }

int LunarMonth::getFirstDayNumber() const { return monthDays(*this).first; }

JulianDay LunarMonth::getFirstJulianDay() const {
  return *JulianDay::fromJulianDay(J2000 + getFirstDayNumber());
}

Result<LunarMonth> LunarMonth::next(int n) const {
  if (n == 0) return *this;
  LunarYear year = getLunarYear();
  long long position = static_cast<long long>(getIndexInYear()) + 1 + n;
  if (n > 0) {
    while (position > year.getMonthCount()) {
      position -= year.getMonthCount();
      const Result<LunarYear> following = year.next(1);
      if (!following) return following.error();
      year = *following;
    }
  } else {
    while (position <= 0) {
      const Result<LunarYear> previous = year.next(-1);
      if (!previous) return previous.error();
      year = *previous;
      position += year.getMonthCount();
    }
  }
  const int leap = year.getLeapMonth();
  bool isLeapMonth = false;
  if (leap > 0) {
    isLeapMonth = position == leap + 1;
    if (position > leap) position -= 1;
  }
  return LunarMonth(year.getYear(), static_cast<int>(position), isLeapMonth);
}

std::string LunarMonth::getName() const {
  return (leap_ ? "闰" : "") + MONTH_NAMES[static_cast<std::size_t>(month_ - 1)];
}

std::string LunarMonth::toString() const { return getLunarYear().getName() + getName(); }

}  // namespace tallyfold
