// Weights read from a pasted column and a total shared out by them.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/pasted_lines.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tools/interest/allocation.hpp"

using tallyfold::fuzz::require;

// Splits the fuzz input into a total and a column of weights, then checks what must hold for a
// successful allocation and its table. The total is taken first because the second read uses up
// all that is left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string total = input.ConsumeRandomLengthString();
  const std::string weights = input.ConsumeRemainingBytesAsString();

  // The whole column goes in as one weight here, line breaks included.
  if (const auto weight = tallyfold::parseWeight(weights)) {
    require(std::isfinite(*weight) && *weight >= 0, "a weight is finite and not negative");
  }
  const tallyfold::Result<tallyfold::Allocation> result = tallyfold::allocateByWeights(total, weights);
  // A refusal is a normal outcome and ends the run.
  if (!result) return 0;
  require(!result->rows.empty(), "a success has rows");
  // Starting at 0 with a strict comparison also demands line numbers of at least 1 and no repeats.
  int previousLine = 0;
  for (const tallyfold::AllocationRow& row : result->rows) {
    require(row.line > previousLine, "rows keep their lines in order");
    previousLine = row.line;
  }
  const std::size_t pastedLines = tallyfold::splitPastedLines(weights).size();
  // Taking back() of skippedLines as its largest entry relies on ascending order; 0 stands in when
  // nothing was skipped.
  const int lastLine =
      std::max(result->rows.back().line, result->skippedLines.empty() ? 0 : result->skippedLines.back());
  require(lastLine >= 1 && static_cast<std::size_t>(lastLine) <= pastedLines, "lines are pasted lines");
  // With lastLine 3 the table has five lines and four line feeds, so the total line ends without
  // one.
  const std::string table = tallyfold::allocationToTsv(*result);
  // The header, one line per pasted line through the last non-empty one, the total.
  require(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')) ==
              static_cast<std::size_t>(lastLine) + 1,
          "the table has one line per pasted line");
  if (result->roundingRemainder) {
    require(std::fabs(*result->roundingRemainder) > 0.01, "only a remainder above a cent is named");
  }
  return 0;
}
