/*
 * Turns rate text into a fraction, where a percent sign, checked first, settles how the number is
 * scaled.
 */
#include "tools/interest/annual_rate.hpp"

#include <cmath>
#include <string>

#include "common/amount_helpers.hpp"
#include "common/percent_sign.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

std::optional<double> parseAnnualRate(std::string_view text) {
  const std::string rate = withAsciiPercent(trimWhiteSpace(text));
  std::optional<double> value;
  if (rate.ends_with('%')) {
    value = leadingNumber(std::string_view(rate).substr(0, rate.size() - 1));
    // Scaled whatever its size: 0.5% is 0.005, while a bare 0.5 stays 0.5.
    if (value) *value /= 100;
  } else {
    value = leadingNumber(rate);
    if (value && *value > 1) *value /= 100;
  }
  if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
  return value;
}

}  // namespace tallyfold
