#include "common/amount_helpers.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/ascii_digit.hpp"
#include "common/number_text.hpp"
#include "common/utf8.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

namespace {

constexpr std::array<std::string_view, 3> minusSigns{"-", "\u2212", "\uFF0D"};
constexpr std::array<std::string_view, 2> openingParentheses{"(", "\uFF08"};
constexpr std::array<std::string_view, 2> closingParentheses{")", "\uFF09"};
// The yen sign and its full-width form, as spreadsheets and invoices put before amounts.
constexpr std::array<std::string_view, 2> currencySigns{"\u00A5", "\uFFE5"};

std::size_t countDigits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && isAsciiDigit(text[end])) ++end;
  return end - from;
}

std::size_t minusSignLength(std::string_view text) {
  for (std::string_view sign : minusSigns) {
    if (text.starts_with(sign)) return sign.size();
  }
  return 0;
}

std::optional<std::string_view> insideParentheses(std::string_view text) {
  for (std::string_view open : openingParentheses) {
    for (std::string_view close : closingParentheses) {
      if (text.size() >= open.size() + close.size() && text.starts_with(open) && text.ends_with(close)) {
        return text.substr(open.size(), text.size() - open.size() - close.size());
      }
    }
  }
  return std::nullopt;
}

// Full-width digits and point as ASCII; every other code point unchanged.
char32_t asciiDigitOrPoint(char32_t c) {
  if (c >= U'\uFF10' && c <= U'\uFF19') return U'0' + (c - U'\uFF10');
  if (c == U'\uFF0E') return U'.';
  return c;
}

// The digits as an ASCII reader wants them: grouping commas and white space dropped,
// full-width digits and point made ASCII.
std::string withoutGroupingAndWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decodeUtf8(text, pos);
    const char32_t c = asciiDigitOrPoint(decoded.value);
    if (c != decoded.value) {
      out += static_cast<char>(c);
    } else if (c != U',' && c != U'\uFF0C' && !isWhiteSpace(c)) {
      out.append(text, pos, decoded.length);
    }
    pos += decoded.length;
  }
  return out;
}

// A money text's sign and what follows it: one minus sign or one pair of enclosing
// parentheses, then an optional yen sign, each followed by optional white space.
struct SignedMoneyText {
  bool negative = false;
  std::string_view body;
};

SignedMoneyText splitSignAndCurrency(std::string_view text) {
  SignedMoneyText out{false, trimWhiteSpace(text)};
  if (const std::size_t sign = minusSignLength(out.body); sign > 0) {
    out.negative = true;
    out.body = trimWhiteSpace(out.body.substr(sign));
  } else if (const auto inner = insideParentheses(out.body)) {
    out.negative = true;
    out.body = trimWhiteSpace(*inner);
  }
  for (std::string_view currency : currencySigns) {
    if (out.body.starts_with(currency)) {
      out.body = trimWhiteSpace(out.body.substr(currency.size()));
      break;
    }
  }
  return out;
}

// Digits, optionally "." and digits: nothing else.
bool isPlainDecimal(std::string_view text) {
  const std::size_t whole = countDigits(text, 0);
  if (whole == 0) return false;
  if (whole == text.size()) return true;
  const std::size_t fraction = countDigits(text, whole + 1);
  return text[whole] == '.' && fraction > 0 && whole + 1 + fraction == text.size();
}

// Math.round: nearest integer, halves towards +infinity, and -0 for -0.5 <= p < 0.
// floor(p + 0.5) would be wrong for 0.49999999999999994 and for odd integers above 2^52.
double roundHalfUp(double p) {
  if (!std::isfinite(p)) return p;
  const double whole = std::floor(p);
  const double rounded = p - whole >= 0.5 ? whole + 1 : whole;
  return rounded == 0 && std::signbit(p) ? -0.0 : rounded;
}

// toFixed for |x| < 1e21: the exact binary value cut to n decimals, ties away from zero.
std::string fixedDecimals(double x, int n) {
  const double magnitude = std::fabs(x);
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  // The binary value has at most 53 - exponent fraction bits, each giving one decimal.
  const int exactDecimals = std::max(n + 1, 53 - binaryExponent);
  std::string text(static_cast<std::size_t>(exactDecimals) + 32, '\0');
  const int length = std::snprintf(text.data(), text.size(), "%.*f", exactDecimals, magnitude);
  text.resize(static_cast<std::size_t>(length));

  const std::size_t point = text.find('.');
  const bool roundUp = text[point + 1 + static_cast<std::size_t>(n)] >= '5';
  text.resize(n == 0 ? point : point + 1 + static_cast<std::size_t>(n));
  if (roundUp) {
    std::size_t pos = text.size();
    while (pos > 0) {
      --pos;
      if (text[pos] == '.') continue;
      if (text[pos] != '9') {
        ++text[pos];
        break;
      }
      text[pos] = '0';
      if (pos == 0) text.insert(0, 1, '1');
    }
  }
  return x < 0 ? "-" + text : text;
}

}  // namespace

