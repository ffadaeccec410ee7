// The calendar engine at the pace of the month grids: the raw event days of a
// year (no caches), one month's 42 cells, and every day of 1900-2100.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "calendar/astro/event_days.hpp"
#include "calendar/astro/solar_term.hpp"
#include "calendar/lunar/lunar_day.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "calendar/lunar/solar_festival.hpp"
#include "calendar/lunar/solar_month.hpp"
#include "calendar/lunar/solar_term_day.hpp"
#include "calendar/lunar/solar_week.hpp"

namespace {

using tallyfold::SolarDay;

// The 24 terms and about 13 new moons of one year through calcQi and calcShuo,
// which keep no cache; the year moves on every run across 1900-2100.
void BM_eventDaysOfAYear(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    const double start = (year - 2000) * 365.2422 - 10;
    for (int i = 0; i < 24; ++i) benchmark::DoNotOptimize(tallyfold::calcQi(start + 15.2184 * i));
    for (int i = 0; i < 13; ++i) benchmark::DoNotOptimize(tallyfold::calcShuo(start + 29.5306 * i));
    year = year == 2100 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_eventDaysOfAYear);

// What the grid shows of one day: names, lunar day, term of the day, festival.
std::size_t describe(const SolarDay& day) {
  const tallyfold::LunarDay lunar = *day.getLunarDay();
  const tallyfold::SolarTermDay term = day.getTermDay();
  const std::optional<tallyfold::SolarFestival> festival = day.getFestival();
  return day.toString().size() + lunar.toString().size() + lunar.getName().size() +
         day.getWeek().getName().size() + (term.getDayIndex() == 0 ? term.getName().size() : 0) +
         (festival ? festival->getName().size() : 0);
}

// One month's 42 cells, a different month of 1900-2100 on every run, so the
// engine's caches meet new months as a user paging through them would.
void BM_monthGrid42Cells(benchmark::State& state) {
  int year = 1900;
  int month = 1;
  for (auto _ : state) {
    const auto weeks = tallyfold::SolarMonth::fromYm(year, month)->getWeeks(0);
    for (const tallyfold::SolarWeek& week : *weeks) {
      for (const auto& day : week.getDays()) benchmark::DoNotOptimize(describe(*day));
    }
    if (++month > 12) {
      month = 1;
      year = year == 2100 ? 1900 : year + 1;
    }
  }
}
BENCHMARK(BM_monthGrid42Cells)->Unit(benchmark::kMicrosecond);

void BM_lunarDayAndTermOfEveryDay1900To2100(benchmark::State& state) {
  for (auto _ : state) {
    SolarDay day = *SolarDay::fromYmd(1900, 1, 1);
    while (day.getYear() <= 2100) {
      benchmark::DoNotOptimize(day.getLunarDay()->getDay());
      benchmark::DoNotOptimize(day.getTermDay().getDayIndex());
      day = *day.next(1);
    }
  }
}
BENCHMARK(BM_lunarDayAndTermOfEveryDay1900To2100)->Unit(benchmark::kMillisecond);

}  // namespace
