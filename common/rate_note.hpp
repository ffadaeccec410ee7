#pragma once
// Saying how a bare rate of 1 or less was read. The rate readers take such a number as
// a fraction (0.05 is 5 %), which is right for 0.05 and wrong for a deposit rate of
// 0.95 % typed without its sign; the result says which reading it used.
#include <optional>
#include <string>
#include <string_view>

namespace tallyfold {

struct RateFractionNote {
  std::string typed;    // the number as read, plain number text: "0.95"
  std::string percent;  // the percentage it was taken as, four decimals at most: "95"
  friend bool operator==(const RateFractionNote&, const RateFractionNote&) = default;
};

// For a rate text without a percent sign (% or ％) whose leading number is above 0
// and at most 1, read by its reader as `fraction`: rateFractionNote("0.95", 0.95) ==
// {"0.95", "95"}. No note for "5", "0", "0.95%" or text with no leading number.
std::optional<RateFractionNote> rateFractionNote(std::string_view rateText, double fraction);

}  // namespace tallyfold
