#include "calendar/lunar/calendar_argument.hpp"

#include <cmath>
#include <limits>

#include "common/number_text.hpp"

namespace tallyfold {

std::string argumentText(double value) { return plainNumberText(value); }

CalendarResult<int> integerArgument(double value, std::string_view role) {
  const bool whole = std::isfinite(value) && std::trunc(value) == value &&
                     value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  if (!whole) return CalendarError{"illegal " + std::string(role) + ": " + argumentText(value)};
  return static_cast<int>(value);
}

}  // namespace tallyfold
