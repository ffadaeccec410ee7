#include "common/number_text.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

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

double nearestDouble(std::string_view text) {
  const std::string terminated(text);
  return std::strtod(terminated.c_str(), nullptr);
}

}  // namespace tallyfold
