#pragma once
// Where a key moves the focus of a month grid: a day or a week back or on, the same
// day of the month before or after (or that month's last day before it), or the
// Sunday or Saturday of the day's week. Steps go through Julian days, so October
// 1582's missing days are stepped over as the grid's rows step over them.
#include <optional>
#include <string_view>

#include "calendar/lunar/solar_day.hpp"

namespace tallyfold {

enum class GridMove { day, week, month, weekStart, weekEnd };

// "day", "week", "month", "weekStart" or "weekEnd"; none for any other text.
std::optional<GridMove> gridMoveFromName(std::string_view name);

// `n` counts days, weeks or months (negative goes back) and is ignored by the week's
// ends. None when the day reached lies outside the years 1..9999.
std::optional<SolarDay> gridStep(const SolarDay& from, GridMove move, int n);

}  // namespace tallyfold
