/*
 * Answers whether a day is a workday by asking the user's marks first, then the holiday table,
 * then the weekday. The store holds the table, the marks and an index of the days that have
 * holiday info. That index is derived from the other two, so the methods that replace either one
 * rebuild it before returning. Changes to single marks work on a copy, which is then handed back
 * whole through replaceOverrides.
 */
#include "calendar/holidays/holiday_store.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "calendar/holidays/date_key.hpp"
#include "calendar/holidays/holiday_import.hpp"

namespace tallyfold {
namespace {

// Every day that has holiday info is listed with its answer; the others follow their weekday.
WorkdayIndex buildWorkdayIndex(const HolidayStore& store) {
  std::vector<DayNumber> listed;
  for (const LegalHoliday& record : store.table().records()) listed.push_back(daysFromCivil(record.day));
  for (const OrderedKeySet* set : {&store.overrides().rest, &store.overrides().work}) {
    for (const std::string& key : set->keys()) {
      // A key that does not read as a date has no serial number and is left out of the index.
      if (const auto date = civilDateFromKey(key)) listed.push_back(daysFromCivil(*date));
    }
  }
  // unique drops only neighbouring repeats, so the sort must come first; a day with both a record
  // and a mark is then listed once.
  std::sort(listed.begin(), listed.end());
  listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
  std::vector<WorkdayIndex::Exception> days;
  // isWorkday reads the table and the marks, not the index, so it answers correctly while the old
  // index is still in place.
  for (const DayNumber serial : listed) days.push_back({serial, isWorkday(store, civilFromDays(serial))});
  return WorkdayIndex(std::move(days));
}

}  // namespace

HolidayStore::HolidayStore() { workdays_ = buildWorkdayIndex(*this); }

HolidayStore HolidayStore::load(std::optional<std::string_view> storedTable,
                                std::optional<std::string_view> storedOverrides) {
  HolidayStore store;
  if (storedTable) {
    // If the stored text gives no replacement, the store keeps its default table and the flag is
    // left as it was.
    if (auto replacement = HolidayTable::fromReplacement(*storedTable)) {
      store.table_ = refreshBuiltinYears(*replacement);
      store.usesReplacementTable_ = true;
    }
  }
  StoredOverrides stored = readStoredOverrides(storedOverrides);
  store.storedOverridesState_ = stored.state;
  // Must come after the table is set: this call rebuilds the index, which the direct write to
  // table_ above does not.
  store.replaceOverrides(std::move(stored.overrides));
  return store;
}

void HolidayStore::replaceOverrides(HolidayOverrides overrides) {
  overrides_ = std::move(overrides);
  workdays_ = buildWorkdayIndex(*this);
}

void HolidayStore::replaceTable(HolidayTable table) {
  table_ = std::move(table);
  usesReplacementTable_ = true;
  workdays_ = buildWorkdayIndex(*this);
}

void HolidayStore::restoreBuiltinTable() {
  table_ = HolidayTable();
  usesReplacementTable_ = false;
  workdays_ = buildWorkdayIndex(*this);
}

std::string_view overrideModeName(OverrideMode mode) { return mode == OverrideMode::rest ? "rest" : "work"; }

std::optional<HolidayInfo> getHolidayInfo(const HolidayStore& store, int year, int month, int day) {
  const std::string key = formatYmd(year, month, day);
  // Marks are looked up before the table, so a marked day hides its record and carries no name.
  if (store.overrides().work.contains(key)) return HolidayInfo{std::nullopt, true, true};
  if (store.overrides().rest.contains(key)) return HolidayInfo{std::nullopt, false, true};
  if (const auto position = store.table().find({year, month, day})) {
    const LegalHoliday& record = store.table().at(*position);
    return HolidayInfo{record.name(), record.isWork, false};
  }
  return std::nullopt;
}

bool isWorkday(const HolidayStore& store, CivilDate date) {
  // Rejected before the weekday is worked out, so an impossible date is never a workday.
  if (!isValidCivilDate(date)) return false;
  if (const auto info = getHolidayInfo(store, date.year, date.month, date.day)) return info->isWork;
  return !isWeekendDay(daysFromCivil(date));
}

std::optional<OverrideMode> getOverride(const HolidayStore& store, std::string_view ymd) {
  const auto date = parseYmd(ymd);
  const std::string key = date ? formatYmd(*date) : std::string(ymd);
  if (store.overrides().rest.contains(key)) return OverrideMode::rest;
  if (store.overrides().work.contains(key)) return OverrideMode::work;
  return std::nullopt;
}

Result<std::string> setOverride(HolidayStore& store, std::string_view ymd, std::string_view mode) {
  const auto date = parseYmd(ymd);
  if (!date) return ErrorCode::invalidDate;
  const std::string key = formatYmd(*date);
  HolidayOverrides overrides = store.overrides();
  for (OrderedKeySet* set : {&overrides.rest, &overrides.work}) {
    // Removes the text as given as well as its normal form, from both sets, so the new mark
    // replaces the old one.
    set->remove(ymd);
    set->remove(key);
  }
  // Any other mode adds nothing, which leaves the day unmarked.
  if (mode == "rest") overrides.rest.add(key);
  if (mode == "work") overrides.work.add(key);
  store.replaceOverrides(std::move(overrides));
  return storedOverridesText(store.overrides());
}

void resetOverrides(HolidayStore& store) { store.replaceOverrides({}); }

bool hasOverrides(const HolidayStore& store) { return !store.overrides().empty(); }

std::string_view getHolidaySource(const HolidayStore& store) {
  return hasOverrides(store) ? "custom" : "builtin";
}

}  // namespace tallyfold
