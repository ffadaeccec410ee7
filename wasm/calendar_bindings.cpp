// The Gregorian and lunar calendar: days, months, years, and the month grids' keys.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "calendar/lunar/day_record.hpp"
#include "calendar/lunar/grid_step.hpp"
#include "calendar/lunar/lunar_month.hpp"
#include "calendar/lunar/lunar_year.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "calendar/lunar/solar_month.hpp"
#include "common/result.hpp"
#include "wasm/calendar_values.hpp"
#include "wasm/js_values.hpp"

// val, ErrorCode and Result come with the conversions.
using emscripten::function;
using namespace tallyfold::js;

namespace {

val solarDayInfoJs(double year, double month, double day) {
  const std::optional<SolarDay> solarDay = solarDayOf(year, month, day);
  return solarDay ? dayRecordJs(*solarDay) : val::null();
}

// The code of the reason a typed date is not a day of the calendar, or null when it is one.
val validateSolarDayJs(double year, double month, double day) {
  const Result<SolarDay> solarDay = SolarDay::fromNumbers(year, month, day);
  return solarDay ? val::null() : errorCodeJs(solarDay.error());
}

val monthCellsJs(double year, double month) {
  return monthCellsWith(year, month, [](val&, const tallyfold::DayRecord&) {});
}

val lunarMonthRecordJs(const LunarMonth& month) {
  const PropertyKeys& keys = tallyfold::js::keys();
  val out = val::object();
  out.set(keys.year, month.getYear());
  out.set(keys.month, month.getMonthWithLeap());
  out.set(keys.isLeap, month.isLeap());
  out.set("name", month.getName());
  out.set("fullName", month.toString());
  out.set("indexInYear", month.getIndexInYear());
  out.set("dayCount", month.getDayCount());
  const Result<SolarDay> first = month.getFirstJulianDay().getSolarDay();
  out.set("firstDay", first ? dayRecordJs(*first) : val::null());
  return out;
}

// A lunar month by year and signed month (negative for a leap month), or null.
val lunarMonthInfoJs(double year, double month) {
  const std::optional<LunarMonth> lunarMonth = lunarMonthOf(year, month);
  return lunarMonth ? lunarMonthRecordJs(*lunarMonth) : val::null();
}

// The lunar month n months after (year, month), leap months counted, or null.
val lunarMonthNextJs(double year, double month, double n) {
  const std::optional<LunarMonth> lunarMonth = lunarMonthOf(year, month);
  const std::optional<int> steps = wholeArgument(n, ErrorCode::invalidMonths);
  if (!lunarMonth || !steps) return val::null();
  const Result<LunarMonth> next = lunarMonth->next(*steps);
  return next ? lunarMonthRecordJs(*next) : val::null();
}

// {year, name, leapMonth, monthCount, months}: months as signed numbers in order.
val lunarYearInfoJs(double year) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidLunarYear);
  if (!y) return val::null();
  const Result<tallyfold::LunarYear> lunarYear = tallyfold::LunarYear::fromYear(*y);
  if (!lunarYear) return val::null();
  val out = val::object();
  out.set("year", lunarYear->getYear());
  out.set("name", lunarYear->getName());
  out.set("leapMonth", lunarYear->getLeapMonth());
  out.set("monthCount", lunarYear->getMonthCount());
  out.set("months", arrayJs(lunarYear->getMonths(),
                            [](const LunarMonth& month) { return val(month.getMonthWithLeap()); }));
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(calendar) {
  function("solarDayInfo", &solarDayInfoJs);
  function("validateSolarDay", &validateSolarDayJs);
  function("monthCells", &monthCellsJs);
  function("lunarMonthInfo", &lunarMonthInfoJs);
  function("lunarMonthNext", &lunarMonthNextJs);
  function("lunarYearInfo", &lunarYearInfoJs);
}

namespace {

// "2026年6月" for the month grids' title, or null outside the years 1..9999.
val solarMonthTitleJs(double year, double month) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidSolarYear);
  const std::optional<int> m = wholeArgument(month, ErrorCode::invalidSolarMonth);
  if (!y || !m) return val::null();
  const Result<tallyfold::SolarMonth> solarMonth = tallyfold::SolarMonth::fromYm(*y, *m);
  return solarMonth ? val(solarMonth->toString()) : val::null();
}

// {year, month} n months after (year, month), or null outside the years 1..9999.
val solarMonthNextJs(double year, double month, double n) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidSolarYear);
  const std::optional<int> m = wholeArgument(month, ErrorCode::invalidSolarMonth);
  const std::optional<int> steps = wholeArgument(n, ErrorCode::invalidMonths);
  if (!y || !m || !steps) return val::null();
  const Result<tallyfold::SolarMonth> solarMonth = tallyfold::SolarMonth::fromYm(*y, *m);
  if (!solarMonth) return val::null();
  const Result<tallyfold::SolarMonth> next = solarMonth->next(*steps);
  if (!next) return val::null();
  val out = val::object();
  out.set(keys().year, next->getYear());
  out.set(keys().month, next->getMonth());
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(calendar_ui) {
  function("solarMonthTitle", &solarMonthTitleJs);
  function("solarMonthNext", &solarMonthNextJs);
}

namespace {

// {year, month, day} of the day a key moves a month grid's focus to, or null: `move` is
// "day", "week", "month", "weekStart" or "weekEnd", `n` the count (negative back).
val solarDayStepJs(double year, double month, double day, const std::string& move, double n) {
  const std::optional<SolarDay> from = solarDayOf(year, month, day);
  const std::optional<tallyfold::GridMove> gridMove = tallyfold::gridMoveFromName(move);
  const std::optional<int> steps = wholeArgument(n, ErrorCode::invalidDays);
  if (!from || !gridMove || !steps) return val::null();
  const std::optional<SolarDay> to = tallyfold::gridStep(*from, *gridMove, *steps);
  return to ? dateJs(to->getYear(), to->getMonth(), to->getDay()) : val::null();
}

}  // namespace

EMSCRIPTEN_BINDINGS(month_grid_keys) { function("solarDayStep", &solarDayStepJs); }
