#pragma once
// Which month of a lunar year is doubled by a leap month.
#include <array>
#include <string_view>

namespace tallyfold {

// Twelve lists, one per month number 1..12, of the lunar years (2..9998) whose
// leap month has that number. Each list is packed as two-character groups over
// the alphabet 0-9 a-z A-Z _ @ (values 0..63), a group being 64·first + second;
// a group is the difference from the previous year of the list (the first from 0).
extern const std::array<std::string_view, 12> LEAP_MONTH_TABLE;

// The leap month number (1..12) of a lunar year, or 0 when it has none. Year -1
// has leap month 11; years outside the table have none.
int leapMonthOf(int lunarYear);

}  // namespace tallyfold
