#include "calendar/astro/event_days.hpp"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <string>

#include "calendar/astro/astro_constants.hpp"
#include "calendar/astro/correction_strings.hpp"
#include "calendar/astro/event_time.hpp"
#include "calendar/astro/mean_fit_tables.hpp"

namespace tallyfold {
namespace {

// From 1 January 1960, noon, every event comes from the full series.
constexpr double FULL_SERIES_FROM = 2436935;

// The historical day that the mean-period fit misses by one: 24 January 104 BC.
constexpr double FIT_DAY_FIXED_FROM = 1683460;
constexpr double FIT_DAY_FIXED_TO = 1683461;

int dayNumber(double julianDay) { return static_cast<int>(julianDay - J2000); }

int civilDay(double time) { return static_cast<int>(std::floor(time + 0.5)); }

// Day of the event whose mean-period slot holds jd + lead; fit holds pairs
// (start, period) closed by the end value.
int fitDay(std::span<const double> fit, double jd, double lead) {
  std::size_t row = 0;  // the last pair whose start is <= jd + lead
  while (row + 2 < fit.size() - 1 && jd + lead >= fit[row + 2]) row += 2;
  const double start = fit[row];
  const double period = fit[row + 1];
  double day = std::floor(start + period * std::floor((jd + lead - start) / period) + 0.5);
  if (day == FIT_DAY_FIXED_FROM) day = FIT_DAY_FIXED_TO;
  return dayNumber(day);
}

// A short-series day moved by its correction character.
int corrected(int day, const std::string& corrections, double position) {
  if (position < 0 || position >= static_cast<double>(corrections.size())) return day;
  const auto at = static_cast<std::size_t>(position);
  if (corrections[at] == '1') return day + 1;
  if (corrections[at] == '2') return day - 1;
  return day;
}

}  // namespace

int calcQi(double d) {
  constexpr double lead = 7;
  const double jd = d + J2000;
  const double f1 = QI_KB.front() - lead;
  const double f2 = QI_KB.back() - lead;
  if (jd >= f1 && jd < f2) return fitDay(QI_KB, jd, lead);
  const double k = std::floor((jd + lead - 2451259) / 365.2422 * 24);
  const double W = k * std::numbers::pi / 12;
  if (jd < f1 || jd >= FULL_SERIES_FROM) return civilDay(qiHigh(W));
  return corrected(civilDay(qiLow(W)), QB(), std::floor((jd - f2) / 365.2422 * 24));
}

int calcShuo(double d) {
  constexpr double lead = 14;
  const double jd = d + J2000;
  const double f1 = SHUO_KB.front() - lead;
  const double f2 = SHUO_KB.back() - lead;
  if (jd >= f1 && jd < f2) return fitDay(SHUO_KB, jd, lead);
  const double k = std::floor((jd + lead - 2451551) / 29.5306);
  const double W = k * PI_2;
  if (jd < f1 || jd >= FULL_SERIES_FROM) return civilDay(shuoHigh(W));
  return corrected(civilDay(shuoLow(W)), SB(), std::floor((jd - f2) / 29.5306));
}

}  // namespace tallyfold
