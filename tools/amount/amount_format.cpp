/*
 * Adds thousands commas to amounts or takes them away. Both directions read the value with
 * parseAmount and build new text from the number, so the typed grouping does not survive. Grouping
 * works on the magnitude alone, and the sign is put in front afterwards.
 */
#include "tools/amount/amount_format.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "common/utf8.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

namespace {

// "1234567.89" -> "1,234,567.89". Exponent forms and "Infinity" are left alone.
std::string groupThousands(const std::string& fixed) {
  // A "-" would also end up here, hence the unsigned input.
  if (fixed.find_first_not_of("0123456789.") != std::string::npos) return fixed;
  // Without a point, npos becomes the full length and the whole text is grouped.
  const std::size_t point = std::min(fixed.find('.'), fixed.size());
  std::string grouped;
  grouped.reserve(fixed.size() + point / 3);
  for (std::size_t pos = 0; pos < point; ++pos) {
    // For "1234567" commas fall before positions 1 and 4, where 6 and 3 digits remain.
    if (pos > 0 && (point - pos) % 3 == 0) grouped += ',';
    grouped += fixed[pos];
  }
  grouped.append(fixed, point);
  return grouped;
}

// Drops ASCII and full-width commas, copying other characters whole.
std::string withoutCommas(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decodeUtf8(text, pos);
    if (decoded.value != U',' && decoded.value != U'\uFF0C') out.append(text, pos, decoded.length);
    pos += decoded.length;
  }
  return out;
}

}  // namespace

Result<AmountText> formatThousands(std::string_view text, int digits) {
  const std::optional<double> amount = parseAmount(text);
  if (!amount) return ErrorCode::invalidAmount;
  // The sign is taken before rounding, so an amount that rounds to zero keeps it.
  const std::string grouped = groupThousands(formatFixed(std::fabs(*amount), digits));
  return AmountText{*amount < 0 ? "-" + grouped : grouped, *amount};
}

Result<AmountText> stripThousands(std::string_view text) {
  const std::string rest = withoutCommas(trimWhiteSpace(text));
  // Checked after the commas are gone, so ",," counts as empty.
  if (rest.empty()) return ErrorCode::empty;
  const std::optional<double> amount = parseAmount(rest);
  if (!amount) return ErrorCode::invalidAmount;
  return AmountText{plainNumberText(*amount), *amount};
}

}  // namespace tallyfold
