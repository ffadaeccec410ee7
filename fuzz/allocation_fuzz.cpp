// Weights read from a pasted column and a total shared out by them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.hpp"
#include "tools/interest/allocation.hpp"

using tallyfold::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string total = input.ConsumeRandomLengthString();
  const std::string weights = input.ConsumeRemainingBytesAsString();

  if (const auto weight = tallyfold::parseWeight(weights)) {
    require(std::isfinite(*weight) && *weight >= 0, "a weight is finite and not negative");
  }
  const tallyfold::Result<tallyfold::Allocation> result = tallyfold::allocateByWeights(total, weights);
  if (!result) return 0;
  require(!result->rows.empty(), "a success has rows");
  int previousLine = 0;
  for (const tallyfold::AllocationRow& row : result->rows) {
    require(row.line > previousLine, "rows keep their lines in order");
    previousLine = row.line;
  }
  tallyfold::allocationToTsv(*result);
  return 0;
}
