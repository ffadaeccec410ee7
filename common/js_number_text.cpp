#include "common/js_number_text.hpp"

#include <string>

#include "common/ascii_digit.hpp"
#include "common/number_text.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

namespace {

std::size_t skipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && isAsciiDigit(text[pos])) ++pos;
  return pos;
}

// Sign, digits with an optional fraction or a fraction alone ("5.", "5.5", ".5"),
// then an optional exponent with at least one digit.
bool isDecimalNumber(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const std::size_t wholeEnd = skipDigits(text, pos);
  std::size_t end = wholeEnd;
  bool hasDigits = wholeEnd > pos;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = skipDigits(text, end + 1);
    hasDigits = hasDigits || fractionEnd > end + 1;
    end = fractionEnd;
  }
  if (!hasDigits) return false;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    end = skipDigits(text, exponent);
    if (end == exponent) return false;
  }
  return end == text.size();
}

int digitValue(char c) {
  if (isAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

int radixOfPrefix(char letter) {
  switch (letter) {
    case 'x':
    case 'X': return 16;
    case 'o':
    case 'O': return 8;
    case 'b':
    case 'B': return 2;
    default: return 0;
  }
}

// 0x / 0o / 0b integers, rounded to the nearest double like any other number text:
// the digits are rewritten as hexadecimal and handed to strtod, which rounds
// hexadecimal text correctly whatever its length.
std::optional<double> prefixedInteger(std::string_view text) {
  if (text.size() < 3 || text[0] != '0') return std::nullopt;
  const int radix = radixOfPrefix(text[1]);
  if (radix == 0) return std::nullopt;
  const int bitsPerDigit = radix == 16 ? 4 : radix == 8 ? 3 : 1;

  std::string bits;
  for (char c : text.substr(2)) {
    const int value = digitValue(c);
    if (value >= radix) return std::nullopt;
    for (int bit = bitsPerDigit - 1; bit >= 0; --bit) bits += (value >> bit) & 1 ? '1' : '0';
  }
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');

  std::string hex = "0x";
  for (std::size_t pos = 0; pos < bits.size(); pos += 4) {
    const int nibble =
        (bits[pos] - '0') * 8 + (bits[pos + 1] - '0') * 4 + (bits[pos + 2] - '0') * 2 + (bits[pos + 3] - '0');
    hex += "0123456789abcdef"[nibble];
  }
  return nearestDouble(hex);
}

}  // namespace

std::optional<double> parseJsNumberText(std::string_view text) {
  const std::string_view number = trimWhiteSpace(text);
  if (number.empty()) return 0.0;
  if (isDecimalNumber(number)) return nearestDouble(number);
  return prefixedInteger(number);
}

}  // namespace tallyfold
