/*
 * Groups a table's records by the year of their festival and answers from that which years are
 * covered, imported or missing. holidayYear decides the year for all of these, so a record's own
 * calendar year is never used. The built-in table serves as the yardstick and is read once, on
 * first use.
 */
#include "calendar/holidays/holiday_coverage.hpp"

#include <algorithm>
#include <map>
#include <tuple>

#include "calendar/holidays/holiday_notice.hpp"

namespace tallyfold {
namespace {

using RecordFields = std::tuple<DayNumber, bool, int, int>;

std::map<int, std::vector<RecordFields>> recordsByHolidayYear(const HolidayTable& table) {
  std::map<int, std::vector<RecordFields>> years;
  for (const LegalHoliday& record : table.records()) {
    years[holidayYear(record)].emplace_back(daysFromCivil(record.day), record.isWork, record.nameDigit,
                                            record.offset);
  }
  // Sorted so that two tables with the same records in a different order compare equal.
  for (auto& [year, records] : years) std::sort(records.begin(), records.end());
  return years;
}

}  // namespace

int holidayYear(const LegalHoliday& record) {
  // The offset is the festival day minus the record's day: 26 December 2026 with offset 6 gives 1
  // January 2027, hence 2027.
  return civilFromDays(daysFromCivil(record.day) + record.offset).year;
}

std::set<int> coveredYears(const HolidayTable& table) {
  std::set<int> years;
  for (const LegalHoliday& record : table.records()) years.insert(holidayYear(record));
  return years;
}

std::vector<int> importedYears(const HolidayTable& table) {
  static const std::map<int, std::vector<RecordFields>> builtin = recordsByHolidayYear(HolidayTable());
  std::vector<int> years;
  // Walks the years of the given table, so a built-in year that the table lacks is not reported.
  for (const auto& [year, records] : recordsByHolidayYear(table)) {
    const auto found = builtin.find(year);
    if (found == builtin.end() || found->second != records) years.push_back(year);
  }
  return years;
}

std::vector<int> uncoveredYears(const HolidayTable& table, CivilDate a, CivilDate b) {
  const std::set<int> covered = coveredYears(table);
  std::vector<int> years;
  // The days may come in either order, and only their years count.
  for (int year = std::min(a.year, b.year); year <= std::max(a.year, b.year); ++year) {
    if (!covered.contains(year)) years.push_back(year);
  }
  return years;
}

std::vector<int> uncoveredYearsAhead(const HolidayTable& table, CivilDate today) {
  if (!isValidCivilDate(today)) return {};
  return uncoveredYears(table, today, {today.year + 1, 12, 31});
}

bool awaitsHolidayData(const HolidayTable& table, int year) {
  // Dereferencing begin() needs the built-in table to hold at least one record.
  static const int firstBuiltinYear = *coveredYears(HolidayTable()).begin();
  return year >= firstBuiltinYear && year <= maxNoticeYear && !coveredYears(table).contains(year);
}

std::vector<std::string> yearRuns(const std::vector<int>& years) {
  std::vector<std::string> runs;
  // Each pass takes one run and resumes after it. For {2001, 2027, 2028, 2029}, i = 0 gives
  // "2001", then i = 1 reaches j = 3 and gives "2027–2029".
  for (std::size_t i = 0; i < years.size();) {
    std::size_t j = i;
    while (j + 1 < years.size() && years[j + 1] == years[j] + 1) ++j;
    runs.push_back(std::to_string(years[i]) + (j > i ? "–" + std::to_string(years[j]) : ""));
    i = j + 1;
  }
  return runs;
}

}  // namespace tallyfold
