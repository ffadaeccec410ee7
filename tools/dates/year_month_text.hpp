#pragma once
// Reading a calendar month typed by the user: 2026-04, 2026/4, 2026.04, 2026年4月.
#include <optional>
#include <string>
#include <string_view>

namespace tallyfold {

struct YearMonth {
  int year;   // [100, 9999]
  int month;  // [1, 12]
  friend constexpr bool operator==(const YearMonth&, const YearMonth&) = default;
};

// After trimming, the whole text must be four ASCII digits, "-", "/", "." or "年",
// one or two digits and an optional "月" (only after "年"), in the years the date
// reader accepts. parseYearMonth("2026年4月") == {2026, 4}; "2026-13" and "2026-04-01"
// have no value.
std::optional<YearMonth> parseYearMonth(std::string_view text);

// The month as dates are keyed, the month in two digits: formatYearMonth({2026, 4}) ==
// "2026-04".
std::string formatYearMonth(const YearMonth& month);

}  // namespace tallyfold
