// Unified social credit codes as typed or pasted, and one character of each code that
// passes changed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.hpp"
#include "tools/validate/credit_code.hpp"

using tallyfold::fuzz::require;

// Validates a text and, when it passes, compares the reported parts with slices of the normalised
// code, validates that code again for the same reading, and finally alters one character to see
// the check reject it. A text that fails ends the run at once, so the later steps can rely on a
// code being there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string text = input.ConsumeRandomLengthString();
  const std::size_t position = input.ConsumeIntegralInRange<std::size_t>(0, 17);
  // This is an offset within the character set, not a character: 1 to 30 steps around 31
  // characters can never land on the starting one.
  const std::size_t replacement = input.ConsumeIntegralInRange<std::size_t>(1, 30);

  const tallyfold::Result<tallyfold::CreditCodeCheck> result = tallyfold::validateCreditCode(text);
  if (!result) return 0;
  const std::string& code = result->code;
  require(code.size() == 18 && code.find_first_not_of(tallyfold::creditCodeChars) == std::string::npos,
          "a valid code is 18 of the code's characters");
  require(result->division == code.substr(2, 6), "the division is characters 3-8");
  require(result->organizationCode == code.substr(8, 8) + "-" + code[16],
          "the organisation code is characters 9-17 with a hyphen");
  // A failing inner check does not make the whole code invalid; the flag only has to agree with a
  // fresh calculation.
  require(
      result->organizationCheckHolds == (tallyfold::organizationCodeCheckChar(code.substr(8, 8)) == code[16]),
      "the organisation code's warning follows its own check");

  const tallyfold::Result<tallyfold::CreditCodeCheck> again = tallyfold::validateCreditCode(code);
  require(again.ok() && again->code == code && again->authorityKey == result->authorityKey &&
              again->categoryKey == result->categoryKey && again->regionKey == result->regionKey,
          "the normalised code reads the same");

  // Every other character in one place changes the weighted sum's remainder mod 31.
  std::string changed = code;
  // The character is found for certain, since the check above allows only members of
  // creditCodeChars.
  const std::size_t from = tallyfold::creditCodeChars.find(changed[position]);
  // The remainder wraps past the end: index 30 with replacement 1 gives 31 % 31 = 0, the first
  // character.
  changed[position] = tallyfold::creditCodeChars[(from + replacement) % tallyfold::creditCodeChars.size()];
  const tallyfold::Result<tallyfold::CreditCodeCheck> broken = tallyfold::validateCreditCode(changed);
  require(!broken.ok() && broken.error() == tallyfold::ErrorCode::checksum,
          "one character changed fails the check");
  return 0;
}
