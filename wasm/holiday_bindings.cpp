// The holiday table and the user's marks, the date tools over them, importing a notice.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calendar/holidays/date_key.hpp"
#include "calendar/holidays/holiday_coverage.hpp"
#include "calendar/holidays/holiday_days.hpp"
#include "calendar/holidays/holiday_import.hpp"
#include "calendar/holidays/holiday_notice.hpp"
#include "calendar/holidays/holiday_store.hpp"
#include "calendar/holidays/holiday_table.hpp"
#include "calendar/holidays/stored_overrides.hpp"
#include "calendar/holidays/upcoming_holidays.hpp"
#include "calendar/lunar/day_record.hpp"
#include "common/result.hpp"
#include "tools/dates/cheque_date.hpp"
#include "tools/dates/date_text.hpp"
#include "tools/dates/day_arithmetic.hpp"
#include "wasm/calendar_values.hpp"
#include "wasm/js_values.hpp"

// val, ErrorCode and Result come with the conversions.
using emscripten::function;
using namespace tallyfold::js;

namespace {

using tallyfold::HolidayStore;

// A stored text as localStorage gives it: a string, or null when nothing is stored.
std::optional<std::string> storedText(const val& value) {
  if (!value.isString()) return std::nullopt;
  return value.as<std::string>();
}

HolidayStore* loadHolidayStore(const val& storedTable, const val& storedOverrides) {
  const std::optional<std::string> table = storedText(storedTable);
  const std::optional<std::string> overrides = storedText(storedOverrides);
  return new HolidayStore(
      HolidayStore::load(table ? std::optional<std::string_view>(*table) : std::nullopt,
                         overrides ? std::optional<std::string_view>(*overrides) : std::nullopt));
}

val holidayInfoJs(const std::optional<tallyfold::HolidayInfo>& info) {
  if (!info) return val::null();
  val out = val::object();
  out.set("name", info->name ? val(std::string(*info->name)) : val::null());
  out.set("isWork", info->isWork);
  out.set("custom", info->custom);
  return out;
}

val overrideJs(std::optional<tallyfold::OverrideMode> mode) {
  return mode ? val(std::string(tallyfold::overrideModeName(*mode))) : val::null();
}

// The month grid's cells, each with its holiday, override and date key: what it shows of
// the day it names (see holidayCell).
val monthGridJs(const HolidayStore& store, double year, double month) {
  const PropertyKeys& keys = tallyfold::js::keys();
  return monthCellsWith(year, month, [&](val& cell, const tallyfold::DayRecord& day) {
    const tallyfold::HolidayCell shown = tallyfold::holidayCell(store, {day.year, day.month, day.day});
    cell.set(keys.holiday, holidayInfoJs(shown.holiday));
    cell.set(keys.override, overrideJs(shown.override));
    cell.set(keys.ymd, shown.ymd);
  });
}

val getHolidayInfoJs(const HolidayStore& store, int year, int month, int day) {
  return holidayInfoJs(tallyfold::getHolidayInfo(store, year, month, day));
}

bool isWorkdayJs(const HolidayStore& store, int year, int month, int day) {
  return tallyfold::isWorkday(store, {year, month, day});
}

val getOverrideJs(const HolidayStore& store, const val& ymd) {
  return overrideJs(tallyfold::getOverride(store, textArgument(ymd)));
}

// {ok: true, storedText} with the overrides for the page to store, or a failure.
val setOverrideJs(HolidayStore& store, const val& ymd, const val& mode) {
  return resultJs(tallyfold::setOverride(store, textArgument(ymd), textArgument(mode)),
                  [](val& out, const std::string& storedText) { out.set("storedText", storedText); });
}

void resetOverridesJs(HolidayStore& store) { tallyfold::resetOverrides(store); }
bool hasOverridesJs(const HolidayStore& store) { return tallyfold::hasOverrides(store); }
std::string getHolidaySourceJs(const HolidayStore& store) {
  return std::string(tallyfold::getHolidaySource(store));
}
bool usesReplacementTableJs(const HolidayStore& store) { return store.usesReplacementTable(); }

std::string storedOverridesStateJs(const HolidayStore& store) {
  return std::string(tallyfold::storedOverridesStateName(store.storedOverridesState()));
}

val getUpcomingHolidaysJs(const HolidayStore& store, int count, int year, int month, int day) {
  const PropertyKeys& keys = tallyfold::js::keys();
  return arrayJs(tallyfold::getUpcomingHolidays(store, {year, month, day}, count), [&](const auto& holiday) {
    val entry = val::object();
    entry.set(keys.name, std::string(holiday.name));
    entry.set(keys.daysUntil, holiday.daysUntil);
    entry.set(keys.duration, holiday.duration);
    entry.set(keys.startYmd, holiday.startYmd);
    return entry;
  });
}

// What the month grids and the override editor show of count days from the given one,
// in one call: {ymd, weekday (0 = Sunday), holiday, override, isWorkday} each.
val getHolidayDaysJs(const HolidayStore& store, int year, int month, int day, int count) {
  const PropertyKeys& keys = tallyfold::js::keys();
  return arrayJs(tallyfold::holidayDays(store, {year, month, day}, count),
                 [&](const tallyfold::HolidayDay& described) {
                   val entry = val::object();
                   entry.set(keys.ymd, described.ymd);
                   entry.set(keys.weekday, described.weekday);
                   entry.set(keys.holiday, holidayInfoJs(described.holiday));
                   entry.set(keys.override, overrideJs(described.override));
                   entry.set(keys.isWorkday, described.isWorkday);
                   return entry;
                 });
}

val parseYmdJs(const val& text) {
  const auto date = tallyfold::parseYmd(textArgument(text));
  return date ? dateJs(date->year, date->month, date->day) : val::null();
}

std::string formatYmdJs(int year, int month, int day) { return tallyfold::formatYmd(year, month, day); }

std::string builtinHolidayYearsJs() { return std::string(tallyfold::builtinHolidayYears); }

// {year, month, day, serial}; the page makes the calendar-day value from the fields.
val parseDateTextJs(const val& text) {
  const auto parsed = tallyfold::parseDateText(textArgument(text));
  if (!parsed) return val::null();
  val out = dateJs(parsed->year, parsed->month, parsed->day);
  out.set("serial", parsed->date);
  return out;
}

val dayDiffJs(const val& start, const val& end) {
  return resultJs(tallyfold::dayDiff(textArgument(start), textArgument(end)),
                  [](val& out, const tallyfold::DayDiff& diff) {
                    out.set("start", diff.start);
                    out.set("end", diff.end);
                    out.set("diff", diff.diff);
                    out.set("inclusive", diff.inclusive);
                  });
}

val countWorkdaysJs(const HolidayStore& store, const val& start, const val& end) {
  return resultJs(tallyfold::countWorkdays(store, textArgument(start), textArgument(end)),
                  [](val& out, int workdays) { out.set("workdays", workdays); });
}

val dateDiffSummaryJs(const HolidayStore& store, const val& start, const val& end) {
  return resultJs(tallyfold::dateDiffSummary(store, textArgument(start), textArgument(end)),
                  [](val& out, const tallyfold::DateDiffSummary& summary) {
                    out.set("start", summary.start);
                    out.set("end", summary.end);
                    out.set("naturalDays", summary.naturalDays);
                    out.set("inclusiveDays", summary.inclusiveDays);
                    out.set("workdays", summary.workdays);
                  });
}

// `mode` comes back as passed; the page puts back a mode that was not a string.
val dueDateJs(const HolidayStore& store, const val& start, const val& days, const val& mode) {
  return resultJs(tallyfold::dueDate(store, textArgument(start), textArgument(days), textArgument(mode)),
                  [](val& out, const tallyfold::DueDate& due) {
                    out.set("start", due.start);
                    out.set("days", due.days);
                    out.set("mode", due.mode);
                    out.set("due", due.due);
                  });
}

val chequeDateTextJs(const val& text) {
  return resultJs(tallyfold::chequeDateText(textArgument(text)),
                  [](val& out, const std::string& written) { out.set("text", written); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(holidays_and_dates) {
  emscripten::class_<HolidayStore>("HolidayStore")
      .constructor(&loadHolidayStore, emscripten::allow_raw_pointers())
      .function("getHolidayInfo", &getHolidayInfoJs)
      .function("isWorkday", &isWorkdayJs)
      .function("getOverride", &getOverrideJs)
      .function("setOverride", &setOverrideJs)
      .function("resetOverrides", &resetOverridesJs)
      .function("hasOverrides", &hasOverridesJs)
      .function("getHolidaySource", &getHolidaySourceJs)
      .function("usesReplacementTable", &usesReplacementTableJs)
      .function("storedOverridesState", &storedOverridesStateJs)
      .function("getUpcomingHolidays", &getUpcomingHolidaysJs)
      .function("getHolidayDays", &getHolidayDaysJs)
      .function("monthGrid", &monthGridJs)
      .function("countWorkdays", &countWorkdaysJs)
      .function("dateDiffSummary", &dateDiffSummaryJs)
      .function("dueDate", &dueDateJs);
  function("parseYmd", &parseYmdJs);
  function("formatYmd", &formatYmdJs);
  function("builtinHolidayYears", &builtinHolidayYearsJs);
  function("parseDateText", &parseDateTextJs);
  function("dayDiff", &dayDiffJs);
  function("chequeDateText", &chequeDateTextJs);
}

namespace {

val importedDayJs(const tallyfold::ImportedDay& day) {
  val out = val::object();
  out.set("ymd", tallyfold::formatYmd(day.record.day));
  out.set("weekday", day.weekday);
  out.set("isWork", day.record.isWork);
  out.set("name", std::string(day.record.name()));
  out.set("warnings", arrayJs(day.warnings, [](std::string_view code) { return val(std::string(code)); }));
  return out;
}

val noticeWarningJs(const tallyfold::NoticeLineWarning& warning) {
  val out = val::object();
  out.set("line", warning.line);
  out.set("text", warning.text);
  out.set("code", std::string(warning.code));
  out.set("ymd", tallyfold::formatYmd(warning.day));
  out.set("weekday", warning.weekday);
  out.set("writtenWeekday", warning.writtenWeekday);
  return out;
}

// {ok: true, year, yearFromTitle, replacesYear, days: [{ymd, weekday, isWork, name,
// warnings}], lineWarnings: [{line, text, code, ymd, weekday, writtenWeekday}],
// storedText}, or {ok: false, error, lines: [{line, text, reason}]}.
val prepareHolidayImportJs(const HolidayStore& store, const val& text, const val& yearField) {
  const tallyfold::HolidayImport import = tallyfold::prepareHolidayImport(
      store.table(), textArgument(text), tallyfold::readNoticeYearField(textArgument(yearField)));
  val out = val::object();
  if (!import.notice.error.empty()) {
    out.set("ok", false);
    out.set("error", std::string(import.notice.error));
    out.set("lines", arrayJs(import.notice.errors, [](const tallyfold::NoticeLineError& error) {
              val line = val::object();
              line.set("line", error.line);
              line.set("text", error.text);
              line.set("reason", std::string(error.reason));
              return line;
            }));
    return out;
  }
  out.set("ok", true);
  out.set("year", import.notice.year);
  out.set("yearFromTitle", import.notice.yearFromTitle);
  out.set("replacesYear", import.replacesYear);
  out.set("days", arrayJs(import.days, importedDayJs));
  out.set("lineWarnings", arrayJs(import.notice.warnings, noticeWarningJs));
  out.set("storedText", import.tableText);
  return out;
}

// True when the text is a table of whole records and is now in force.
bool replaceHolidayTableJs(HolidayStore& store, const val& text) {
  auto table = tallyfold::HolidayTable::fromReplacement(textArgument(text));
  if (!table) return false;
  store.replaceTable(std::move(*table));
  return true;
}

void restoreBuiltinHolidayTableJs(HolidayStore& store) { store.restoreBuiltinTable(); }

// The years the table in force holds beyond (or instead of) the built-in table's, as runs.
val importedHolidayYearsJs(const HolidayStore& store) {
  return arrayJs(tallyfold::yearRuns(tallyfold::importedYears(store.table())));
}

// The years from one date key to the other that no table covers, as runs; [] when
// either key is not a date.
val uncoveredHolidayYearsJs(const HolidayStore& store, const val& from, const val& to) {
  const auto a = tallyfold::parseYmd(textArgument(from));
  const auto b = tallyfold::parseYmd(textArgument(to));
  if (!a || !b) return val::array();
  return arrayJs(tallyfold::yearRuns(tallyfold::uncoveredYears(store.table(), *a, *b)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(holiday_import) {
  function("prepareHolidayImport", &prepareHolidayImportJs);
  function("replaceHolidayTable", &replaceHolidayTableJs);
  function("restoreBuiltinHolidayTable", &restoreBuiltinHolidayTableJs);
  function("importedHolidayYears", &importedHolidayYearsJs);
  function("uncoveredHolidayYears", &uncoveredHolidayYearsJs);
}

namespace {

// Whether the calendar should say that a year's arrangement is missing.
bool holidayYearMissingJs(const tallyfold::HolidayStore& store, int year) {
  return tallyfold::awaitsHolidayData(store.table(), year);
}

// Of today's year and the next, those no table covers, as runs: ["2027"], or [].
val uncoveredHolidayYearsAheadJs(const tallyfold::HolidayStore& store, int year, int month, int day) {
  return arrayJs(tallyfold::yearRuns(tallyfold::uncoveredYearsAhead(store.table(), {year, month, day})));
}

// The days the user has marked, for the settings to name what clearing them removes.
int holidayMarkCountJs(const tallyfold::HolidayStore& store) {
  return static_cast<int>(store.overrides().markedDayCount());
}

}  // namespace

EMSCRIPTEN_BINDINGS(holiday_coverage) {
  function("holidayMarkCount", &holidayMarkCountJs);
  function("holidayYearMissing", &holidayYearMissingJs);
  function("uncoveredHolidayYearsAhead", &uncoveredHolidayYearsAheadJs);
}
