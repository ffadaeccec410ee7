/*
 * Finds the date a holiday's name digit stands for in a given year. Fixed dates are returned
 * directly, while lunar dates and the 清明 term are converted to a solar day first; a failed
 * conversion gives no value.
 */
#include "calendar/holidays/festival_day.hpp"

#include "calendar/astro/solar_term.hpp"
#include "calendar/lunar/lunar_day.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "calendar/lunar/solar_term_day.hpp"

namespace tallyfold {
namespace {

// 清明 is index 7 of its term year (冬至 of the December before is 0).
constexpr int qingmingTermIndex = 7;

std::optional<CivilDate> civil(const Result<SolarDay>& day) {
  if (!day) return std::nullopt;
  return CivilDate{day->getYear(), day->getMonth(), day->getDay()};
}

std::optional<CivilDate> lunarFestival(int year, int month, int day) {
  const Result<LunarDay> lunar = LunarDay::fromYmd(year, month, day);
  if (!lunar) return std::nullopt;
  return civil(lunar->getSolarDay());
}

}  // namespace

std::optional<CivilDate> festivalDay(int nameDigit, int year) {
  // Checked before the switch so that the fixed dates keep to the same years as the converted
  // ones.
  if (year < 1900 || year > 9999) return std::nullopt;
  switch (nameDigit) {
    case 0: return CivilDate{year, 1, 1};
    case 1: return lunarFestival(year, 1, 1);
    // Index 7 falls in April, so term year and calendar year agree: for 2026 it gives 5 April
    // 2026.
    case 2: return civil(termSolarDay(SolarTerm::fromIndex(year, qingmingTermIndex)));
    case 3: return CivilDate{year, 5, 1};
    case 4: return lunarFestival(year, 5, 5);
    case 5: return lunarFestival(year, 8, 15);
    case 6:
    case 7: return CivilDate{year, 10, 1};
    case 8: return CivilDate{year, 9, 3};
    default: return std::nullopt;
  }
}

}  // namespace tallyfold
