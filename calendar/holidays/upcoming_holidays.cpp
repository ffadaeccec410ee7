/*
 * Lists the next holidays by walking the table's records in order from a 1 January record of
 * today's year or later. A rest day after today opens an entry unless the latest entry has the
 * same name, and its length is counted ahead from that record. Only the store's table is read, so
 * overrides have no effect.
 */
#include "calendar/holidays/upcoming_holidays.hpp"

#include <algorithm>
#include <optional>

#include "calendar/holidays/date_key.hpp"

namespace tallyfold {
namespace {

// The walk looks for 1 January records up to this year, or up to the table's last year
// when an imported arrangement reaches further.
constexpr int lastYearSearched = 2030;

int lastYearOf(const HolidayTable& table) {
  return table.records().empty() ? lastYearSearched
                                 : std::max(lastYearSearched, table.records().back().day.year);
}

// Gives nothing when fromYear is already past the last year, which ends the caller's walk.
std::optional<HolidayTable::Position> firstOfJanuary(const HolidayTable& table, int fromYear) {
  const int lastYear = lastYearOf(table);
  for (int year = fromYear; year <= lastYear; ++year) {
    if (const auto position = table.find({year, 1, 1})) return position;
  }
  return std::nullopt;
}

int restDaysFrom(const HolidayTable& table, HolidayTable::Position position) {
  const int nameDigit = table.at(position).nameDigit;
  int duration = 0;
  // Stops at another name, a workday or the end of the steps. Records are counted without checking
  // that their dates adjoin.
  for (std::optional<HolidayTable::Position> at = position;
       at && table.at(*at).nameDigit == nameDigit && !table.at(*at).isWork; at = table.step(*at, 1)) {
    ++duration;
  }
  return duration;
}

}  // namespace

std::vector<UpcomingHoliday> getUpcomingHolidays(const HolidayStore& store, CivilDate today, int count) {
  std::vector<UpcomingHoliday> entries;
  const HolidayTable& table = store.table();
  if (count <= 0 || !isValidCivilDate(today)) return entries;
  const DayNumber todaySerial = daysFromCivil(today);
  std::optional<HolidayTable::Position> position = firstOfJanuary(table, today.year);
  while (position && static_cast<int>(entries.size()) < count) {
    const LegalHoliday& record = table.at(*position);
    const DayNumber serial = daysFromCivil(record.day);
    const bool sameAsLast = !entries.empty() && entries.back().name == record.name();
    if (!record.isWork && serial > todaySerial && !sameAsLast) {
      entries.push_back(
          {record.name(), serial - todaySerial, restDaysFrom(table, *position), formatYmd(record.day)});
    }
    // A step gives nothing at a year without records, so the walk resumes at a later 1 January:
    // from 2025 to 2028 if the years between are empty.
    const auto next = table.step(*position, 1);
    position = next ? next : firstOfJanuary(table, record.day.year + 1);
  }
  return entries;
}

}  // namespace tallyfold
