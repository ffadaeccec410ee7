/*
 * Strips separators from a typed card number, then checks it in a fixed order: emptiness, length
 * and digits, repetition, Luhn sum. The order matters because passesLuhn subtracts '0' without
 * checking and the mask needs at least eight characters.
 */
#include "tools/validate/bank_card.hpp"

#include <algorithm>
#include <utility>

#include "common/ascii_digit.hpp"
#include "common/utf8.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

namespace {

// Callers pass only ASCII digits.
bool passesLuhn(std::string_view digits) {
  int total = 0;  // [0, 19 * 9]
  bool doubled = false;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    int digit = *it - '0';
    if (doubled) {
      digit *= 2;
      // Subtracting 9 equals adding the two digits: 8 doubles to 16, and 16 − 9 = 7 = 1 + 6.
      if (digit > 9) digit -= 9;
    }
    total += digit;
    doubled = !doubled;
  }
  return total % 10 == 0;
}

}  // namespace

std::string normalizeCardText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // Decoding whole code points lets a multi-byte space be dropped in one piece.
    const DecodedCodePoint decoded = decodeUtf8(text, pos);
    if (decoded.value != U'-' && !isWhiteSpace(decoded.value)) out.append(text, pos, decoded.length);
    pos += decoded.length;
  }
  return out;
}

Result<CardCheck> validateBankCard(std::string_view text) {
  std::string number = normalizeCardText(text);
  if (number.empty()) return ErrorCode::empty;
  if (number.size() < 12 || number.size() > 19 ||
      !std::all_of(number.begin(), number.end(), [](char c) { return isAsciiDigit(c); })) {
    return ErrorCode::format;
  }
  // 0000 0000 0000 0000 passes Luhn, and no issuer gives out a number of one digit.
  if (std::all_of(number.begin(), number.end(), [&number](char c) { return c == number.front(); })) {
    return ErrorCode::repeatedDigit;
  }
  if (!passesLuhn(number)) return ErrorCode::luhn;

  CardCheck result;
  result.length = static_cast<int>(number.size());
  result.masked = number.substr(0, 4) + " **** **** " + number.substr(number.size() - 4);
  // The move comes last because the length and mask are still read from number.
  result.number = std::move(number);
  return result;
}

}  // namespace tallyfold
