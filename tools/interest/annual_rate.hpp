#pragma once
#include <optional>
#include <string_view>

namespace tallyfold {

// An annual rate as a fraction. "5", "5%", "5％" and "0.05" all mean 0.05: a bare
// value above 1 is a percentage, 1 or less a fraction already ("1" is 100 %, "1%"
// is 1 %). Negative, non-finite or unreadable text has no rate; zero is a rate.
std::optional<double> parseAnnualRate(std::string_view text);

}  // namespace tallyfold
