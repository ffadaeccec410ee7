#pragma once
#include <string>
#include <string_view>

namespace tallyfold {

// JavaScript's Number-to-string: shortest round-trip digits, fixed notation for
// 1e-6 <= |x| < 1e21, exponent form otherwise ("1e+21", "1.5e-7"), "-0" as "0".
std::string plainNumberText(double x);

// Decimal ("12.5", "-1e3") or C hexadecimal ("0x1p4") text to the nearest double:
// strtod rounds correctly, in the C locale the engine runs in. The caller has checked
// that the whole text is such a number.
double nearestDouble(std::string_view text);

// 10^n as std::pow(10, n) gives it; exact for 0 <= n <= 22, and then taken from a table,
// since pow costs more than the rounding it serves.
double powerOfTen(int n);

}  // namespace tallyfold
