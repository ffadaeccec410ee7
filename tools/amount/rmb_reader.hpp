#pragma once
// Reading financial uppercase text back into an amount.
#include <optional>
#include <string>
#include <string_view>

namespace tallyfold {

struct RmbReaderResult {
  bool ok = false;
  double amount = 0;  // rounded to cents, on success
  std::string text;   // the amount with two decimals, on success
  std::string error;  // on failure
};

// Reads an uppercase amount with an optional leading 负 (also "(负)" and "（负）"),
// ignoring 人民币, white space, 整 and 正, and everything from the last of the first 圆
// and the first 元 on: rmbParseUppercase("人民币壹佰圆整").amount == 100. The digit-角
// and digit-分 pairs count wherever they stand: "陆分伍角壹圆" reads 1.56.
RmbReaderResult rmbParseUppercase(std::string_view uppercaseText);

// The integer part: digits, place units and group units, leniently. A bare 拾 counts as
// one ten ("十五" -> 15), a later digit replaces a pending one ("壹贰" -> 2), and group
// units do not compound ("壹万亿" -> 10000). No value for a character outside rmbCharValues.
std::optional<double> parseUppercaseInteger(std::u32string_view text);

}  // namespace tallyfold
