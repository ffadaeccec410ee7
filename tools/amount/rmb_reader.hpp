#pragma once
// Reading financial uppercase text back into an amount.
#include <optional>
#include <string>
#include <string_view>

#include "common/result.hpp"
#include "tools/amount/amount_text.hpp"

namespace tallyfold {

struct UppercaseReading {
  std::string text;   // the amount with 2 decimals
  double amount = 0;  // rounded to cents
  // The standard writing of the amount's magnitude, as rmbToUppercase writes it;
  // none from 10^16 on, where there is none.
  std::optional<std::string> standard;
  // The text, less 人民币, white space and the sign marker, and with 元 read as 圆 and
  // 正 as 整, is exactly `standard`. A voucher's uppercase that reads as an amount
  // but is written otherwise ("壹拾拾圆整", "伍分伍角") is worth a second look.
  bool wellFormed = false;
  friend bool operator==(const UppercaseReading&, const UppercaseReading&) = default;
};

// Reads an uppercase amount with an optional leading 负 (also "(负)" and "（负）"),
// ignoring 人民币, white space, 整 and 正, and everything from the last of the first 圆
// and the first 元 on: rmbParseUppercase("人民币壹佰圆整")->amount == 100, rounded to
// cents, with `text` "100.00". The digit-角 and digit-分 pairs count wherever they
// stand: "陆分伍角壹圆" reads 1.56. White space alone is "empty"; a character outside
// rmbCharValues before the currency word is "invalidUppercase".
Result<UppercaseReading> rmbParseUppercase(std::string_view uppercaseText);

// The integer part: digits, place units and group units, leniently. A bare 拾 counts as
// one ten ("十五" -> 15), a later digit replaces a pending one ("壹贰" -> 2), and a group
// unit multiplies everything since the last unit at least as large as itself, so big
// units compound as written ("壹万亿" -> 10^12, "壹万贰仟亿" -> 1.2 × 10^12). No value
// for a character outside rmbCharValues.
std::optional<double> parseUppercaseInteger(std::u32string_view text);

}  // namespace tallyfold
