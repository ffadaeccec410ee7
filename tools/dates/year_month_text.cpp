/*
 * Reads and writes a year and month, reading by consuming the text from the left: year, separator,
 * month, optional 月, and then nothing may remain.
 */
#include "tools/dates/year_month_text.hpp"

#include "common/white_space.hpp"

namespace tallyfold {

std::optional<YearMonth> parseYearMonth(std::string_view text) {
  std::string_view rest = trimWhiteSpace(text);
  // Needs count digits at the front of rest, which digitCount has to confirm first; at most four
  // are read, so value can't overflow.
  const auto digits = [&rest](std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value * 10 + (rest[i] - '0');
    rest.remove_prefix(count);
    return value;
  };
  const auto digitCount = [&rest] {
    std::size_t count = 0;
    while (count < rest.size() && rest[count] >= '0' && rest[count] <= '9') ++count;
    return count;
  };
  if (digitCount() != 4) return std::nullopt;
  const int year = digits(4);
  bool chinese = false;
  if (rest.starts_with("年")) {
    chinese = true;
    // 年 is several bytes long, so its own size is removed, not 1.
    rest.remove_prefix(std::string_view("年").size());
  } else if (!rest.empty() && (rest[0] == '-' || rest[0] == '/' || rest[0] == '.')) {
    rest.remove_prefix(1);
  } else {
    return std::nullopt;
  }
  const std::size_t monthDigits = digitCount();
  if (monthDigits < 1 || monthDigits > 2) return std::nullopt;
  const int month = digits(monthDigits);
  if (chinese && rest.starts_with("月")) rest.remove_prefix(std::string_view("月").size());
  // Left-over text fails here, such as the -01 of 2026-04-01 or a 月 after a plain separator.
  if (!rest.empty() || year < 100 || month < 1 || month > 12) return std::nullopt;
  return YearMonth{year, month};
}

std::string formatYearMonth(const YearMonth& month) {
  return std::to_string(month.year) + (month.month < 10 ? "-0" : "-") + std::to_string(month.month);
}

}  // namespace tallyfold
