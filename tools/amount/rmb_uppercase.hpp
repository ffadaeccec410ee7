#pragma once
// Writing an amount in the financial uppercase of vouchers, invoices and cheques.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.hpp"
#include "tools/amount/amount_text.hpp"

namespace tallyfold {

// Reads the text as a money field and writes it in uppercase, to the cent; `amount` is
// the signed amount as rounded to cents. rmbToUppercase("1,234.56")->text ==
// "壹仟贰佰叁拾肆圆伍角陆分". Text parseAmount cannot read is "invalidAmount";
// magnitudes that round to 10^16 or more are "amountTooLarge".
Result<AmountText> rmbToUppercase(std::string_view amountText);

// A magnitude already rounded to cents, in [0, 10^16), in uppercase without a sign:
// 1000.05 -> "壹仟圆零伍分", 0 -> "零圆整". No value outside that range.
std::optional<std::string> uppercaseMagnitude(double cents);

// A whole number in [1, 10^16) by groups of four digits: 100000123 -> "壹亿零壹佰贰拾叁".
// Empty outside that range.
std::string integerToUppercase(std::uint64_t value);

// One group, n in [1, 9999]: 1010 -> "壹仟零壹拾". Empty outside that range.
std::string groupToUppercase(int n);

}  // namespace tallyfold
