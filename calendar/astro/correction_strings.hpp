#pragma once
// Day corrections of the short series: one character "0", "1" (one day later) or
// "2" (one day earlier) per solar term (QB, 7567 characters from the term of
// September 1645) or lunation (SB, 16598 characters from January 619).
#include <string>
#include <string_view>

namespace tallyfold {

// Unpacks a correction string: upper-case letters J..A are runs of zeros, t..l and
// k..a runs of zeros ending in "2" or "1", j and h short patterns, digits themselves.
std::string decode(std::string_view packed);

const std::string& QB();
const std::string& SB();

}  // namespace tallyfold