std::optional<double> parseAmount(std::string_view text) {
  const SignedMoneyText money = splitSignAndCurrency(text);
  const std::string digits = withoutGroupingAndWhiteSpace(money.body);
  if (!isPlainDecimal(digits)) return std::nullopt;
  const double value = nearestDouble(digits);
  if (!std::isfinite(value)) return std::nullopt;
  return money.negative ? -value : value;
}

bool isGroupedAmount(std::string_view text) {
  const SignedMoneyText money = splitSignAndCurrency(text);
  std::string digits;
  for (std::size_t pos = 0; pos < money.body.size();) {
    const DecodedCodePoint decoded = decodeUtf8(money.body, pos);
    const char32_t c = asciiDigitOrPoint(decoded.value);
    if (c > 0x7F) return false;
    digits += static_cast<char>(c);
    pos += decoded.length;
  }
  const std::size_t lead = countDigits(digits, 0);
  if (lead < 1 || lead > 3) return false;
  std::size_t pos = lead;
  int groups = 0;
  while (pos < digits.size() && digits[pos] == ',') {
    if (countDigits(digits, pos + 1) != 3) return false;
    pos += 4;
    ++groups;
  }
  if (groups == 0) return false;
  if (pos == digits.size()) return true;
  const std::size_t fraction = countDigits(digits, pos + 1);
  return digits[pos] == '.' && fraction > 0 && pos + 1 + fraction == digits.size();
}

double roundTo(double x, int n) {
  const double scale = powerOfTen(n);
  return roundHalfUp(x * scale) / scale;
}

// The text of whole / 10^n: the whole number's digits with the point put in.
std::string wholeOverPowerOfTen(double whole, int n) {
  std::string digits = std::to_string(static_cast<long long>(std::fabs(whole)));
  const auto places = static_cast<std::size_t>(n);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - places, 1, '.');
  return whole < 0 ? "-" + digits : digits;
}

std::string formatFixed(double x, int n) {
  // toFixed's range of decimals.
  n = std::clamp(n, 0, 100);
  const double scale = powerOfTen(n);
  const double whole = roundHalfUp(x * scale);
  // With an exact scale and a whole number below 2^51, the double whole / scale lies
  // nearer to that decimal than half its last place, so toFixed writes exactly it: the
  // binary value need not be written out (which is most of a batch's time).
  if (n <= 22 && std::fabs(whole) < 0x1p51) return wholeOverPowerOfTen(whole, n);
  const double rounded = whole / scale;
  if (!(std::fabs(rounded) < 1e21)) return plainNumberText(rounded);
  return fixedDecimals(rounded, n);
}

std::optional<double> leadingNumber(std::string_view text) {
  const std::string_view rest = trimWhiteSpace(text);
  std::size_t end = 0;
  if (end < rest.size() && (rest[end] == '+' || rest[end] == '-')) ++end;
  if (rest.substr(end).starts_with("Infinity")) {
    const double infinity = std::numeric_limits<double>::infinity();
    return rest[0] == '-' ? -infinity : infinity;
  }

  const std::size_t whole = countDigits(rest, end);
  end += whole;
  if (end < rest.size() && rest[end] == '.') {
    const std::size_t fraction = countDigits(rest, end + 1);
    if (whole == 0 && fraction == 0) return std::nullopt;
    end += 1 + fraction;
  } else if (whole == 0) {
    return std::nullopt;
  }

  if (end < rest.size() && (rest[end] == 'e' || rest[end] == 'E')) {
    std::size_t exponentStart = end + 1;
    if (exponentStart < rest.size() && (rest[exponentStart] == '+' || rest[exponentStart] == '-')) {
      ++exponentStart;
    }
    const std::size_t exponentDigits = countDigits(rest, exponentStart);
    if (exponentDigits > 0) end = exponentStart + exponentDigits;
  }
  return nearestDouble(rest.substr(0, end));
}

std::optional<double> leadingInteger(std::string_view text) {
  const std::string_view rest = trimWhiteSpace(text);
  const bool hasSign = !rest.empty() && (rest[0] == '+' || rest[0] == '-');
  const std::size_t start = hasSign ? 1 : 0;
  const std::size_t digits = countDigits(rest, start);
  if (digits == 0) return std::nullopt;
  const double value = nearestDouble(rest.substr(start, digits));
  return rest[0] == '-' ? -value : value;
}

}  // namespace tallyfold
