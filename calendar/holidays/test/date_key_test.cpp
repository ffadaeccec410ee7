/*
 * Sets out the difference between the two readers of date text. parseYmd is lenient about
 * separators, padding and surrounding space, and follows a calendar that changes in October 1582.
 * civilDateFromKey accepts only the exact text formatYmd would write for an existing civil date.
 */
#include "calendar/holidays/date_key.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

TEST(DateKey, FormatYmdPadsMonthAndDayButNotTheYear) {
  EXPECT_EQ(formatYmd(2026, 6, 12), "2026-06-12");
  EXPECT_EQ(formatYmd(2026, 1, 4), "2026-01-04");
  EXPECT_EQ(formatYmd(100, 1, 1), "100-01-01");
  EXPECT_EQ(formatYmd(12345, 10, 31), "12345-10-31");
}

TEST(DateKey, ParseYmdReadsKeysWithAnyOfTheThreeSeparators) {
  // Separators may differ within one text, and the space around it may include the wide U+3000 and
  // the no-break U+00A0.
  const std::pair<const char*, CivilDate> cases[] = {
      {"2026-06-12", {2026, 6, 12}},
      {"2026/6/1", {2026, 6, 1}},
      {"2026-06.01", {2026, 6, 1}},
      {"2026.6/1", {2026, 6, 1}},
      {" \t2026-6-1\u3000\u00a0", {2026, 6, 1}},
      {"0001-01-01", {1, 1, 1}},
      {"9999-12-31", {9999, 12, 31}},
      {"2000-02-29", {2000, 2, 29}},
      {"1500-02-29", {1500, 2, 29}},  // every fourth year is leap before 1600
      {"1582-10-04", {1582, 10, 4}},
      {"1582-10-15", {1582, 10, 15}},
  };
  for (const auto& [text, date] : cases) {
    const auto parsed = parseYmd(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, date) << text;
  }
}

TEST(DateKey, ParseYmdRejectsOtherShapesAndDaysOutsideTheDateRule) {
  // 1582-10-05 and 1582-10-14 are the ends of the ten days dropped at the calendar change.
  // 1700-02-29 fails because the century rule applies by then, unlike in 1500.
  const char* cases[] = {
      "",
      " ",
      "2026-13-01",
      "2026-00-10",
      "2026-02-29",
      "1700-02-29",
      "2026-04-31",
      "2026-06-00",
      "1582-10-05",
      "1582-10-14",
      "0000-01-01",
      "26-6-1",
      "20260601",
      "2026-006-01",
      "2026-06-012",
      "2026--6-1",
      "2026-6-1x",
      "+2026-06-01",
      "2026 -06-01",
      "2026年6月1日",
      "２０２６-06-01",
      "2026_06_01",
  };
  for (const char* text : cases) EXPECT_FALSE(parseYmd(text)) << text;
}

TEST(DateKey, CivilDateFromKeyInvertsFormatYmdExactly) {
  EXPECT_EQ(civilDateFromKey("2026-06-12"), (CivilDate{2026, 6, 12}));
  EXPECT_EQ(civilDateFromKey("100-01-01"), (CivilDate{100, 1, 1}));
  EXPECT_EQ(civilDateFromKey("2024-02-29"), (CivilDate{2024, 2, 29}));
  EXPECT_EQ(civilDateFromKey("-5-03-01"), (CivilDate{-5, 3, 1}));
  // "0100-01-01" fails because formatYmd writes year 100 unpadded. "1500-02-29" fails here
  // although parseYmd reads it, since civil dates follow the Gregorian rule throughout.
  for (const char* text : {"2026-6-12", "0100-01-01", "2026/06/12", "2026-02-29", "1500-02-29", "-0-01-01",
                           "2026-06-12 ", "", "garbage"}) {
    EXPECT_FALSE(civilDateFromKey(text)) << text;
  }
}

}  // namespace
}  // namespace tallyfold
