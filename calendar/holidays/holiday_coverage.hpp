#pragma once
// Which years a holiday table covers. A record belongs to the year of the festival day
// its offset counts to, so 元旦 2027's workday on a December Saturday of 2026 counts
// for 2027; a year is covered when the table has records belonging to it.
#include <set>
#include <string>
#include <vector>

#include "calendar/holidays/holiday_table.hpp"

namespace tallyfold {

int holidayYear(const LegalHoliday& record);

std::set<int> coveredYears(const HolidayTable& table);

// The years whose records in the table differ from the built-in table's, in order:
// the years the user brought in (or replaced) by importing a notice.
std::vector<int> importedYears(const HolidayTable& table);

// The years from the earlier day's to the later day's that the table does not cover.
std::vector<int> uncoveredYears(const HolidayTable& table, CivilDate a, CivilDate b);

// Of today's year and the next, the years the table does not cover: the reason a list
// of coming holidays runs short. None when `today` is not a day.
std::vector<int> uncoveredYearsAhead(const HolidayTable& table, CivilDate today);

// Whether the calendar should say a year's arrangement is missing: a year from the
// built-in table's first to the last a notice can name, which the table does not
// cover. Years before the statutory table began have no arrangement to import.
bool awaitsHolidayData(const HolidayTable& table, int year);

// Ascending years as runs: {2001, 2027, 2028, 2029} gives {"2001", "2027–2029"}.
std::vector<std::string> yearRuns(const std::vector<int>& years);

}  // namespace tallyfold
