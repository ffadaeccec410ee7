#include "tools/amount/rmb_reader.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/amount_helpers.hpp"
#include "common/utf8.hpp"
#include "common/white_space.hpp"
#include "tools/amount/rmb_tables.hpp"
#include "tools/amount/rmb_uppercase.hpp"

namespace tallyfold {

namespace {

std::optional<double> charValue(char32_t c) {
  for (const RmbCharValue& entry : rmbCharValues) {
    if (entry.character == c) return entry.value;
  }
  return std::nullopt;
}

// The digits that may stand before 角 or 分: 零 to 玖 and 一 to 九, not 拾 or 十.
std::optional<int> digitValue(char32_t c) {
  if (c == U'零') return 0;
  const std::optional<double> value = charValue(c);
  if (value && *value >= 1 && *value <= 9) return static_cast<int>(*value);
  return std::nullopt;
}

// Removes a leading 负, "(负", "（负", each with an optional closing parenthesis after it.
bool takeSignMarker(std::string_view& text) {
  std::string_view rest = text;
  for (std::string_view open : {"(", "（"}) {
    if (rest.starts_with(open)) {
      rest.remove_prefix(open.size());
      break;
    }
  }
  if (!rest.starts_with("负")) return false;
  rest.remove_prefix(std::string_view("负").size());
  for (std::string_view close : {")", "）"}) {
    if (rest.starts_with(close)) {
      rest.remove_prefix(close.size());
      break;
    }
  }
  text = trimWhiteSpace(rest);
  return true;
}

std::u32string withoutWord(std::u32string_view text, std::u32string_view word) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text.substr(pos).starts_with(word)) {
      pos += word.size();
    } else {
      out += text[pos++];
    }
  }
  return out;
}

// The readable part: white space, 人民币, 整 and 正 removed. White space goes first, so
// that a spaced-out "人 民 币" is removed too.
std::u32string significantCharacters(std::string_view text) {
  std::u32string compact;
  for (char32_t c : toCodePoints(text)) {
    if (!isWhiteSpace(c)) compact += c;
  }
  compact = withoutWord(compact, U"人民币");
  std::erase_if(compact, [](char32_t c) { return c == U'整' || c == U'正'; });
  return compact;
}

// The digit directly before the leftmost digit-unit pair, or 0.
int decimalDigit(std::u32string_view text, char32_t unit) {
  for (std::size_t pos = 0; pos + 1 < text.size(); ++pos) {
    if (text[pos + 1] == unit) {
      if (const std::optional<int> digit = digitValue(text[pos])) return *digit;
    }
  }
  return 0;
}

std::u32string withoutDecimalPairs(std::u32string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (pos + 1 < text.size() && (text[pos + 1] == U'角' || text[pos + 1] == U'分') &&
        digitValue(text[pos])) {
      pos += 2;
    } else {
      out += text[pos++];
    }
  }
  return out;
}

// Everything before the later of the first 圆 and the first 元, when there is either.
std::u32string_view beforeCurrencyWord(std::u32string_view text) {
  const std::size_t yuan = text.find(U'圆');
  const std::size_t yuanCommon = text.find(U'元');
  if (yuan == std::u32string_view::npos) return text.substr(0, yuanCommon);
  if (yuanCommon == std::u32string_view::npos) return text.substr(0, yuan);
  return text.substr(0, std::max(yuan, yuanCommon));
}

// The typed text as the writer would have put it: white space and 人民币 gone, 元 as 圆
// and 正 as 整, so that only a different choice of characters or order remains.
std::u32string comparableWriting(std::string_view text) {
  std::u32string compact;
  for (char32_t c : toCodePoints(text)) {
    if (isWhiteSpace(c)) continue;
    compact += c == U'元' ? U'圆' : c == U'正' ? U'整' : c;
  }
  return withoutWord(compact, U"人民币");
}

}  // namespace

Result<UppercaseReading> rmbParseUppercase(std::string_view uppercaseText) {
  std::string_view trimmed = trimWhiteSpace(uppercaseText);
  if (trimmed.empty()) return ErrorCode::empty;
  const bool negative = takeSignMarker(trimmed);

  const std::u32string characters = significantCharacters(trimmed);
  const int jiao = decimalDigit(characters, U'角');
  const int fen = decimalDigit(characters, U'分');
  const std::u32string integerPart = withoutDecimalPairs(characters);
  const std::optional<double> integer = parseUppercaseInteger(beforeCurrencyWord(integerPart));
  if (!integer) return ErrorCode::invalidUppercase;

  // The cents join as one fraction: adding 0.1s and 0.01s one after the other rounds
  // twice, and once a double no longer holds every cent that can land a cent off
  // (玖拾玖兆…玖拾捌圆玖角壹分 would read .92).
  // The magnitude is rounded and written before the sign is put on: roundTo breaks
  // ties upwards, as Math.round does, so past 2^51 cents a negative amount rounded or
  // written after it would come out a cent away from the same amount without 负.
  const double magnitude = roundTo(*integer + (jiao * 10 + fen) / 100.0, 2);
  const double amount = negative ? -magnitude : magnitude;
  const std::string text = (negative && magnitude != 0 ? "-" : "") + formatFixed(magnitude, 2);

  UppercaseReading reading{text, amount, uppercaseMagnitude(magnitude), false};
  reading.wellFormed = reading.standard && comparableWriting(trimmed) == toCodePoints(*reading.standard);
  return reading;
}

std::optional<double> parseUppercaseInteger(std::u32string_view text) {
  // The finished parts, each ended by a group unit, in the order written. A unit
  // multiplies every part since the last unit at least as large as itself, so
  // 壹万贰仟亿 is (10000 + 2000) × 10^8 and 壹亿贰仟万 is 10^8 + 2000 × 10^4.
  struct Part {
    double unit;
    double value;
  };
  std::vector<Part> parts;
  double section = 0;  // since the last group unit
  double digit = 0;    // pending
  for (char32_t c : text) {
    const std::optional<double> value = charValue(c);
    if (!value) return std::nullopt;
    if (*value < 10) {
      digit = *value;
    } else if (*value < 10000) {
      section += *value * (digit == 0 ? 1 : digit);
      digit = 0;
    } else {
      double multiplied = 0;
      std::size_t first = parts.size();
      while (first > 0 && parts[first - 1].unit < *value) --first;
      for (std::size_t index = first; index < parts.size(); ++index) multiplied += parts[index].value;
      multiplied += section + digit;
      parts.resize(first);
      parts.push_back({*value, multiplied * *value});
      section = 0;
      digit = 0;
    }
  }
  double total = 0;
  for (const Part& part : parts) total += part.value;
  return total + section + digit;
}

}  // namespace tallyfold
