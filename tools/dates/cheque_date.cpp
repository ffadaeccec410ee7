#include "tools/dates/cheque_date.hpp"

#include <array>
#include <optional>

#include "tools/dates/date_text.hpp"

namespace tallyfold {
namespace {

constexpr std::array<std::string_view, 10> uppercaseDigits = {"零", "壹", "贰", "叁", "肆",
                                                              "伍", "陆", "柒", "捌", "玖"};

// A month or day number without its unit character; no value outside 1..31.
std::optional<std::string> uppercaseDayNumber(int number) {
  if (number < 1 || number > 31) return std::nullopt;
  if (number < 10) return std::string(uppercaseDigits[number]);
  std::string text;
  if (number >= 20) {
    text = uppercaseDigits[number / 10];
  } else if (number > 10) {
    text = "壹";
  }
  text += "拾";
  if (number % 10 != 0) text += uppercaseDigits[number % 10];
  return text;
}

}  // namespace

Result<std::string> chequeDateText(std::string_view dateText) {
  const auto date = parseDateText(dateText);
  if (!date) return ErrorCode::invalidDate;
  const auto month = uppercaseDayNumber(date->month);
  const auto day = uppercaseDayNumber(date->day);
  if (!month || !day) return ErrorCode::invalidDate;
  std::string text;
  for (const char digit : std::to_string(date->year)) text += uppercaseDigits[digit - '0'];
  return text + "年" + *month + "月" + *day + "日";
}

}  // namespace tallyfold
