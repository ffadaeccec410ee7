#pragma once
// A notice turned into one year's records and merged with the table in force. The
// store itself is not touched: the page stores the merged table first and only then
// hands it to the store, so a failed save changes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holidays/holiday_notice.hpp"
#include "calendar/holidays/holiday_table.hpp"

namespace tallyfold {

struct ImportedDay {
  LegalHoliday record;
  int weekday;  // 0 for Sunday
  // What the preview points out about the day, in this order: "restOnWeekend" (a rest
  // day that was a day off anyway), "workOnWeekday" (a workday that was a workday
  // anyway), "hasRecord" (the table in force already has a record of the day).
  std::vector<std::string_view> warnings;
};

struct HolidayImport {
  HolidayNotice notice;           // its error and errors decide; see holiday_notice.hpp
  std::vector<ImportedDay> days;  // date order, when the notice read
  bool replacesYear = false;      // the table in force already covers the notice's year
  std::string tableText;          // the table in force with the notice's year replaced
};

// A rest or work day farther than 99 days from its festival day cannot be a record;
// its line is reported as "farFromFestival".
HolidayImport prepareHolidayImport(const HolidayTable& inForce, std::string_view text,
                                   const NoticeYear& field);
HolidayImport prepareHolidayImport(const HolidayTable& inForce, std::string_view text,
                                   std::optional<int> fieldYear);

// The records of the table without those belonging to the year, with the new ones
// (which take the place of any record of the same day), in date order.
std::string mergeHolidayYear(const HolidayTable& inForce, int year, const std::vector<LegalHoliday>& records);

// A stored table with each year that is exactly as an earlier built-in table had it
// (supersededHolidayYears) replaced by today's built-in year: an imported arrangement
// is stored with the built-in years of its day, and a mended built-in year must reach
// those tables too. Any other year, imported or not, stays as stored.
HolidayTable refreshBuiltinYears(const HolidayTable& stored);

}  // namespace tallyfold
