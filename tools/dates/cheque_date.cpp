#include "tools/dates/cheque_date.hpp"

#include <array>
#include <optional>

#include "common/uppercase_digits.hpp"
#include "tools/dates/date_text.hpp"

namespace tallyfold {
namespace {

// A month or day number without its unit character, in the form the bank rules for
// bills and settlement vouchers require, so that nothing can be written in front of
// it: a 零 before the months 1, 2 and 10 and before the days 1-10, 20 and 30, and
// 壹拾 (never a bare 拾) for 10-19. No value outside 1..31.
std::optional<std::string> uppercaseDayNumber(int number, bool isMonth) {
  if (number < 1 || number > 31) return std::nullopt;
  const bool guarded = isMonth ? (number <= 2 || number == 10) : (number <= 10 || number % 10 == 0);
  std::string text = guarded ? "零" : "";
  if (number < 10) return text + std::string(uppercaseDigits[number]);
  text += uppercaseDigits[number / 10];
  text += "拾";
  if (number % 10 != 0) text += uppercaseDigits[number % 10];
  return text;
}

}  // namespace

Result<std::string> chequeDateText(std::string_view dateText) {
  const auto date = parseDateText(dateText);
  if (!date) return ErrorCode::invalidDate;
  const auto month = uppercaseDayNumber(date->month, true);
  const auto day = uppercaseDayNumber(date->day, false);
  if (!month || !day) return ErrorCode::invalidDate;
  std::string text;
  for (const char digit : std::to_string(date->year)) text += uppercaseDigits[digit - '0'];
  return text + "年" + *month + "月" + *day + "日";
}

}  // namespace tallyfold
