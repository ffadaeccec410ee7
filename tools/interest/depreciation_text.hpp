#pragma once
// The cell texts of the monthly depreciation table, written in one pass so the page
// draws a century of months from one engine call instead of one per cell.
#include <string>
#include <vector>

#include "tools/interest/depreciation.hpp"

namespace tallyfold {

// One tab-separated line per month, joined by LF with none after the last: period,
// year, month, then amount, accumulated and book value with two decimals.
// {60, 5, 12, 1916.47, 115000, 5000} gives "60\t5\t12\t1916.47\t115000.00\t5000.00".
std::string depreciationScheduleText(const std::vector<DepreciationRow>& schedule);

}  // namespace tallyfold
