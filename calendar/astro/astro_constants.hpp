#pragma once
#include <numbers>

namespace tallyfold {

inline constexpr double J2000 = 2451545;
// China Standard Time is UTC+8: a third of a day ahead of the time scale.
inline constexpr double ONE_THIRD = 1.0 / 3;
inline constexpr double SECOND_PER_DAY = 86400;
inline constexpr double SECOND_PER_RAD = 648000 / std::numbers::pi;
inline constexpr double PI_2 = 2 * std::numbers::pi;

}  // namespace tallyfold
