// The shared readers of money fields and numbers, and the writers whose text must
// read back as the value written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/amount_helpers.hpp"
#include "common/count_text.hpp"
#include "common/number_text.hpp"
#include "fuzz/fuzz_check.hpp"

using tallyfold::fuzz::require;

// Splits the input into a precision and a text, then hands the same text to each reader in turn. A
// reader that returns nothing just skips its block, while a returned value must satisfy the rule
// for its kind. Two of the readers are also paired with a writer, and the written text must come
// back as an equal double.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int decimals = input.ConsumeIntegralInRange(0, 2);
  const std::string text = input.ConsumeRemainingBytesAsString();

  if (const auto amount = tallyfold::parseAmount(text)) {
    require(std::isfinite(*amount), "parseAmount gives only finite values");
    const double rounded = tallyfold::roundTo(*amount, decimals);
    // From 1e21 up the round trip is not checked. Below it, 1.239 with two decimals must be
    // written as 1.24 and read back as exactly the double that roundTo gives.
    if (std::fabs(rounded) < 1e21) {
      const auto back = tallyfold::parseAmount(tallyfold::formatFixed(*amount, decimals));
      require(back && *back == rounded, "formatFixed text reads back as roundTo");
    }
  }
  if (tallyfold::isGroupedAmount(text)) {
    require(tallyfold::parseAmount(text).has_value(), "a grouped amount reads as an amount");
  }
  if (const auto count = tallyfold::readCount(text)) {
    // An infinite count passes, because trunc leaves infinity unchanged.
    require(!std::isnan(count->value) && count->value == std::trunc(count->value), "a count is whole");
  }
  if (const auto number = tallyfold::leadingNumber(text); number && std::isfinite(*number)) {
    const auto back = tallyfold::leadingNumber(tallyfold::plainNumberText(*number));
    require(back && *back == *number, "plainNumberText reads back as the same double");
  }
  if (const auto whole = tallyfold::leadingInteger(text)) {
    require(!std::isnan(*whole) && *whole == std::trunc(*whole), "leadingInteger is whole");
  }
  return 0;
}
