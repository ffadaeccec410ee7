/*
 * Admits a double as an int only when it is finite, whole and in range, checking before the cast
 * because converting an out-of-range double is undefined.
 */
#include "calendar/lunar/calendar_argument.hpp"

#include <cmath>
#include <limits>

namespace tallyfold {

Result<int> integerArgument(double value, ErrorCode failure) {
  const bool whole = std::isfinite(value) && std::trunc(value) == value &&
                     value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  if (!whole) return failure;
  return static_cast<int>(value);
}

}  // namespace tallyfold
