#pragma once
#include <cmath>

namespace tallyfold {

// Math.max(0, x) as the tax arithmetic is defined: NaN stays NaN, -0 becomes 0.
inline double nonNegative(double x) { return std::isnan(x) || x > 0 ? x : 0.0; }

}  // namespace tallyfold
