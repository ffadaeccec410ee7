#pragma once
// The rule that places leap months, run on our own solar terms and new moons.
// The leap-month table is generated from it (generate_leap_months.cpp) and the
// tests re-run it over the whole range.
#include <optional>
#include <vector>

namespace tallyfold {

struct LeapMonthEntry {
  int lunarYear;
  int month;
  friend bool operator==(const LeapMonthEntry&, const LeapMonthEntry&) = default;
};

// The leap month of the window from the 冬至 of December year to the 冬至 of
// December year + 1, if 13 months begin in it; it belongs to lunar year `year`
// when numbered 11 or 12, else to year + 1.
std::optional<LeapMonthEntry> leapMonthInWindow(int year);

// Leap month number (0 for none) of every lunar year 0..9999, indexed by year:
// the rule over the windows of the years 1..9997, the early years whose
// calendars followed other rules set by hand.
std::vector<int> leapMonthsByRule();

}  // namespace tallyfold
