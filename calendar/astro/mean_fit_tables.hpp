#pragma once
// Mean-period fits of the historical calendars: pairs (start Julian day, period in
// days), closed by the end of the fitted range.
#include <array>

namespace tallyfold {

extern const std::array<double, 71> QI_KB;
extern const std::array<double, 23> SHUO_KB;

}  // namespace tallyfold
