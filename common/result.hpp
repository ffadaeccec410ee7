#pragma once
// How the engine fails: a function that can fail returns Result<T>, its value or an
// ErrorCode naming what was wrong with the input. The engine holds no message text.
// The page receives {ok: false, error: "<the code's name>"} and each view maps the
// codes it can meet to string keys (shell/error-text.js), so both languages' texts
// live in the string tables and a code a view does not list reads errUnknown.
//
// A new failure: add its name to TALLYFOLD_ERROR_CODES, return it from the engine,
// assert it in the engine's tests, and map it to a key in the view that shows it.
// Names are camelCase and never change meaning: the views and their tests refer to
// them. Say what the input lacks ("invalidRate"), not which text the view shows.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace tallyfold {

// Each entry is both the enumerator and, spelled out, the code the page receives.
#define TALLYFOLD_ERROR_CODES(X)                                                    \
  /* any text field */                                                              \
  X(empty)            /* nothing but white space was given */                       \
  X(invalidAmount)    /* an amount parseAmount cannot read */                       \
  X(amountTooLarge)   /* beyond what financial uppercase can write */               \
  X(invalidUppercase) /* uppercase text that does not read as an amount */          \
  X(invalidRate)      /* a tax or interest rate */                                  \
  X(invalidDate)      /* a date text, or a day that does not exist */               \
  X(invalidDays)      /* a day count, or a due date past 9999-12-31 */              \
  X(severalColumns)   /* a pasted line of several cells where one is read */        \
  /* salary tax */                                                                  \
  X(invalidMonth)                                                                   \
  X(invalidGross)                                                                   \
  X(invalidSocial)                                                                  \
  X(invalidAdditional)                                                              \
  /* year-end bonus and one-off payments */                                         \
  X(invalidBonus)        /* unreadable, or below 0 */                               \
  X(invalidSalaryIncome) /* the year's salary; deductions need it */                \
  X(invalidOtherDeductions)                                                         \
  X(invalidIncome)     /* a payment unreadable, or not above 0 */                   \
  X(invalidIncomeKind) /* not "labor", "author" or "royalty" (never shown) */       \
  /* interest, loans, depreciation, allocation */                                   \
  X(invalidPrincipal)                                                               \
  X(invalidMonths) /* a loan term, or a count of months to step */                  \
  X(invalidCost)                                                                    \
  X(invalidSalvage)                                                                 \
  X(salvageTooHigh)                                                                 \
  X(invalidYears)                                                                   \
  X(invalidMethod)      /* a depreciation method the engine does not know */        \
  X(invalidStartMonth)  /* a depreciation start month, or one running past 9999 */  \
  X(invalidEventKind)   /* a loan event or prepayment option it does not know */    \
  X(invalidEventPeriod) /* a loan event's period: a whole number before the last */ \
  X(invalidPrepayment)  /* a prepayment amount: unreadable, zero or below */        \
  X(invalidTotal)                                                                   \
  X(emptyLines)                                                                     \
  X(invalidWeight)                                                                  \
  X(zeroWeightSum)                                                                  \
  /* ID card, bank card and credit code numbers */                                  \
  X(format)                                                                         \
  X(birthDate)                                                                      \
  X(checksum)                                                                       \
  X(repeatedDigit) /* a card number of one digit throughout */                      \
  X(luhn)                                                                           \
  /* calendar values built from numbers (the page never shows these) */             \
  X(invalidSolarYear) /* outside 1..9999, or not a whole number */                  \
  X(invalidSolarMonth)                                                              \
  X(invalidSolarDay)  /* also the days October 1582 lacks */                        \
  X(invalidLunarYear) /* outside -1..9999 */                                        \
  X(invalidLunarMonth)                                                              \
  X(invalidLeapMonth) /* a leap month the lunar year does not have */               \
  X(invalidLunarDay)                                                                \
  X(invalidJulianDay)                                                               \
  X(invalidWeekIndex)                                                               \
  X(invalidWeekStart)

enum class ErrorCode {
#define TALLYFOLD_ERROR_ENUMERATOR(name) name,
  TALLYFOLD_ERROR_CODES(TALLYFOLD_ERROR_ENUMERATOR)
#undef TALLYFOLD_ERROR_ENUMERATOR
};

inline constexpr std::array errorCodeNames{
#define TALLYFOLD_ERROR_NAME(name) std::string_view(#name),
    TALLYFOLD_ERROR_CODES(TALLYFOLD_ERROR_NAME)
#undef TALLYFOLD_ERROR_NAME
};

// errorCodeName(ErrorCode::invalidDate) == "invalidDate".
constexpr std::string_view errorCodeName(ErrorCode code) {
  return errorCodeNames[static_cast<std::size_t>(code)];
}

// The code of a name errorCodeName gives; none for any other text.
constexpr std::optional<ErrorCode> errorCodeFromName(std::string_view name) {
  for (std::size_t i = 0; i < errorCodeNames.size(); ++i) {
    if (errorCodeNames[i] == name) return static_cast<ErrorCode>(i);
  }
  return std::nullopt;
}

// A value, or the code of the failure that kept it from being made.
template <class T>
class Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: success converts
  Result(ErrorCode error) : outcome_(std::in_place_index<1>, error) {}     // NOLINT: as does failure

  bool ok() const { return outcome_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // Only when ok().
  const T& value() const& { return *std::get_if<0>(&outcome_); }
  T&& value() && { return std::move(*std::get_if<0>(&outcome_)); }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }
  // Only when not ok().
  ErrorCode error() const { return *std::get_if<1>(&outcome_); }

  friend bool operator==(const Result&, const Result&) = default;

 private:
  std::variant<T, ErrorCode> outcome_;
};

}  // namespace tallyfold
