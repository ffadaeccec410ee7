/*
 * Writes amounts in financial uppercase, in layers. rmbToUppercase parses, rounds and handles the
 * sign; uppercaseMagnitude splits the magnitude into yuan, jiao and fen; integerToUppercase cuts
 * the yuan into groups of four digits, and groupToUppercase spells one group. Range checks at each
 * layer give no value or an empty string.
 */
#include "tools/amount/rmb_uppercase.hpp"

#include <cmath>
#include <utility>

#include "common/amount_helpers.hpp"
#include "tools/amount/rmb_tables.hpp"

namespace tallyfold {

namespace {

constexpr std::uint64_t uppercaseLimit = 10'000'000'000'000'000;  // 10^16: four groups

}  // namespace

Result<AmountText> rmbToUppercase(std::string_view amountText) {
  const std::optional<double> value = parseAmount(amountText);
  if (!value) return ErrorCode::invalidAmount;
  // The sign is taken before rounding, so -0.004 stays negative.
  const bool negative = *value < 0;
  const double rounded = roundTo(std::fabs(*value), 2);
  std::optional<std::string> text = uppercaseMagnitude(rounded);
  if (!text) return ErrorCode::amountTooLarge;
  // -0.004 rounds to 0 and yields "负零圆整".
  return AmountText{negative ? "负" + *text : std::move(*text), negative ? -rounded : rounded};
}

std::optional<std::string> uppercaseMagnitude(double cents) {
  // Written as a negated range so that NaN is turned away too.
  if (!(cents >= 0 && cents < static_cast<double>(uppercaseLimit))) return std::nullopt;
  const double whole = std::floor(cents);
  // [0, 99]: the fraction of a cent amount never lies within half a cent of 1.
  const auto fraction = static_cast<int>(roundTo((cents - whole) * 100, 0));
  const int jiao = fraction / 10;
  const int fen = fraction % 10;

  if (whole == 0 && fraction == 0) return "零圆整";
  std::string text;
  if (whole > 0) {
    text += integerToUppercase(static_cast<std::uint64_t>(whole));
    text += "圆";
  }
  if (fraction == 0) {
    text += "整";
    return text;
  }
  if (jiao > 0) {
    text += uppercaseDigits[jiao];
    text += "角";
  } else if (fen > 0 && whole > 0) {
    // 零 stands for the missing jiao only after a yuan part: 1000.05 ends in "圆零伍分", while 0.05 is
    // just "伍分".
    text += "零";
  }
  if (fen > 0) {
    text += uppercaseDigits[fen];
    text += "分";
  }
  return text;
}

std::string integerToUppercase(std::uint64_t value) {
  if (value == 0 || value >= uppercaseLimit) return {};
  std::string text;
  // Set when the group just written lacks its thousands digit, so a 零 must join it
  // to the next group up.
  bool lowerGroupShort = false;
  // Runs from the lowest group up, putting each in front of the text so far.
  for (std::size_t group = 0; value > 0; ++group, value /= 10000) {
    const auto n = static_cast<int>(value % 10000);
    std::string prefix;
    if (n != 0) {
      prefix = groupToUppercase(n);
      prefix += rmbGroupUnits[group];
    }
    // The 零 follows this group's unit: for 10500 the prefix "壹万零" goes before "伍佰". An empty group
    // contributes the 零 alone, as in 100000123.
    if (lowerGroupShort) prefix += "零";
    text.insert(0, prefix);
    lowerGroupShort = n > 0 && n < 1000;
  }
  return text;
}

std::string groupToUppercase(int n) {
  if (n < 1 || n > 9999) return {};
  constexpr int placeValues[] = {1, 10, 100, 1000};
  std::string text;
  bool zeroPending = false;
  for (int place = 3; place >= 0; --place) {
    const int digit = n / placeValues[place] % 10;
    if (digit == 0) {
      // Zeros are only remembered, so a run of them gives one 零 and trailing ones give none: 1001
      // is "壹仟零壹", 1010 "壹仟零壹拾".
      zeroPending = true;
      continue;
    }
    // Leading zeros write nothing here; integerToUppercase joins short groups.
    if (zeroPending && !text.empty()) text += "零";
    zeroPending = false;
    text += uppercaseDigits[digit];
    text += rmbPlaceUnits[place];
  }
  return text;
}

}  // namespace tallyfold
