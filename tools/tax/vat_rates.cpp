/*
 * Turns a typed rate into a fraction and, through the same parser, decides whether a note is due,
 * so the note cannot disagree with the rate used.
 */
#include "tools/tax/vat_rates.hpp"

#include <cmath>
#include <string>

#include "common/amount_helpers.hpp"
#include "common/percent_sign.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

std::optional<double> parseTaxRate(std::string_view text) {
  const std::string rate = withAsciiPercent(trimWhiteSpace(text));
  if (rate.empty()) return std::nullopt;
  // Trimming and folding the full-width sign come first, so this one test finds either sign at the
  // end; " 6 % " leaves "6 " for the number reader.
  const bool percent = rate.ends_with('%');
  const std::optional<double> number =
      leadingNumber(percent ? std::string_view(rate).substr(0, rate.size() - 1) : rate);
  if (!number || !std::isfinite(*number) || *number < 0) return std::nullopt;
  if (!percent && *number <= 1) return roundTo(*number, 6);
  const double fraction = roundTo(*number / 100, 6);
  // A percentage near the top of the double range overflows when scaled for rounding.
  if (!std::isfinite(fraction)) return std::nullopt;
  return fraction;
}

std::optional<RateFractionNote> taxRateNote(std::string_view text) {
  const std::optional<double> rate = parseTaxRate(text);
  return rate ? rateFractionNote(text, *rate) : std::nullopt;
}

}  // namespace tallyfold
