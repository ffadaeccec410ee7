#pragma once
// Writing an amount in the financial uppercase of vouchers, invoices and cheques.
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyfold {

struct RmbUppercaseResult {
  bool ok = false;
  std::string text;   // the uppercase amount, on success
  double amount = 0;  // the signed amount as rounded to cents, on success
  std::string error;  // on failure
};

// Reads the text as a money field and writes it in uppercase, to the cent:
// rmbToUppercase("1,234.56").text == "壹仟贰佰叁拾肆圆伍角陆分". Magnitudes that round
// to 10^16 or more are refused.
RmbUppercaseResult rmbToUppercase(std::string_view amountText);

// A whole number in [1, 10^16) by groups of four digits: 100000123 -> "壹亿零壹佰贰拾叁".
// Empty outside that range.
std::string integerToUppercase(std::uint64_t value);

// One group, n in [1, 9999]: 1010 -> "壹仟零壹拾". Empty outside that range.
std::string groupToUppercase(int n);

}  // namespace tallyfold
