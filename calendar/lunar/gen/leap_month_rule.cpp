#include "calendar/lunar/gen/leap_month_rule.hpp"

#include <array>
#include <cstddef>

#include "calendar/astro/event_days.hpp"
#include "calendar/astro/solar_term.hpp"

namespace tallyfold {
namespace {

constexpr double LUNATION = 29.5306;
constexpr int FIRST_WINDOW = 1;
constexpr int LAST_WINDOW = 9997;
constexpr int LAST_YEAR = 9999;

// Years 10-23 and 238-239 kept the leap months of their own historical
// calendars (0: none).
constexpr std::array<LeapMonthEntry, 9> EXCEPTIONS = {{
    {10, 10},
    {13, 8},
    {16, 5},
    {18, 0},
    {19, 1},
    {21, 9},
    {23, 11},
    {238, 11},
    {239, 11},
}};

}  // namespace

std::optional<LeapMonthEntry> leapMonthInWindow(int year) {
  const int s0 = SolarTerm::fromIndex(year + 1, 0).getCursoryJulianDay();
  const int s1 = SolarTerm::fromIndex(year + 2, 0).getCursoryJulianDay();
  int m0 = calcShuo(s0);
  if (m0 > s0) m0 = calcShuo(s0 - LUNATION);
  // starts[k] is the first day of month k; the last entry is past s1.
  std::vector<int> starts{m0};
  for (int k = 1; starts.back() <= s1; ++k) starts.push_back(calcShuo(m0 + LUNATION * k));
  const std::size_t s1Month = starts.size() - 2;
  if (s1Month != 13) return std::nullopt;

  std::vector<int> principalTerms;  // the 中气 days
  for (int i = 0; i <= 22; i += 2)
    principalTerms.push_back(SolarTerm::fromIndex(year + 1, i).getCursoryJulianDay());
  principalTerms.push_back(s1);
  for (std::size_t k = 1; k <= 12; ++k) {
    bool hasPrincipalTerm = false;
    for (const int day : principalTerms)
      hasPrincipalTerm = hasPrincipalTerm || (day >= starts[k] && day < starts[k + 1]);
    if (hasPrincipalTerm) continue;
    // Month k - 1 is numbered 11, 12, 1, 2, ... from month 0; the leap month repeats it.
    const int number = static_cast<int>((k - 1 + 10) % 12) + 1;
    return LeapMonthEntry{number >= 11 ? year : year + 1, number};
  }
  return std::nullopt;
}

std::vector<int> leapMonthsByRule() {
  std::vector<int> months(LAST_YEAR + 1, 0);
  for (int year = FIRST_WINDOW; year <= LAST_WINDOW; ++year) {
    if (const std::optional<LeapMonthEntry> entry = leapMonthInWindow(year)) {
      months[static_cast<std::size_t>(entry->lunarYear)] = entry->month;
    }
  }
  months[0] = 0;
  months[1] = 0;
  for (const LeapMonthEntry& exception : EXCEPTIONS)
    months[static_cast<std::size_t>(exception.lunarYear)] = exception.month;
  return months;
}

}  // namespace tallyfold
