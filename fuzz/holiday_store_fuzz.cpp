// The holiday store as built from the two stored texts (a replacement table and the
// user's overrides), then marked, queried and counted over.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/holidays/civil_day.hpp"
#include "calendar/holidays/holiday_store.hpp"
#include "calendar/holidays/stored_overrides.hpp"
#include "calendar/holidays/upcoming_holidays.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tools/dates/day_arithmetic.hpp"

using tallyfold::fuzz::require;

namespace {

// Loads a store from two optional texts, queries it, marks one day, and checks that the text
// returned for storing reads back as the overrides now held. Order matters: the queries see the
// store as loaded, while the last checks need the mark already made. The comparison in sameKeys
// takes rest and work keys separately, so a day that moved from one set to the other counts as a
// difference.
bool sameKeys(const tallyfold::HolidayOverrides& a, const tallyfold::HolidayOverrides& b) {
  return a.rest.keys() == b.rest.keys() && a.work.keys() == b.work.keys();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // The two flags keep a text that was never stored (nullopt) apart from one that was stored but
  // is empty.
  const bool tableStored = input.ConsumeBool();
  const bool overridesStored = input.ConsumeBool();
  const tallyfold::DayNumber today = input.ConsumeIntegralInRange(tallyfold::daysFromCivil({1990, 1, 1}),
                                                                  tallyfold::daysFromCivil({2040, 12, 31}));
  const std::string mode = input.PickValueInArray({"rest", "work", "clear"});
  const std::string table = input.ConsumeRandomLengthString();
  const std::string overrides = input.ConsumeRandomLengthString();
  const std::string day = input.ConsumeRandomLengthString();
  const std::string days = input.ConsumeRemainingBytesAsString();

  // The views point into the local strings table and overrides, which live until the function
  // returns.
  tallyfold::HolidayStore store = tallyfold::HolidayStore::load(
      tableStored ? std::optional<std::string_view>(table) : std::nullopt,
      overridesStored ? std::optional<std::string_view>(overrides) : std::nullopt);
  // The result is dropped: this call only has to finish without crashing, for any table and any
  // day in the range above.
  tallyfold::getUpcomingHolidays(store, tallyfold::civilFromDays(today));
  const auto counted = tallyfold::countWorkdays(store, day, "2026-06-12");
  if (counted.ok()) require(counted.value() >= 0, "a workday count is not negative");
  tallyfold::dueDate(store, "2026-06-12", days, "work");

  const tallyfold::Result<std::string> stored = tallyfold::setOverride(store, day, mode);
  // A day that cannot be marked ends the run, since there is then no text to read back.
  if (!stored) return 0;
  const tallyfold::StoredOverrides reread = tallyfold::readStoredOverrides(*stored);
  require(
      reread.state == tallyfold::StoredOverridesState::read && sameKeys(reread.overrides, store.overrides()),
      "the text to store reads back as the overrides in force");
  const auto marked = tallyfold::getOverride(store, day);
  // After "clear" the day must have no mark at all; after "rest" or "work" it must have one whose
  // name equals the mode.
  require(mode == "clear" ? !marked : marked && tallyfold::overrideModeName(*marked) == mode,
          "the day carries the mark just set");
  return 0;
}
