/*
 * Checks day differences, workday counts and due dates against fixed tables and against each
 * other. Counting and moving follow one rule: the start day is left out and the end day counts. So
 * the number countWorkdays gives for a span is the number that takes dueDate from its start to its
 * end, when that end is a workday. A fresh HolidayStore supplies the holidays, and setOverride
 * changes single days in it before the calls that should see them.
 */
#include "tools/dates/day_arithmetic.hpp"

#include <gtest/gtest.h>

#include "calendar/holidays/date_key.hpp"
#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// The due date by walking one day at a time, as a person counts on a calendar.
std::string walkedDueDate(const HolidayStore& store, CivilDate start, int workdays) {
  DayNumber day = daysFromCivil(start);
  // The header has no step because counted grows just on workdays, while the day moves on in each
  // pass; with 0 workdays the loop is skipped and the start comes back, even if it is a rest day.
  for (int counted = 0; counted < workdays;) {
    ++day;
    if (isWorkday(store, civilFromDays(day))) ++counted;
  }
  return formatYmd(civilFromDays(day));
}

TEST(DayDiff, GivesSignedAndInclusiveDaysInTheOrderGiven) {
  struct Case {
    const char* start;
    const char* end;
    DayDiff expected;
  };
  // The last two numbers are the signed difference and the days with both ends counted, its
  // absolute value plus one: -1 gives 2. From 1999-12-31 to 2000-03-01 is 1 + 31 + 29 = 61 days.
  const Case cases[] = {
      {"2026-06-12", "2026-06-12", {"2026-06-12", "2026-06-12", 0, 1}},
      {"2026-06-12", "2026-06-11", {"2026-06-12", "2026-06-11", -1, 2}},
      {" 2026/6/1 ", "2026年7月1日", {"2026-06-01", "2026-07-01", 30, 31}},
      {"2024-01-01", "2025-01-01", {"2024-01-01", "2025-01-01", 366, 367}},
      {"1999-12-31", "2000-03-01", {"1999-12-31", "2000-03-01", 61, 62}},
      {"0100-01-01", "0100-03-01", {"100-01-01", "100-03-01", 59, 60}},  // 100 is no leap year
  };
  for (const Case& c : cases) {
    const Result<DayDiff> result = dayDiff(c.start, c.end);
    ASSERT_TRUE(result.ok()) << c.start << " " << c.end;
    EXPECT_EQ(result.value(), c.expected) << c.start << " " << c.end;
  }
}

TEST(DayDiff, FailsWithInvalidDateWhenEitherDateIsUnreadable) {
  EXPECT_EQ(errorOf(dayDiff("2026-06-31", "2026-06-12")), "invalidDate");
  EXPECT_EQ(errorOf(dayDiff("2026-06-12", "")), "invalidDate");
  EXPECT_EQ(errorOf(countWorkdays(HolidayStore(), "x", "2026-06-12")), "invalidDate");
}

TEST(CountWorkdays, CountsAfterTheEarlierDateUpToTheLaterWhicheverComesFirst) {
  const HolidayStore store;
  const std::tuple<const char*, const char*, int> cases[] = {
      {"2026-06-12", "2026-06-12", 0},
      {"2026-06-12", "2026-06-11", 1},  // only the Friday 2026-06-12
      {"2026-06-11", "2026-06-12", 1},
      {"2026-09-30", "2026-10-10", 3},  // 10-08, 10-09 and the Saturday 10-10
      {"2026-10-10", "2026-09-30", 3},
      {"2026-10-01", "2026-10-07", 0},
      {"2026-01-01", "2026-12-31", 248},
      // 2013's worked Sunday of 清明 (04-07) and Saturday of 国庆节 (10-12).
      {"2013-04-01", "2013-04-08", 4},  // 04-02, 04-03, 04-07, 04-08
      {"2013-04-03", "2013-04-07", 1},
      {"2013-10-07", "2013-10-13", 5},  // 10-08 … 10-12
      {"2013-09-28", "2013-10-12", 7},  // 09-29, 09-30, 10-08 … 10-12
  };
  for (const auto& [start, end, workdays] : cases) {
    const Result<int> result = countWorkdays(store, start, end);
    ASSERT_TRUE(result.ok()) << start << " " << end;
    EXPECT_EQ(result.value(), workdays) << start << " " << end;
  }
}

