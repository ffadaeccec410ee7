#pragma once
// The holiday store: the table in force, the user's overrides, and the answers built
// on them. A value with no I/O: the page hands in what it stored and writes back the
// text a change returns.
#include <optional>
#include <string>
#include <string_view>

#include "calendar/holidays/civil_day.hpp"
#include "calendar/holidays/holiday_overrides.hpp"
#include "calendar/holidays/holiday_table.hpp"
#include "calendar/holidays/stored_overrides.hpp"
#include "calendar/holidays/workday_index.hpp"
#include "common/result.hpp"

namespace tallyfold {

// The built-in table's years, as the settings show them.
inline constexpr std::string_view builtinHolidayYears = "2001–2026";

class HolidayStore {
 public:
  // The built-in table and no overrides.
  HolidayStore();

  // The store as loaded from the page's storage, each text absent when not stored:
  // the replacement table first, then the overrides.
  static HolidayStore load(std::optional<std::string_view> storedTable,
                           std::optional<std::string_view> storedOverrides);

  const HolidayTable& table() const { return table_; }
  bool usesReplacementTable() const { return usesReplacementTable_; }
  const HolidayOverrides& overrides() const { return overrides_; }
  StoredOverridesState storedOverridesState() const { return storedOverridesState_; }
  const WorkdayIndex& workdays() const { return workdays_; }

  void replaceOverrides(HolidayOverrides overrides);

  // A table taking effect at once, as an imported notice's merged table does; it
  // counts as a replacement table from then on.
  void replaceTable(HolidayTable table);
  // Back to the built-in table at once, as restoring the default asks.
  void restoreBuiltinTable();

 private:
  HolidayTable table_;
  bool usesReplacementTable_ = false;
  HolidayOverrides overrides_;
  StoredOverridesState storedOverridesState_ = StoredOverridesState::absent;
  WorkdayIndex workdays_;
};

struct HolidayInfo {
  std::optional<std::string_view> name;  // none for a user override
  bool isWork;
  bool custom;  // from a user override
  friend bool operator==(const HolidayInfo&, const HolidayInfo&) = default;
};

enum class OverrideMode { rest, work };

std::string_view overrideModeName(OverrideMode mode);

// The user's work set first, then the rest set, then the table.
std::optional<HolidayInfo> getHolidayInfo(const HolidayStore& store, int year, int month, int day);

// The holiday info decides; a day without one is a workday from Monday to Friday. A
// date that is no day is no workday.
bool isWorkday(const HolidayStore& store, CivilDate date);

// The rest set first, then the work set. A text that names a day through parseYmd
// is looked up in its date key form, so "2026/6/1" finds "2026-06-01".
std::optional<OverrideMode> getOverride(const HolidayStore& store, std::string_view ymd);

// Marks the day "rest" or "work", or clears its mark for any other mode, and gives the
// overrides' text to store. The key is kept in date key form whatever notation parseYmd
// read it from; text parseYmd cannot read is "invalidDate" and changes nothing.
Result<std::string> setOverride(HolidayStore& store, std::string_view ymd, std::string_view mode);

void resetOverrides(HolidayStore& store);

bool hasOverrides(const HolidayStore& store);

// "custom" with overrides, else "builtin"; a replacement table does not count.
std::string_view getHolidaySource(const HolidayStore& store);

}  // namespace tallyfold
