/*
 * Ties a day number to a lunar month whose length has been checked. Because fromYmd admits only
 * days from 1 to that length, the name lookup and the step to the civil day need no check of their
 * own.
 */
#include "calendar/lunar/lunar_day.hpp"

#include <array>
#include <cstddef>

#include "calendar/lunar/solar_day.hpp"

namespace tallyfold {
namespace {

const std::array<std::string, 30> DAY_NAMES = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八",
                                               "初九", "初十", "十一", "十二", "十三", "十四", "十五", "十六",
                                               "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三", "廿四",
                                               "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

}  // namespace

Result<LunarDay> LunarDay::fromYmd(int year, int month, int day) {
  const Result<LunarMonth> lunarMonth = LunarMonth::fromYm(year, month);
  // A bad month is reported before the day is looked at.
  if (!lunarMonth) return lunarMonth.error();
  if (day < 1) return ErrorCode::invalidLunarDay;
  if (day > lunarMonth->getDayCount()) {
    return ErrorCode::invalidLunarDay;
  }
  return LunarDay(*lunarMonth, day);
}

Result<SolarDay> LunarDay::getSolarDay() const {
  // Day 1 is the month's first day itself, so day 27 lies 26 days on.
  return month_.getFirstJulianDay().next(day_ - 1).getSolarDay();
}

const std::string& LunarDay::getName() const { return DAY_NAMES[static_cast<std::size_t>(day_ - 1)]; }

std::string LunarDay::toString() const { return month_.toString() + getName(); }

}  // namespace tallyfold
