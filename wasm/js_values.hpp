#pragma once
// The few ways a value crosses between the engine and the page; every binding file here
// is built from them. Only the files of this folder know Emscripten: each holds one
// subsystem's functions, with results as plain JavaScript objects named as the views
// read them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rate_note.hpp"
#include "common/result.hpp"

namespace tallyfold::js {

using emscripten::val;
using tallyfold::ErrorCode;
using tallyfold::Result;

// A text argument or field as the page passes it: missing (undefined or null) is empty,
// any other value is taken as String() writes it.
inline std::string textArgument(const val& value) {
  if (value.isUndefined() || value.isNull()) return {};
  if (value.isString()) return value.as<std::string>();
  return val::global("String")(value).as<std::string>();
}

// A long text the page takes whole (a batch's cells, its copy): the browser's TextDecoder
// reads it straight from the module's memory, where embind's own conversion would first
// walk every byte in JavaScript.
inline val longTextJs(std::string_view text) {
  static const val decoder = val::global("TextDecoder").new_();
  return decoder.call<val>("decode", val(emscripten::typed_memory_view(
                                         text.size(), reinterpret_cast<const unsigned char*>(text.data()))));
}

// An input record as the views pass it; anything but an object reads as one without fields.
inline val recordArgument(const val& value) {
  return value.isNull() || value.typeOf().as<std::string>() != "object" ? val::object() : value;
}

// A text member of a record the page passes; missing members (or no record) are empty.
inline std::string memberText(const val& record, const char* name) {
  return textArgument(recordArgument(record)[name]);
}

// A number field as JavaScript's Number() reads it (undefined is NaN).
inline double numberField(const val& value) { return value.as<double>(); }

// A whole-number field; NaN and numbers out of range are 0 rather than undefined behaviour.
inline int wholeField(const val& value) {
  const double number = numberField(value);
  return number >= -2147483648.0 && number <= 2147483647.0 ? static_cast<int>(number) : 0;
}

inline val optionalWhole(std::optional<int> value) { return value ? val(*value) : val::null(); }

inline val optionalNumber(std::optional<double> value) { return value ? val(*value) : val::null(); }

// An array with the value `toJs` makes of each item of a vector or a fixed table.
template <class Items, class ToJs>
inline val arrayJs(const Items& items, ToJs toJs) {
  val out = val::array();
  std::size_t index = 0;
  for (const auto& item : items) out.set(index++, toJs(item));
  return out;
}

// An array of items that cross as they are: texts, numbers and the value objects
// registered with the functions that give them (one conversion per row instead of one call per property,
// which keeps a 1 200-row schedule quick).
template <class T>
inline val arrayJs(const std::vector<T>& items) {
  return arrayJs(items, [](const T& item) { return val(item); });
}

// The items of an array the page hands back, each read by `itemOf`; none when `items`
// is not an array.
template <class Item, class ItemOf>
std::vector<Item> listArgument(const val& items, ItemOf itemOf) {
  std::vector<Item> out;
  if (!items.isArray()) return out;
  const auto count = items["length"].as<std::size_t>();
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(itemOf(items[i]));
  return out;
}

// The rows the page hands back (what a function below gave it), each read by `rowOf`
// from a record. Field by field: a value-object conversion would throw on a row missing
// a field.
template <class Row, class RowOf>
std::vector<Row> rowsArgument(const val& rows, RowOf rowOf) {
  return listArgument<Row>(rows, [&](const val& row) { return rowOf(recordArgument(row)); });
}

// The property names of the records made many at a time (batch rows, calendar days),
// each made once: a key given as C text would be decoded again on every set.
struct PropertyKeys {
  val line{"line"}, input{"input"}, error{"error"};
  val year{"year"}, month{"month"}, day{"day"}, inMonth{"inMonth"}, solarLabel{"solarLabel"};
  val weekIndex{"weekIndex"}, weekName{"weekName"}, isWeekend{"isWeekend"};
  val lunarYear{"lunarYear"}, lunarMonth{"lunarMonth"}, lunarDay{"lunarDay"}, isLeap{"isLeap"};
  val lunarShort{"lunarShort"}, lunarFull{"lunarFull"}, term{"term"}, festival{"festival"};
  val ymd{"ymd"}, weekday{"weekday"}, holiday{"holiday"}, override{"override"}, isWorkday{"isWorkday"};
  val name{"name"}, daysUntil{"daysUntil"}, duration{"duration"}, startYmd{"startYmd"};
};

inline const PropertyKeys& keys() {
  static const PropertyKeys cached;
  return cached;
}

// {ok: false, error: "<code>"}: every failure reaches the page in this one shape, and
// the views map the code to a string key.
inline val failureJs(ErrorCode code) {
  val out = val::object();
  out.set("ok", false);
  out.set("error", std::string(tallyfold::errorCodeName(code)));
  return out;
}

// A failure as above, or {ok: true} with the fields `fill` sets from the value.
template <class T, class Fill>
inline val resultJs(const Result<T>& result, Fill fill) {
  if (!result) return failureJs(result.error());
  val out = val::object();
  out.set("ok", true);
  fill(out, *result);
  return out;
}

// A code the page can hold as a value: the name, or null for none.
inline val errorCodeJs(const std::optional<ErrorCode>& code) {
  return code ? val(std::string(tallyfold::errorCodeName(*code))) : val::null();
}

// {year, month, day}.
inline val dateJs(int year, int month, int day) {
  const PropertyKeys& keys = tallyfold::js::keys();
  val out = val::object();
  out.set(keys.year, year);
  out.set(keys.month, month);
  out.set(keys.day, day);
  return out;
}

// Null for none, or the value `toJs` makes of it.
template <class T, class ToJs>
inline val optionalJs(const std::optional<T>& value, ToJs toJs) {
  return value ? toJs(*value) : val::null();
}

// The text of a failed row in a copied table: what the page's `messageOf(code)` gives
// (the message it shows, in its language), or the code when it passed no function.
inline auto messageFunction(const val& messageOf) {
  const bool callable = messageOf.typeOf().as<std::string>() == "function";
  return [messageOf, callable](ErrorCode code) {
    const std::string name(tallyfold::errorCodeName(code));
    return callable ? textArgument(messageOf(name)) : name;
  };
}

// {typed, percent} when the rate was a bare number of 1 or less read as a fraction.
inline val rateNoteJs(const std::optional<tallyfold::RateFractionNote>& note) {
  return optionalJs(note, [](const tallyfold::RateFractionNote& read) {
    val out = val::object();
    out.set("typed", read.typed);
    out.set("percent", read.percent);
    return out;
  });
}

}  // namespace tallyfold::js
