#pragma once
// Reading a Result in a test: its failure's code name, or "ok", so that a table of cases
// states the codes as the page receives them and a failing case prints readably.
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

// errorOf(dayDiff("x", "2026-06-12")) == "invalidDate"; errorOf of a success is "ok".
template <class T>
std::string_view errorOf(const Result<T>& result) {
  return result.ok() ? "ok" : errorCodeName(result.error());
}

}  // namespace tallyfold
