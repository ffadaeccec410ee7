#pragma once
// A count of days, months or years as people type it: a whole number, then
// perhaps a unit word. Shared by the term readers so that they all refuse a
// fractional count instead of cutting it short.
#include <optional>
#include <string_view>

namespace tallyfold {

struct CountText {
  double value = 0;       // whole; -0 for "-0"; Infinity when the digits overflow
  std::string_view unit;  // what follows the number, trimmed of white space
};

// An optional "+" or "-", ASCII digits, and an optional decimal part that must be
// all zeros: "360" -> {360, ""}, "30 年" -> {30, "年"}, "12.0期" -> {12, "期"}.
// A fraction ("12.5", "7.9天") or no leading digit ("１２", ".5") has no value.
std::optional<CountText> readCount(std::string_view text);

}  // namespace tallyfold
