/*
 * Judges the trimmed text by its ending and leading number, but takes the percentage from the
 * caller's fraction; roundTo clears product noise, so 0.07 * 100 = 7.000000000000001 prints as 7.
 */
#include "common/rate_note.hpp"

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

std::optional<RateFractionNote> rateFractionNote(std::string_view rateText, double fraction) {
  const std::string_view text = trimWhiteSpace(rateText);
  if (text.ends_with("%") || text.ends_with("\uFF05")) return std::nullopt;
  const std::optional<double> number = leadingNumber(text);
  if (!number || !(*number > 0 && *number <= 1)) return std::nullopt;
  return RateFractionNote{plainNumberText(*number), plainNumberText(roundTo(fraction * 100, 4))};
}

}  // namespace tallyfold
