// The month's salary tax by cumulative withholding, from four typed fields.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/amount_helpers.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tools/tax/iit_rates.hpp"
#include "tools/tax/salary_tax.hpp"

using tallyfold::fuzz::require;

// Computes the tax from four typed fields and, if they are accepted, looks up the bracket again
// from the cumulative taxable amount to confirm the rate shown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string month = input.ConsumeRandomLengthString();
  const std::string gross = input.ConsumeRandomLengthString();
  const std::string social = input.ConsumeRandomLengthString();
  const std::string additional = input.ConsumeRemainingBytesAsString();

  // The fields are filled by position and all four are strings, so a swapped pair would still
  // compile.
  const tallyfold::Result<tallyfold::SalaryTax> result =
      tallyfold::computeSalaryTax({month, gross, social, additional});
  if (result) {
    const tallyfold::IitBracket& bracket = tallyfold::iitBracketFor(result->cumulativeTaxable);
    // A rate of 0.1 must show as 10; rounding removes any tiny fraction left by the
    // multiplication.
    require(result->ratePercent == tallyfold::roundTo(bracket.rate * 100, 0),
            "the rate shown is the bracket's of the cumulative taxable amount");
  }
  return 0;
}
