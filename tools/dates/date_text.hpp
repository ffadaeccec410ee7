#pragma once
// Reading a date typed by the user: 2026-06-12, 2026/6/12, 2026.6.12, 2026年6月12日.
#include <optional>
#include <string_view>

#include "calendar/holidays/civil_day.hpp"

namespace tallyfold {

struct ParsedDate {
  int year;        // [100, 9999]
  int month;       // [1, 12]
  int day;         // [1, the month's length]
  DayNumber date;  // the same day as a serial day number
  friend bool operator==(const ParsedDate&, const ParsedDate&) = default;
};

// After trimming, the whole text must be four ASCII digits, "-", "/", "." or "年",
// one or two digits, "-", "/", "." or "月", one or two digits, and an optional "日";
// the day must exist on the Gregorian calendar in years 100 to 9999.
// parseDateText("2026年6月12") == {2026, 6, 12, 20616}.
std::optional<ParsedDate> parseDateText(std::string_view text);

}  // namespace tallyfold
