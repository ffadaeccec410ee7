#pragma once
// What the date tools give: a value, or one of two short error codes the views translate.
#include <string_view>
#include <utility>
#include <variant>

namespace tallyfold {

enum class DateError {
  invalidDate,  // a date text is unreadable
  invalidDays,  // a day count is unreadable, negative, or reaches past 9999-12-31
};

constexpr std::string_view dateErrorCode(DateError error) {
  return error == DateError::invalidDate ? "invalidDate" : "invalidDays";
}

template <class T>
class DateResult {
 public:
  DateResult(T value) : outcome_(std::move(value)) {}
  DateResult(DateError error) : outcome_(error) {}

  bool ok() const { return std::holds_alternative<T>(outcome_); }
  // Only when ok().
  const T& value() const { return *std::get_if<T>(&outcome_); }
  // Only when not ok().
  DateError error() const { return *std::get_if<DateError>(&outcome_); }

 private:
  std::variant<T, DateError> outcome_;
};

}  // namespace tallyfold
