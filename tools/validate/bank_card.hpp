#pragma once
// The format check of a bank card number: 12 to 19 digits and the Luhn check digit.
// No list of banks or card ranges is consulted, and no number is kept.
#include <string>
#include <string_view>

namespace tallyfold {

// ok: number (the digits), length (12 to 19), masked ("1234 **** **** 3452").
// Failure: error is "empty", "format" or "luhn".
struct CardCheckResult {
  bool ok = false;
  std::string error;
  std::string number;
  int length = 0;
  std::string masked;
};

// Every white-space character and ASCII hyphen removed: "1234-5678 9012" -> "123456789012".
std::string normalizeCardText(std::string_view text);

// validateBankCard("1234 5678 9012 3452") -> ok, length 16, masked "1234 **** **** 3452".
// Reports only the first failure.
CardCheckResult validateBankCard(std::string_view text);

}  // namespace tallyfold
