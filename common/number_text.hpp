#pragma once
#include <string>

namespace tallyfold {

// JavaScript's Number-to-string: shortest round-trip digits, fixed notation for
// 1e-6 <= |x| < 1e21, exponent form otherwise ("1e+21", "1.5e-7"), "-0" as "0".
std::string plainNumberText(double x);

}  // namespace tallyfold
