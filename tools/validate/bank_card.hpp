#pragma once
// The format check of a bank card number: 12 to 19 digits and the Luhn check digit.
// No list of banks or card ranges is consulted, and no number is kept.
#include <string>
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

struct CardCheck {
  std::string number;  // the digits
  int length = 0;      // 12 to 19
  std::string masked;  // "1234 **** **** 3452"
};

// Every white-space character and ASCII hyphen removed: "1234-5678 9012" -> "123456789012".
std::string normalizeCardText(std::string_view text);

// validateBankCard("1234 5678 9012 3452") -> length 16, masked "1234 **** **** 3452".
// Fails with the first of "empty", "format" (not 12 to 19 ASCII digits),
// "repeatedDigit" (one digit throughout: not a card number) and "luhn".
Result<CardCheck> validateBankCard(std::string_view text);

}  // namespace tallyfold
