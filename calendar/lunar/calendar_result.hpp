#pragma once
// What a calendar constructor gives: the value, or the reason it could not be
// built (a message beginning with "illegal"). The engine never throws.
#include <optional>
#include <string>
#include <utility>

namespace tallyfold {

struct CalendarError {
  std::string message;
};

template <typename T>
class CalendarResult {
 public:
  CalendarResult(T value) : value_(std::move(value)) {}  // NOLINT: success converts implicitly
  CalendarResult(CalendarError error) : error_(std::move(error.message)) {}  // NOLINT: as does failure

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Only after ok().
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // Empty on success.
  const std::string& error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

}  // namespace tallyfold
