#include "common/number_text.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace tallyfold {

namespace {

// mantissa * 10^exponent
struct Decimal {
  std::uint64_t mantissa;
  int exponent;
};

bool readsBackAs(Decimal candidate, double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(candidate.mantissa),
                candidate.exponent);
  return nearestDouble(text) == x;
}

// The p-digit decimal nearest to x (x > 0), as printf rounds it from the exact binary value.
Decimal nearestDecimal(double x, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
  Decimal result{0, 0};
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') result.mantissa = result.mantissa * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  result.exponent = static_cast<int>(std::strtol(c + 1, nullptr, 10)) - (digits - 1);
  return result;
}

std::uint64_t powerOfTen(int n) {
  std::uint64_t value = 1;
  while (n-- > 0) value *= 10;
  return value;
}

// Shortest digits that read back as x (x > 0, finite). The nearest p-digit decimal can
// miss when x is a power of two, whose rounding interval is narrower below than above;
// then the neighbour on the far side may still read back, so both neighbours are tried.
Decimal shortestDecimal(double x) {
  // For a normal double, every decimal of at most 15 significant digits that reads back
  // as x is the 15-digit rounding of x with zeros appended (the double's rounding
  // interval is far narrower than that grid), so one try covers 1 to 15 digits; the
  // caller drops the trailing zeros. Subnormals hold fewer bits and take the long road.
  int digits = 1;
  if (x >= std::numeric_limits<double>::min()) {
    const Decimal nearest = nearestDecimal(x, 15);
    if (readsBackAs(nearest, x)) return nearest;
    digits = 16;
  }
  for (;; ++digits) {
    const Decimal nearest = nearestDecimal(x, digits);
    if (digits == 17 || readsBackAs(nearest, x)) return nearest;
    const std::uint64_t smallest = powerOfTen(digits - 1);
    Decimal above{nearest.mantissa + 1, nearest.exponent};
    if (above.mantissa == smallest * 10) above = {smallest, nearest.exponent + 1};
    if (readsBackAs(above, x)) return above;
    Decimal below{nearest.mantissa - 1, nearest.exponent};
    if (below.mantissa < smallest) below = {smallest * 10 - 1, nearest.exponent - 1};
    if (readsBackAs(below, x)) return below;
  }
}

// JavaScript's layout of x > 0: plain digits below 1e21 and from 1e-6, else d.ddde+N.
std::string layout(Decimal shortest) {
  std::string digits = std::to_string(shortest.mantissa);
  // x = 0.digits * 10^point
  const int point = shortest.exponent + static_cast<int>(digits.size());
  digits.erase(digits.find_last_not_of('0') + 1);
  const int count = static_cast<int>(digits.size());

  std::string text;
  if (count <= point && point <= 21) {
    text = digits;
    text.append(point - count, '0');
  } else if (0 < point && point <= 21) {
    text = digits;
    text.insert(point, 1, '.');
  } else if (-6 < point && point <= 0) {
    text = "0.";
    text.append(-point, '0');
    text += digits;
  } else {
    const int exponent = point - 1;
    text = digits;
    if (count > 1) text.insert(1, 1, '.');
    text += exponent < 0 ? "e-" : "e+";
    text += std::to_string(std::abs(exponent));
  }
  return text;
}

}  // namespace

std::string plainNumberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (x == 0) return "0";
  std::string text = x < 0 ? "-" : "";
  const double magnitude = std::fabs(x);
  // A whole number JavaScript writes as its digits; these need no search for the shortest.
  if (magnitude < 0x1p53 && magnitude == std::floor(magnitude)) {
    text += std::to_string(static_cast<long long>(magnitude));
    return text;
  }
  text += std::isinf(magnitude) ? "Infinity" : layout(shortestDecimal(magnitude));
  return text;
}

namespace {

// 10^0 ... 10^22: every one a double exactly.
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A decimal ("-12.50", "3e4") whose digits make a whole number m of at most 2^53 and whose
// power of ten p lies within 10^-22 ... 10^22: m and 10^|p| are both exact doubles, so the
// one correctly rounded multiplication or division gives the nearest double, as strtod
// would. Amounts as people type them all take this road; it spares strtod, whose
// long-double arithmetic the WebAssembly build emulates in software (most of a batch's
// time). Anything else, or more digits, is left to strtod.
std::optional<double> quickNearestDouble(std::string_view text) {
  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++pos;
  std::uint64_t mantissa = 0;
  int significant = 0;
  int exponent = 0;
  bool digit = false;
  bool point = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    digit = true;
    if (point) --exponent;
    if (mantissa == 0 && c == '0') continue;
    // Nineteen digits still fit in 64 bits.
    if (++significant > 19) return std::nullopt;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!digit) return std::nullopt;
  if (pos < text.size()) {
    if (text[pos] != 'e' && text[pos] != 'E') return std::nullopt;
    ++pos;
    const bool below = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    const std::size_t start = pos;
    int written = 0;
    for (; pos < text.size() && pos - start < 4 && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      written = written * 10 + (text[pos] - '0');
    }
    if (pos == start || pos != text.size()) return std::nullopt;
    exponent += below ? -written : written;
  }
  if (mantissa == 0) return negative ? -0.0 : 0.0;
  if (mantissa > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return std::nullopt;
  const auto whole = static_cast<double>(mantissa);
  const double value =
      exponent < 0 ? whole / exactPowersOfTen[-exponent] : whole * exactPowersOfTen[exponent];
  return negative ? -value : value;
}

}  // namespace

double powerOfTen(int n) { return n >= 0 && n <= 22 ? exactPowersOfTen[n] : std::pow(10.0, n); }

double nearestDouble(std::string_view text) {
  if (const std::optional<double> quick = quickNearestDouble(text)) return *quick;
  const std::string terminated(text);
  return std::strtod(terminated.c_str(), nullptr);
}

}  // namespace tallyfold
