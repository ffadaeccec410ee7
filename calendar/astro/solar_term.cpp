/*
 * Turns a term year and index into a civil day. The index is first brought into 0..23, then even
 * steps from the year's opening solstice give an estimate that calcQi settles. Solstices and days
 * are cached per thread, so the caches need no lock.
 */
#include "calendar/astro/solar_term.hpp"

#include <array>
#include <cmath>
#include <cstdint>

#include "calendar/astro/astro_constants.hpp"
#include "calendar/astro/event_days.hpp"
#include "common/bounded_cache.hpp"

namespace tallyfold {
namespace {

const std::array<std::string, SolarTerm::COUNT> NAMES = {
    "冬至", "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种",
    "夏至", "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪"};

// Rounds towards minus infinity where / truncates: floorDiv(-1, 24) is -1, which leaves index 23.
int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// About the 冬至 that opens term year y (December of y - 1), as days from J2000.
double solsticeEstimate(int year) {
  const double n = std::floor((year - 2000) * 365.2422 + 180);  // about the end of June
  // For 2026, n = 9676 and w first comes to 9851.3, in December 2026; that is after n, so a year
  // is taken off, giving 9486.06, 21 December 2025.
  double w = std::floor((n - 355 + 183) / 365.2422) * 365.2422 + 355;
  if (calcQi(w) > n) w -= 365.2422;
  return w;
}

int termDay(int year, int index) {
  thread_local BoundedCache<double, 64> solstices;
  thread_local BoundedCache<int, 2048> days;
  // The key is unique only while index is within 0..23, which fromIndex ensures.
  return days.get(static_cast<std::int64_t>(year) * SolarTerm::COUNT + index, [&] {
    const double w = solstices.get(year, [&] { return solsticeEstimate(year); });
    return calcQi(w + 15.2184 * index);
  });
}

}  // namespace

SolarTerm SolarTerm::fromIndex(int year, int index) {
  const int termYear = year + floorDiv(index, COUNT);
  const int termIndex = index - floorDiv(index, COUNT) * COUNT;
  return SolarTerm(termYear, termIndex, termDay(termYear, termIndex));
}

SolarTerm SolarTerm::next(int n) const { return fromIndex(year_, index_ + n); }

const std::string& SolarTerm::getName() const { return NAMES[static_cast<std::size_t>(index_)]; }

}  // namespace tallyfold
