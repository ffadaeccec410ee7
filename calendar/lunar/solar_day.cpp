#include "calendar/lunar/solar_day.hpp"

#include <cmath>
#include <tuple>

#include "calendar/astro/astro_constants.hpp"
#include "calendar/astro/solar_term.hpp"
#include "calendar/lunar/calendar_argument.hpp"
#include "calendar/lunar/lunar_day.hpp"
#include "calendar/lunar/lunar_month.hpp"
#include "calendar/lunar/solar_festival.hpp"
#include "calendar/lunar/solar_term_day.hpp"

namespace tallyfold {

std::optional<ErrorCode> SolarDay::validate(int year, int month, int day) {
  const Result<SolarMonth> solarMonth = SolarMonth::fromYm(year, month);
  if (!solarMonth) return solarMonth.error();
  // October 1582 has days 1-4 and 15-31 only.
  const bool gregorianGap = year == 1582 && month == 10 && day > 4 && day < 15;
  const int lastDay = year == 1582 && month == 10 ? 31 : solarMonth->getDayCount();
  if (day < 1 || day > lastDay || gregorianGap) return ErrorCode::invalidSolarDay;
  return std::nullopt;
}

Result<SolarDay> SolarDay::fromYmd(int year, int month, int day) {
  if (const std::optional<ErrorCode> error = validate(year, month, day)) return *error;
  return SolarDay(year, month, day);
}

Result<SolarDay> SolarDay::fromNumbers(double year, double month, double day) {
  const Result<int> y = integerArgument(year, ErrorCode::invalidSolarYear);
  if (!y) return y.error();
  const Result<int> m = integerArgument(month, ErrorCode::invalidSolarMonth);
  if (!m) return m.error();
  const Result<int> d = integerArgument(day, ErrorCode::invalidSolarDay);
  if (!d) return d.error();
  return fromYmd(*y, *m, *d);
}

SolarMonth SolarDay::getSolarMonth() const { return *SolarMonth::fromYm(year_, month_); }

Week SolarDay::getWeek() const { return getJulianDay().getWeek(); }

JulianDay SolarDay::getJulianDay() const { return JulianDay::fromYmdHms(year_, month_, day_, 0, 0, 0); }

int SolarDay::getDayNumber() const {
  return static_cast<int>(std::floor(getJulianDay().getDay() + 0.5) - J2000);
}

Result<SolarDay> SolarDay::next(int n) const { return getJulianDay().next(n).getSolarDay(); }

bool SolarDay::isBefore(const SolarDay& other) const {
  return std::tie(year_, month_, day_) < std::tie(other.year_, other.month_, other.day_);
}

bool SolarDay::isAfter(const SolarDay& other) const { return other.isBefore(*this); }

Result<LunarDay> SolarDay::getLunarDay() const {
  // Start from the lunar month with this day's year and month numbers, which
  // begins within about a month of it, and walk to the month holding the day.
  // Measuring from each month's own first day (rather than adding up lengths)
  // keeps the walk right where a reform gave one month two names (AD 8/9, 239/240).
  const int today = getDayNumber();
  Result<LunarMonth> month = LunarMonth::fromYm(year_, month_);
  while (month && today < month->getFirstDayNumber()) month = month->next(-1);
  while (month && today - month->getFirstDayNumber() >= month->getDayCount()) month = month->next(1);
  if (!month) return month.error();
  return LunarDay::fromYmd(month->getYear(), month->getMonthWithLeap(),
                           today - month->getFirstDayNumber() + 1);
}

SolarTermDay SolarDay::getTermDay() const {
  int termYear = year_;
  int index = 2 * month_;
  if (index == 24) {
    termYear += 1;
    index = 0;
  }
  // The 节 term that follows this month's start, then back to the one in force.
  SolarTerm term = SolarTerm::fromIndex(termYear, index + 1);
  const int today = getDayNumber();
  while (today < term.getCursoryJulianDay()) term = term.next(-1);
  return SolarTermDay(term, today - term.getCursoryJulianDay());
}

std::optional<SolarFestival> SolarDay::getFestival() const {
  return SolarFestival::fromYmd(year_, month_, day_);
}

std::string SolarDay::getName() const { return std::to_string(day_) + "日"; }

std::string SolarDay::toString() const { return getSolarMonth().toString() + getName(); }

}  // namespace tallyfold