TEST(DateDiffSummary, JoinsTheDifferenceAndTheWorkdayCount) {
  HolidayStore store;
  const Result<DateDiffSummary> summary = dateDiffSummary(store, "2026-06-20", "2026-06-14");
  ASSERT_TRUE(summary.ok());
  // The order given survives in the dates and the sign, while workdays are counted after 06-14 up
  // to 06-20: 06-15 to 06-18 make 4.
  EXPECT_EQ(summary.value(), (DateDiffSummary{"2026-06-20", "2026-06-14", -6, 7, 4}));  // 06-19 is 端午节
  // 06-20 is a Saturday and the later end, which is counted, so the override lifts 4 to 5.
  setOverride(store, "2026-06-20", "work");
  EXPECT_EQ(dateDiffSummary(store, "2026-06-20", "2026-06-14").value().workdays, 5);
  EXPECT_EQ(errorOf(dateDiffSummary(store, "2026-06-20", "soon")), "invalidDate");
}

TEST(DueDate, MovesOnByCalendarDaysInAnyModeButWork) {
  const HolidayStore store;
  struct Case {
    const char* start;
    const char* days;
    const char* mode;
    DueDate expected;
  };
  // The mode comes back as given, even empty or as Natural. Day counts may carry 天, a plus sign,
  // blanks or a zero fraction.
  const Case cases[] = {
      {"2026-01-31", "1", "natural", {"2026-01-31", 1, "natural", "2026-02-01"}},
      {"2024-02-28", "1", "natural", {"2024-02-28", 1, "natural", "2024-02-29"}},
      {"2026-06-12", "30天", "natural", {"2026-06-12", 30, "natural", "2026-07-12"}},
      {"2026-06-12", "7.0", "", {"2026-06-12", 7, "", "2026-06-19"}},
      {"2026-06-12", " +5 ", "Natural", {"2026-06-12", 5, "Natural", "2026-06-17"}},
      {"2026-06-12", "-0", "natural", {"2026-06-12", 0, "natural", "2026-06-12"}},
      {"2026-12-31", "365", "natural", {"2026-12-31", 365, "natural", "2027-12-31"}},
      {"9999-12-30", "1", "natural", {"9999-12-30", 1, "natural", "9999-12-31"}},
  };
  for (const Case& c : cases) {
    const Result<DueDate> result = dueDate(store, c.start, c.days, c.mode);
    ASSERT_TRUE(result.ok()) << c.start << " + " << c.days;
    EXPECT_EQ(result.value(), c.expected) << c.start << " + " << c.days;
  }
}

TEST(DueDate, CountsWorkdaysInWorkMode) {
  const HolidayStore store;
  // The row with 248 reverses the whole-year row of CountWorkdays, so both functions must agree on
  // the workdays of 2026.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"2026-06-13", "0", "2026-06-13"},  // a Saturday stays itself
      {"2026-06-12", "1", "2026-06-15"},
      {"2026-09-30", "1", "2026-10-08"},
      {"2026-10-09", "1", "2026-10-10"},  // an adjusted Saturday
      {"2026-02-13", "1", "2026-02-14"},
      {"2026-02-13", "2", "2026-02-24"},
      {"2026-01-01", "248", "2026-12-31"},
      {"2013-04-03", "1", "2013-04-07"},  // 清明 2013: the worked Sunday after the break
      {"2013-10-11", "1", "2013-10-12"},  // 国庆节 2013: the worked Saturday
      {"2013-09-28", "1", "2013-09-29"},
  };
  for (const auto& [start, days, due] : cases) {
    const Result<DueDate> result = dueDate(store, start, days, "work");
    ASSERT_TRUE(result.ok()) << start << " + " << days;
    EXPECT_EQ(result.value().due, due) << start << " + " << days;
    EXPECT_EQ(result.value().mode, "work");
  }
}

