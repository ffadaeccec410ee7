#pragma once
// Checking a typed amount against uppercase text.
#include <string>
#include <string_view>

namespace tallyfold {

struct RmbCheckResult {
  bool ok = false;
  bool match = false;       // the two amounts are equal to the cent, on success
  double amount = 0;        // the typed amount as rmbToUppercase rounded it, on success
  std::string rmb;          // the typed amount in uppercase, on success
  double parsedAmount = 0;  // the uppercase text's amount, on success
  std::string error;        // on failure; the typed amount's failure comes first
};

// rmbVerify("100", "壹佰零壹圆") gives match false, amount 100, parsedAmount 101.
RmbCheckResult rmbVerify(std::string_view amountText, std::string_view uppercaseText);

}  // namespace tallyfold
