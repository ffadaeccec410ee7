#include "common/count_text.hpp"

#include <cstdlib>
#include <string>

#include "common/ascii_digit.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

std::optional<CountText> readCount(std::string_view text) {
  const std::string_view rest = trimWhiteSpace(text);
  std::size_t pos = 0;
  const bool negative = !rest.empty() && rest[0] == '-';
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) ++pos;
  const std::size_t digitsStart = pos;
  while (pos < rest.size() && isAsciiDigit(rest[pos])) ++pos;
  if (pos == digitsStart) return std::nullopt;
  const std::string digits(rest.substr(digitsStart, pos - digitsStart));
  // A decimal part is read only to refuse a fraction: 12.5 months is no term.
  if (pos + 1 < rest.size() && rest[pos] == '.' && isAsciiDigit(rest[pos + 1])) {
    ++pos;
    for (; pos < rest.size() && isAsciiDigit(rest[pos]); ++pos) {
      if (rest[pos] != '0') return std::nullopt;
    }
  }
  // strtod gives Infinity for a run of digits too long for a double.
  const double value = std::strtod(digits.c_str(), nullptr);
  return CountText{negative ? -value : value, trimWhiteSpace(rest.substr(pos))};
}

}  // namespace tallyfold