TEST(DueDate, AgreesWithADayByDayWalkAroundTheHolidaysAndOverrides) {
  HolidayStore store;
  setOverride(store, "2025-12-29", "rest");
  setOverride(store, "2026-01-10", "work");
  // The 71 days before 2026-03-01 in steps of 3 give 24 starts, and since 3 and 7 share no factor,
  // seven starts in a row fall on seven different weekdays.
  for (DayNumber start = daysFromCivil({2025, 12, 20}); start < daysFromCivil({2026, 3, 1}); start += 3) {
    const CivilDate date = civilFromDays(start);
    for (int days : {1, 2, 5, 10, 23, 60}) {
      const Result<DueDate> result = dueDate(store, formatYmd(date), std::to_string(days), "work");
      ASSERT_TRUE(result.ok());
      EXPECT_EQ(result.value().due, walkedDueDate(store, date, days)) << formatYmd(date) << " + " << days;
    }
  }
}

TEST(DueDate, RejectsDayCountsThatAreUnreadableOrNegative) {
  const HolidayStore store;
  // A fraction is refused when it isn't zero: 7.9 fails here though 7.0 passes above.
  for (const char* days : {"", "   ", "abc", "-1", "－1", "３０", "Infinity", "e5", "7.9", "7.5天"}) {
    EXPECT_EQ(errorOf(dueDate(store, "2026-06-12", days)), "invalidDays") << days;
  }
  // With both texts bad, the date's error wins.
  EXPECT_EQ(errorOf(dueDate(store, "2026-02-30", "abc")), "invalidDate");
  EXPECT_EQ(errorOf(dueDate(store, "", "5", "work")), "invalidDate");
  EXPECT_EQ(errorOf(dueDate(store, "", "")), "invalidDate");
}

TEST(DueDate, RejectsADueDatePastTheLastDayOf9999) {
  const HolidayStore store;
  EXPECT_EQ(errorOf(dueDate(store, "9999-12-30", "2")), "invalidDays");
  EXPECT_EQ(errorOf(dueDate(store, "9999-12-31", "1")), "invalidDays");
  // Twenty digits exceed a 64-bit integer, so this count must fail and not wrap round to a small
  // one.
  EXPECT_EQ(errorOf(dueDate(store, "2026-06-12", "99999999999999999999")), "invalidDays");
  EXPECT_EQ(dueDate(store, "9999-12-30", "1", "work").value().due, "9999-12-31");  // a Friday
  EXPECT_EQ(errorOf(dueDate(store, "9999-12-30", "2", "work")), "invalidDays");

  // Counts the workdays after the first accepted day up to the last. As 9999-12-31 is itself a
  // workday, moving on by this number must land on it, and one more has no date to land on.
  const int all = countWorkdays(store, "0100-01-01", "9999-12-31").value();
  EXPECT_EQ(dueDate(store, "0100-01-01", std::to_string(all), "work").value().due, "9999-12-31");
  EXPECT_EQ(errorOf(dueDate(store, "0100-01-01", std::to_string(all + 1), "work")), "invalidDays");
  // The years 100 to 9999 hold 9900 * 365 days plus 2400 leap days, 3615900 in all, so the last
  // day is 3615899 steps from the first.
  EXPECT_EQ(errorOf(dueDate(store, "0100-01-01", "3615900", "natural")), "invalidDays");
  EXPECT_EQ(dueDate(store, "0100-01-01", "3615899", "natural").value().due, "9999-12-31");
}

}  // namespace
}  // namespace tallyfold
