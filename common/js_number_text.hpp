#pragma once
#include <optional>
#include <string_view>

namespace tallyfold {

// Text read as a whole, as JavaScript's Number() reads it (the interest's day count
// is read so): blank text is 0; otherwise the entire trimmed text must be a decimal
// number ("90", "-1", "90.5", ".5", "1e2") or an unsigned integer with the prefix 0x,
// 0o or 0b. Anything else ("90天", "1,000", "0x") has no value. The value may be
// negative or infinite; judging it is the caller's business.
std::optional<double> parseJsNumberText(std::string_view text);

}  // namespace tallyfold
