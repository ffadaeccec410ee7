#pragma once
// Date keys: the text that names a calendar day between the views ("2026-06-12"),
// and the lenient reader of date-key-like text the holiday store accepts.
#include <optional>
#include <string>
#include <string_view>

#include "calendar/holidays/civil_day.hpp"

namespace tallyfold {

// The year in plain decimal, the month and day with two digits each:
// formatYmd(2026, 1, 4) == "2026-01-04", formatYmd(100, 1, 1) == "100-01-01".
std::string formatYmd(int year, int month, int day);
inline std::string formatYmd(CivilDate date) { return formatYmd(date.year, date.month, date.day); }

// The calendar rule of date fields: years 1 to 9999; before 1600 every fourth year
// is leap; October 1582 lacks days 5 to 14.
bool isValidYmd(CivilDate date);

// Four digits, one or two, one or two, each pair joined by "-", "/" or ".", after
// trimming; the date must pass isValidYmd. parseYmd(" 2026/6.1 ") == {2026, 6, 1}.
std::optional<CivilDate> parseYmd(std::string_view text);

// The day whose formatYmd text is exactly the key, for days that exist on the
// proleptic Gregorian calendar; anything else, "2026-6-1" included, is no day.
std::optional<CivilDate> civilDateFromKey(std::string_view key);

}  // namespace tallyfold
