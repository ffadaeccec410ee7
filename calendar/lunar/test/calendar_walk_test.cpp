// Whole-range properties: every day of 1600-2400, every month boundary of the
// years 1-9999 and every lunar month of the lunar years -1..9999.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calendar/lunar/lunar_day.hpp"
#include "calendar/lunar/lunar_month.hpp"
#include "calendar/lunar/lunar_year.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// Calendar reforms: in AD 9 the twelfth month of 8 became 正月 of 9, and in 240
// the last month of 239 became 正月 of 240; each month has both names.
const std::vector<std::string> RENAMED_MONTHS = {"农历戊辰年十二月", "农历己未年十二月"};

// Where the mean-period fits switch from one historical calendar to the next (in
// 237), the new epoch falls 28 days after the old calendar's last new moon.
const std::vector<std::string> IRREGULAR_MONTHS = {"农历丙辰年十二月 28"};

// The day after (year, month, day) by calendar arithmetic alone, independent of
// Julian days: the path the engine's conversions are checked against.
void advance(int& year, int& month, int& day) {
  const bool gap = year == 1582 && month == 10 && day == 4;
  const int last = year == 1582 && month == 10 ? 31 : SolarMonth::fromYm(year, month)->getDayCount();
  if (gap) {
    day = 15;
  } else if (day < last) {
    ++day;
  } else {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}

// What is wrong with today given yesterday, or nothing. Plain comparisons rather
// than assertions keep the walks over hundreds of thousands of days quick.
std::string faultOf(const SolarDay& today, const SolarDay& yesterday, const LunarDay& lunar,
                    const LunarDay& lunarYesterday, std::vector<std::string>& renamed) {
  if (today.getDayNumber() != yesterday.getDayNumber() + 1) return "day number does not advance by one";
  if (today.getWeek() != yesterday.getWeek().next(1)) return "weekday does not advance by one";
  const Result<SolarDay> roundTrip = today.getJulianDay().getSolarDay();
  if (!roundTrip || *roundTrip != today) return "Julian day does not convert back";
  const LunarMonth month = lunar.getLunarMonth();
  const LunarMonth monthYesterday = lunarYesterday.getLunarMonth();
  if (month == monthYesterday)
    return lunar.getDay() == lunarYesterday.getDay() + 1 ? "" : "lunar day does not advance by one";
  if (lunar.getDay() != 1) return "a new lunar month does not begin at 初一";
  if (lunarYesterday.getDay() != monthYesterday.getDayCount())
    return "a lunar month ends before its last day";
  LunarMonth expected = *monthYesterday.next(1);
  if (expected != month && expected.getFirstDayNumber() == month.getFirstDayNumber()) {
    renamed.push_back(expected.toString());  // a month with two names: the walk gives the later one
    expected = *expected.next(1);
  }
  return expected == month ? "" : "the new lunar month is not the next one";
}

// The fault of the second of two consecutive days, or nothing.
std::string faultOfPair(const SolarDay& yesterday, const SolarDay& today, std::vector<std::string>& renamed) {
  const Result<LunarDay> lunarYesterday = yesterday.getLunarDay();
  const Result<LunarDay> lunar = today.getLunarDay();
  if (!lunarYesterday || !lunar) return "a day has no lunar day";
  return faultOf(today, yesterday, *lunar, *lunarYesterday, renamed);
}

TEST(calendarWalk, everyDayOf1600To2400AdvancesSerialWeekdayAndLunarDayByOne) {
  int year = 1600;
  int monthOfYear = 1;
  int dayOfMonth = 1;
  SolarDay yesterday = *SolarDay::fromYmd(year, monthOfYear, dayOfMonth);
  LunarDay lunarYesterday = *yesterday.getLunarDay();
  int days = 1;
  std::vector<std::string> renamed;
  std::string fault;
  while (fault.empty() && !(year == 2400 && monthOfYear == 12 && dayOfMonth == 31)) {
    advance(year, monthOfYear, dayOfMonth);
    const SolarDay today = *SolarDay::fromYmd(year, monthOfYear, dayOfMonth);
    const Result<LunarDay> lunar = today.getLunarDay();
    fault = lunar ? faultOf(today, yesterday, *lunar, lunarYesterday, renamed) : std::string(errorOf(lunar));
    if (!fault.empty()) fault = today.toString() + ": " + fault;
    yesterday = today;
    if (lunar) lunarYesterday = *lunar;
    ++days;
  }
  EXPECT_EQ(fault, "");
  EXPECT_EQ(days, 292560);  // 801 Gregorian years
  EXPECT_EQ(renamed, std::vector<std::string>{});
}

// Across the whole range, every change of Gregorian month and every change of
// lunar month: the days on both sides follow each other.
TEST(calendarWalk, everyMonthBoundaryOfTheRangeAdvancesByOneDay) {
  std::vector<std::string> renamedAtGregorianMonths;
  std::vector<std::string> renamed;
  std::vector<std::string> faults;
  for (int year = 1; year <= 9999; ++year) {
    for (int month = year == 1 ? 2 : 1; month <= 12; ++month) {
      // The last day of the month before, by calendar arithmetic.
      const int lastMonth = month == 1 ? 12 : month - 1;
      const int lastYear = month == 1 ? year - 1 : year;
      const int lastDayOfMonth =
          lastYear == 1582 && lastMonth == 10 ? 31 : SolarMonth::fromYm(lastYear, lastMonth)->getDayCount();
      const SolarDay first = *SolarDay::fromYmd(year, month, 1);
      const SolarDay lastDay = *SolarDay::fromYmd(lastYear, lastMonth, lastDayOfMonth);
      if (const std::string fault = faultOfPair(lastDay, first, renamedAtGregorianMonths); !fault.empty()) {
        faults.push_back(first.toString() + ": " + fault);
      }
    }
  }
  int checkedFirstDay = 0;
  for (int year = 0; year <= 9999; ++year) {
    for (const LunarMonth& month : LunarYear::fromYear(year)->getMonths()) {
      const Result<SolarDay> first = month.getFirstJulianDay().getSolarDay();
      if (!first || month.getFirstDayNumber() == checkedFirstDay)
        continue;  // a renamed month is checked once
      checkedFirstDay = month.getFirstDayNumber();
      const Result<SolarDay> before = first->next(-1);
      if (!before) continue;
      if (const std::string fault = faultOfPair(*before, *first, renamed); !fault.empty()) {
        faults.push_back(first->toString() + ": " + fault);
      }
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_EQ(renamedAtGregorianMonths, std::vector<std::string>{});
  EXPECT_EQ(renamed, RENAMED_MONTHS);
}

TEST(calendarWalk, everyLunarMonthHas29Or30DaysAndFollowsTheOneBefore) {
  std::vector<std::string> renamed;
  std::vector<std::string> irregularLengths;
  for (int year = -1; year <= 9999; ++year) {
    const LunarYear lunarYear = *LunarYear::fromYear(year);
    const std::vector<LunarMonth> months = lunarYear.getMonths();
    ASSERT_EQ(static_cast<int>(months.size()), lunarYear.getMonthCount()) << year;
    for (std::size_t i = 0; i < months.size(); ++i) {
      const LunarMonth& month = months[i];
      ASSERT_EQ(month.getIndexInYear(), static_cast<int>(i));
      const int count = month.getDayCount();
      if (count != 29 && count != 30)
        irregularLengths.push_back(month.toString() + " " + std::to_string(count));
      const Result<LunarMonth> following = month.next(1);
      if (!following) continue;
      if (following->getFirstDayNumber() == month.getFirstDayNumber()) {
        renamed.push_back(month.toString());
        continue;
      }
      ASSERT_EQ(following->getFirstDayNumber(), month.getFirstDayNumber() + count)
          << month.toString() << " of " << year;
    }
  }
  EXPECT_EQ(renamed, RENAMED_MONTHS);
  EXPECT_EQ(irregularLengths, IRREGULAR_MONTHS);
}

}  // namespace
}  // namespace tallyfold
