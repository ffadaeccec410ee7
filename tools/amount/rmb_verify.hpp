#pragma once
// Checking a typed amount against uppercase text.
#include <string>
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

struct RmbCheck {
  bool match = false;       // the two amounts are equal to the cent
  double amount = 0;        // the typed amount as rmbToUppercase rounded it
  std::string rmb;          // the typed amount in uppercase
  double parsedAmount = 0;  // the uppercase text's amount
  // The uppercase text is the standard writing of its amount (UppercaseReading):
  // a match of amounts in a non-standard writing is no plain match.
  bool wellFormed = false;
};

// rmbVerify("100", "壹佰零壹圆") gives match false, amount 100, parsedAmount 101. The
// failure is rmbToUppercase's for the typed amount, else rmbParseUppercase's.
Result<RmbCheck> rmbVerify(std::string_view amountText, std::string_view uppercaseText);

}  // namespace tallyfold
