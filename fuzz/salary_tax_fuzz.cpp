// The month's salary tax by cumulative withholding, from four typed fields.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.hpp"
#include "tools/tax/salary_tax.hpp"

using tallyfold::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string month = input.ConsumeRandomLengthString();
  const std::string gross = input.ConsumeRandomLengthString();
  const std::string social = input.ConsumeRandomLengthString();
  const std::string additional = input.ConsumeRemainingBytesAsString();

  const tallyfold::SalaryTaxResult result =
      tallyfold::computeSalaryTax({month, gross, social, additional});
  require(result.ok == result.error.empty(), "a failure names its field, a success none");
  return 0;
}
