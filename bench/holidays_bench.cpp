// Workday arithmetic over the holiday store: spans and counts far past what a user
// types, so the cost of the largest accepted input stays visible.
#include <benchmark/benchmark.h>

#include "calendar/holidays/holiday_store.hpp"
#include "calendar/holidays/upcoming_holidays.hpp"
#include "tools/dates/day_arithmetic.hpp"

namespace {

using tallyfold::HolidayStore;

// A store with a few dozen user marks, as a busy user might keep.
HolidayStore markedStore() {
  HolidayStore store;
  for (int day = 1; day <= 28; ++day) {
    // Adding 100 and dropping the first digit pads the day to two digits: 5 becomes "105", then
    // "05", giving "2026-03-05". Odd days are marked "rest" and even ones "work", 14 of each,
    // whatever weekday they fall on.
    tallyfold::setOverride(store, "2026-03-" + std::to_string(100 + day).substr(1),
                           day % 2 ? "rest" : "work");
  }
  return store;
}

void BM_countWorkdays10Years(benchmark::State& state) {
  const HolidayStore store = markedStore();
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::countWorkdays(store, "2017-01-01", "2026-12-31"));
}
BENCHMARK(BM_countWorkdays10Years);

void BM_countWorkdays100Years(benchmark::State& state) {
  const HolidayStore store = markedStore();
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::countWorkdays(store, "1950-01-01", "2049-12-31"));
}
BENCHMARK(BM_countWorkdays100Years);

void BM_dueDateWork(benchmark::State& state) {
  const HolidayStore store = markedStore();
  // The count is handed over as text, so turning it into a string stays outside the timed loop.
  const std::string days = std::to_string(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::dueDate(store, "2020-01-01", days, "work"));
}
BENCHMARK(BM_dueDateWork)->Arg(250)->Arg(10000);

// The largest count accepted: every workday from 0100-01-01 to 9999-12-31.
void BM_dueDateLargestCount(benchmark::State& state) {
  const HolidayStore store = markedStore();
  // Counting on the same store and from the same start day ties the count to the range, so the due
  // date is looked for at its far end.
  const std::string days =
      std::to_string(tallyfold::countWorkdays(store, "0100-01-01", "9999-12-31").value());
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::dueDate(store, "0100-01-01", days, "work"));
}
BENCHMARK(BM_dueDateLargestCount);

void BM_setOverride(benchmark::State& state) {
  HolidayStore store = markedStore();
  bool rest = false;
  for (auto _ : state) {
    // Flipping first makes the calls alternate between "rest" and the empty text, so no two in a
    // row pass the same mark. The store is kept from one run to the next.
    rest = !rest;
    benchmark::DoNotOptimize(tallyfold::setOverride(store, "2026-06-16", rest ? "rest" : ""));
  }
}
BENCHMARK(BM_setOverride);

void BM_upcomingHolidays(benchmark::State& state) {
  // Default-constructed, without the marks the other benchmarks put in.
  const HolidayStore store;
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::getUpcomingHolidays(store, {2026, 3, 1}, 5));
}
BENCHMARK(BM_upcomingHolidays);

void BM_holidayInfoOfAMonthGrid(benchmark::State& state) {
  const HolidayStore store = markedStore();
  for (auto _ : state) {
    for (int i = 0; i < 42; ++i) {
      // Going through day numbers carries the grid over the month's end: i = 28 is 1 March and i =
      // 41 is 14 March, so the last 14 cells meet days marked by markedStore.
      const tallyfold::CivilDate day = tallyfold::civilFromDays(tallyfold::daysFromCivil({2026, 2, 1}) + i);
      benchmark::DoNotOptimize(tallyfold::getHolidayInfo(store, day.year, day.month, day.day));
    }
  }
}
BENCHMARK(BM_holidayInfoOfAMonthGrid);

void BM_loadStore(benchmark::State& state) {
  // The text is written once, before the loop, so only loading it is timed.
  const std::string overrides = tallyfold::storedOverridesText(markedStore().overrides());
  for (auto _ : state) benchmark::DoNotOptimize(HolidayStore::load(std::nullopt, overrides));
}
BENCHMARK(BM_loadStore);

}  // namespace
