#pragma once
// The cell texts of the yearly and monthly depreciation tables, written in one pass so
// the page draws a century of months from one engine call instead of one per cell.
#include <optional>
#include <string>
#include <vector>

#include "tools/interest/depreciation.hpp"

namespace tallyfold {

// One tab-separated line per month, joined by LF with none after the last: period,
// year, month, then amount, accumulated and book value with two decimals.
// {60, 5, 12, 1916.47, 115000, 5000} gives "60\t5\t12\t1916.47\t115000.00\t5000.00".
// With the calendar month of period 1, the month is that calendar month instead:
// "60\t5\t2031-03\t…" from a start of 2026-04.
std::string depreciationScheduleText(const std::vector<DepreciationRow>& schedule,
                                     const std::optional<YearMonth>& start = std::nullopt);

// One line per year of use: year, [its months "2026-04 – 2027-03",] amount,
// accumulated and book value at its end.
std::string depreciationYearsText(const std::vector<DepreciationYear>& yearly,
                                  const std::optional<YearMonth>& start = std::nullopt);

// Both tables as copied, each under a Chinese header line: "年度", ["月份",] "折旧额",
// "累计折旧", "账面净值"; and "期数", "年", "月" (or "月份"), "折旧额", "累计折旧",
// "账面净值".
struct DepreciationTables {
  std::string years;
  std::string months;
};
DepreciationTables depreciationTables(const Depreciation& depreciation);

}  // namespace tallyfold
