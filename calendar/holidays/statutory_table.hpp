#pragma once
#include <string_view>

namespace tallyfold {

// The State Council's arrangements of 2001-01-01 … 2026-10-10 as 13-character
// records laid end to end (see holiday_table.hpp for the layout).
extern const std::string_view builtinHolidayTable;

// Built-in years as earlier versions held them, before they were mended against the
// notices, in the same form: a stored table may still hold them (see
// refreshBuiltinYears in holiday_coverage.hpp).
extern const std::string_view supersededHolidayYears;

}  // namespace tallyfold
