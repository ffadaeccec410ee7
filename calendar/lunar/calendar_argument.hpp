#pragma once
// Arguments that arrive as plain numbers (from the page) and must be whole.
#include <string>
#include <string_view>

#include "calendar/lunar/calendar_result.hpp"

namespace tallyfold {

// The number as JavaScript writes it ("NaN", "1.5", "2026").
std::string argumentText(double value);

// The whole number value, or "illegal <role>: <value>" when it is not a finite
// whole number within int: integerArgument(1.5, "solar month") fails with
// "illegal solar month: 1.5".
CalendarResult<int> integerArgument(double value, std::string_view role);

}  // namespace tallyfold
