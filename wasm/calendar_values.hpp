#pragma once
// Calendar arguments and day records as the calendar and holiday bindings pass them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "calendar/lunar/calendar_argument.hpp"
#include "calendar/lunar/day_record.hpp"
#include "calendar/lunar/lunar_month.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "common/result.hpp"
#include "wasm/js_values.hpp"

namespace tallyfold::js {

using tallyfold::LunarMonth;
using tallyfold::SolarDay;

// The page passes plain numbers; anything but a whole number is no value.
inline std::optional<int> wholeArgument(double value, ErrorCode role) {
  const Result<int> whole = tallyfold::integerArgument(value, role);
  return whole ? std::optional<int>(*whole) : std::nullopt;
}

inline std::optional<SolarDay> solarDayOf(double year, double month, double day) {
  const Result<SolarDay> solarDay = SolarDay::fromNumbers(year, month, day);
  return solarDay ? std::optional<SolarDay>(*solarDay) : std::nullopt;
}

inline std::optional<LunarMonth> lunarMonthOf(double year, double month) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidLunarYear);
  const std::optional<int> m = wholeArgument(month, ErrorCode::invalidLunarMonth);
  if (!y || !m) return std::nullopt;
  const Result<LunarMonth> lunarMonth = LunarMonth::fromYm(*y, *m);
  return lunarMonth ? std::optional<LunarMonth>(*lunarMonth) : std::nullopt;
}

// A day record as the calendar views read it (see calendar/lunar/day_record.hpp): the
// lunar fields are left out when the day has no lunar date, term and festival are null
// when the day has none.
inline val dayRecordJs(const tallyfold::DayRecord& record) {
  const PropertyKeys& keys = tallyfold::js::keys();
  val out = val::object();
  out.set(keys.year, record.year);
  out.set(keys.month, record.month);
  out.set(keys.day, record.day);
  out.set(keys.solarLabel, record.solarLabel);
  out.set(keys.weekIndex, record.weekIndex);
  out.set(keys.weekName, record.weekName);
  out.set(keys.isWeekend, record.isWeekend);
  if (record.lunar) {
    out.set(keys.lunarYear, record.lunar->year);
    out.set(keys.lunarMonth, record.lunar->month);
    out.set(keys.lunarDay, record.lunar->day);
    out.set(keys.isLeap, record.lunar->isLeap);
    out.set(keys.lunarShort, record.lunar->shortName);
    out.set(keys.lunarFull, record.lunar->fullName);
  }
  const auto text = [](const std::string& value) { return val(value); };
  out.set(keys.term, optionalJs(record.term, text));
  out.set(keys.festival, optionalJs(record.festival, text));
  return out;
}

inline val dayRecordJs(const SolarDay& day) { return dayRecordJs(tallyfold::dayRecord(day)); }

// {weekCount, cells}: the rows of a month from Sunday, 7 cells a row, each the day
// record with `inMonth` and what `addFields(cell, record)` adds; a day outside the years
// 1..9999 is null. Null for an invalid month.
template <class AddFields>
inline val monthCellsWith(double year, double month, AddFields addFields) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidSolarYear);
  const std::optional<int> m = wholeArgument(month, ErrorCode::invalidSolarMonth);
  if (!y || !m) return val::null();
  const Result<tallyfold::MonthGrid> grid = tallyfold::monthGrid(*y, *m);
  if (!grid) return val::null();
  const val inMonth = keys().inMonth;
  val out = val::object();
  out.set("weekCount", grid->weekCount);
  out.set("cells", arrayJs(grid->cells, [&](const std::optional<tallyfold::MonthCell>& cell) {
            if (!cell) return val::null();
            val record = dayRecordJs(cell->record);
            record.set(inMonth, cell->inMonth);
            addFields(record, cell->record);
            return record;
          }));
  return out;
}

}  // namespace tallyfold::js
