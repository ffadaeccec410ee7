#pragma once
#include <string>

namespace tallyfold {

// An amount as an amount tool wrote or read it: the text to show, and the value. Each
// tool says how its value was rounded.
struct AmountText {
  std::string text;
  double amount = 0;
  friend bool operator==(const AmountText&, const AmountText&) = default;
};

}  // namespace tallyfold
