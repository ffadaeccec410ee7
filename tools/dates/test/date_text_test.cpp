/*
 * Checks parseDateText with one table of texts that must give a date, compared by fields and by
 * day number, and one of near misses that must give none.
 */
#include "tools/dates/date_text.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

TEST(ParseDateText, ReadsEachNotationOfTheDateFields) {
  // The two separators need not match, as 2026-6/12日 shows, and a byte order mark or an
  // ideographic space around the text is dropped.
  const std::pair<const char*, CivilDate> cases[] = {
      {"2026-06-12", {2026, 6, 12}},
      {"2026/6/12", {2026, 6, 12}},
      {"2026.6.12", {2026, 6, 12}},
      {"2026年6月12日", {2026, 6, 12}},
      {"2026年6月12", {2026, 6, 12}},
      {"2026-6/12日", {2026, 6, 12}},
      {"2026年06-12", {2026, 6, 12}},
      {"  2026/6/1\u3000", {2026, 6, 1}},
      {"\xEF\xBB\xBF"
       "2026-06-01\n",
       {2026, 6, 1}},
      {"2024-02-29", {2024, 2, 29}},
      {"2000-02-29", {2000, 2, 29}},
      {"0100-01-01", {100, 1, 1}},
      {"9999-12-31", {9999, 12, 31}},
      {"1582-10-10", {1582, 10, 10}},  // proleptic Gregorian: no gap in 1582
  };
  for (const auto& [text, expected] : cases) {
    const auto parsed = parseDateText(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ((CivilDate{parsed->year, parsed->month, parsed->day}), expected) << text;
    // Ties the day number to the fields, so a date whose parts are right but whose count is off
    // still fails.
    EXPECT_EQ(parsed->date, daysFromCivil(expected)) << text;
  }
}

TEST(ParseDateText, RejectsEverythingElse) {
  // 2026-02-29 and 1900-02-29 fail where 2024 and 2000 pass above: a century year is a leap year
  // only when 400 divides it.
  const char* cases[] = {
      "",
      "   ",
      "2026年6月1号",
      "2026-06-12 10:00",
      "2026-06-12T10:00",
      "26-6-12",
      "20260612",
      "2026-006-12",
      "2026-06-012",
      "2026-13-01",
      "2026-00-01",
      "2026-06-31",
      "2026-06-00",
      "2026-02-29",
      "1900-02-29",
      "0099-12-31",
      "0000-01-01",
      "2026 -06-12",
      "2026- 06-12",
      "２０２６-06-12",
      "2026-06-12日日",
      "2026月6年12",
      "2026日6月12",
      "2026-06-12-",
      "-2026-06-12",
      "2026_06_12",
      "12026-06-12",
      "2026年6月",
  };
  for (const char* text : cases) EXPECT_FALSE(parseDateText(text)) << text;
}

}  // namespace
}  // namespace tallyfold
