#pragma once
#include <string_view>

namespace tallyfold {

// The State Council's arrangements of 2001-12-29 … 2026-10-10 as 13-character
// records laid end to end (see holiday_table.hpp for the layout).
extern const std::string_view builtinHolidayTable;

}  // namespace tallyfold
