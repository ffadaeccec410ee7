/*
 * Checks the month texts both ways and the month stepping that goes with them. parseYearMonth is
 * tested alone and then paired with formatYearMonth, where written text must read back as the
 * month it came from. monthsAfter is tested at month ends, leap days and year boundaries.
 */
#include "tools/dates/year_month_text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/dates/month_steps.hpp"

namespace tallyfold {
namespace {

TEST(ParseYearMonth, ReadsTheNotationsOfAMonthAndNothingMore) {
  const struct {
    std::string text;
    std::optional<YearMonth> expected;
  } cases[] = {
      {"2026-04", YearMonth{2026, 4}},  {"2026/4", YearMonth{2026, 4}},
      {"2026.12", YearMonth{2026, 12}}, {"2026年4月", YearMonth{2026, 4}},
      {"2026年04", YearMonth{2026, 4}}, {" 2026-4 ", YearMonth{2026, 4}},
      {"2026-13", std::nullopt},        {"2026-0", std::nullopt},
      {"2026-04-01", std::nullopt},     {"26-04", std::nullopt},
      {"2026-4月", std::nullopt},       {"0099-01", std::nullopt},
      {"2026", std::nullopt},           {"", std::nullopt},
      {"２０２６-04", std::nullopt},
  };
  for (const auto& c : cases) {
    // Names the failing text, as the comparison below carries no message of its own.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseYearMonth(c.text), c.expected);
  }
}

TEST(MonthsAfter, KeepsTheDayOrTheMonthsLastDayCountingFromTheFirstDate) {
  // For -3 from 2026-03-10 the index is 2026 * 12 + 2 - 3 = 24311, which splits into year 2025 and
  // month 11 + 1 = 12.
  const struct {
    CivilDate first;
    int months;
    CivilDate expected;
  } cases[] = {
      {{2027, 1, 31}, 1, {2027, 2, 28}},   {{2027, 1, 31}, 2, {2027, 3, 31}},
      {{2028, 1, 31}, 1, {2028, 2, 29}},   {{2024, 2, 29}, 12, {2025, 2, 28}},
      {{2024, 2, 29}, 48, {2028, 2, 29}},  {{2026, 12, 15}, 1, {2027, 1, 15}},
      {{2026, 8, 31}, 1, {2026, 9, 30}},   {{2026, 3, 10}, 0, {2026, 3, 10}},
      {{2026, 3, 10}, -3, {2025, 12, 10}},
  };
  for (const auto& c : cases) {
    const CivilDate date = monthsAfter(c.first, c.months);
    EXPECT_TRUE(date.year == c.expected.year && date.month == c.expected.month && date.day == c.expected.day)
        << c.first.year << "-" << c.first.month << "-" << c.first.day << " + " << c.months << " months gave "
        << date.year << "-" << date.month << "-" << date.day;
  }
}

// Written as the month picker and the copied tables key months, and read back as typed.
TEST(FormatYearMonth, WritesTheMonthInTwoDigitsAndReadsBack) {
  const struct {
    YearMonth month;
    const char* text;
  } cases[] = {
      {{2026, 4}, "2026-04"},
      {{2026, 12}, "2026-12"},
      {{9999, 1}, "9999-01"},
      {{1000, 10}, "1000-10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatYearMonth(c.month), c.text);
    // The round trip covers months written with a padding zero, 04 and 01, and without, 12 and 10.
    EXPECT_EQ(parseYearMonth(c.text), c.month) << c.text;
  }
}

}  // namespace
}  // namespace tallyfold
