#pragma once
// The day a holiday is named for, which every record's offset counts to: 1 January,
// 正月初一, the 清明 term day, 1 May, 五月初五, 八月十五, 1 October (also for 国庆中秋)
// and 3 September, from our own lunar calendar and solar terms.
#include <optional>

#include "calendar/holidays/civil_day.hpp"

namespace tallyfold {

// No value for a name digit outside 0–8 or a year outside 1900–9999.
std::optional<CivilDate> festivalDay(int nameDigit, int year);

}  // namespace tallyfold
