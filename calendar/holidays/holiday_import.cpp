/*
 * Turns a notice's text into holiday records and merges them into a table's text. The parsed
 * notice passes through recordsOf, which gives each day its offset, then through the preview
 * warnings, and last through mergeHolidayYear; an error on the way returns before any table text
 * is made. refreshBuiltinYears uses the same merge to bring outdated built-in years up to date.
 */
#include "calendar/holidays/holiday_import.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "calendar/holidays/festival_day.hpp"
#include "calendar/holidays/holiday_coverage.hpp"
#include "calendar/holidays/statutory_table.hpp"

namespace tallyfold {
namespace {

// Largest offset the record's two digits hold.
constexpr int maxOffset = 99;

bool recordsOf(const NoticeHoliday& holiday, int year, std::vector<LegalHoliday>& into) {
  const auto festival = festivalDay(holiday.nameDigit, year);
  if (!festival) return false;
  const DayNumber festivalSerial = daysFromCivil(*festival);
  for (const bool isWork : {false, true}) {
    for (const CivilDate day : isWork ? holiday.workDays : holiday.restDays) {
      // Positive before the festival and negative after it: for 元旦, 31 December has offset 1 and 2
      // January has offset -1.
      const int offset = festivalSerial - daysFromCivil(day);
      // Records already added to `into` stay there on failure, so the caller must not use the list
      // after a false.
      if (std::abs(offset) > maxOffset) return false;
      into.push_back({day, holiday.nameDigit, isWork, offset});
    }
  }
  return true;
}

bool earlier(const LegalHoliday& a, const LegalHoliday& b) {
  return daysFromCivil(a.day) < daysFromCivil(b.day);
}

// Encoded and sorted, so that two years are equal exactly when they hold the same records, in
// whatever order.
std::map<int, std::vector<std::string>> recordTextsByYear(const HolidayTable& table) {
  std::map<int, std::vector<std::string>> years;
  for (const LegalHoliday& record : table.records())
    years[holidayYear(record)].push_back(encodeHolidayRecord(record));
  for (auto& [year, texts] : years) std::sort(texts.begin(), texts.end());
  return years;
}

}  // namespace

HolidayImport prepareHolidayImport(const HolidayTable& inForce, std::string_view text,
                                   std::optional<int> fieldYear) {
  return prepareHolidayImport(inForce, text, NoticeYear{fieldYear, {}});
}

HolidayImport prepareHolidayImport(const HolidayTable& inForce, std::string_view text,
                                   const NoticeYear& field) {
  HolidayImport result;
  result.notice = parseHolidayNotice(text, field);
  if (!result.notice.error.empty()) return result;
  std::vector<LegalHoliday> records;
  for (const NoticeHoliday& holiday : result.notice.holidays) {
    // Goes on after a failure so that all the lines with a day too far away are reported at once.
    if (!recordsOf(holiday, result.notice.year, records)) {
      result.notice.errors.push_back({holiday.line, holiday.text, "farFromFestival"});
    }
  }
  if (!result.notice.errors.empty()) {
    result.notice.error = "lines";
    // A failed import shows errors only, as parseHolidayNotice does when lines fail.
    result.notice.warnings.clear();
    return result;
  }
  std::stable_sort(records.begin(), records.end(), earlier);
  for (const LegalHoliday& record : records) {
    const DayNumber serial = daysFromCivil(record.day);
    const bool weekend = isWeekendDay(serial);
    ImportedDay& day = result.days.emplace_back(ImportedDay{record, weekdayFromDays(serial), {}});
    if (!record.isWork && weekend) day.warnings.push_back("restOnWeekend");
    if (record.isWork && !weekend) day.warnings.push_back("workOnWeekday");
    // Asks the table in force before the merge, so a record of the same year that is about to be
    // replaced counts too.
    if (inForce.find(record.day)) day.warnings.push_back("hasRecord");
  }
  result.replacesYear = coveredYears(inForce).contains(result.notice.year);
  result.tableText = mergeHolidayYear(inForce, result.notice.year, records);
  return result;
}

std::string mergeHolidayYear(const HolidayTable& inForce, int year,
                             const std::vector<LegalHoliday>& records) {
  std::set<DayNumber> newDays;
  for (const LegalHoliday& record : records) newDays.insert(daysFromCivil(record.day));
  std::vector<LegalHoliday> merged(records.begin(), records.end());
  for (const LegalHoliday& record : inForce.records()) {
    // An old record goes for either of two reasons: it belongs to the replaced year, or a new
    // record names its day. The second matters around New Year, when a December day recorded for
    // one year's holiday may be named by the next year's notice.
    if (holidayYear(record) != year && !newDays.contains(daysFromCivil(record.day))) merged.push_back(record);
  }
  std::stable_sort(merged.begin(), merged.end(), earlier);
  std::string text;
  for (const LegalHoliday& record : merged) text += encodeHolidayRecord(record);
  return text;
}

HolidayTable refreshBuiltinYears(const HolidayTable& stored) {
  // Built once, on the first call, from the superseded records.
  static const std::map<int, std::vector<std::string>> superseded =
      recordTextsByYear(HolidayTable(supersededHolidayYears));
  const HolidayTable builtinTable;
  std::string text;
  for (const auto& [year, texts] : recordTextsByYear(stored)) {
    const auto old = superseded.find(year);
    // A single differing record keeps the stored year, since it may then be an imported one.
    if (old == superseded.end() || old->second != texts) continue;
    std::vector<LegalHoliday> builtin;
    for (const LegalHoliday& record : builtinTable.records()) {
      if (holidayYear(record) == year) builtin.push_back(record);
    }
    // The first replacement starts from the stored table and later ones from the text so far;
    // starting from `stored` each time would lose the earlier replacements.
    text = mergeHolidayYear(text.empty() ? stored : HolidayTable(text), year, builtin);
  }
  // Empty text means that no year was replaced.
  return text.empty() ? stored : HolidayTable(text);
}

}  // namespace tallyfold
