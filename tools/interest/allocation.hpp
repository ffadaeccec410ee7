#pragma once
// Sharing a total among rows in proportion to their weights. Every share is
// rounded to cents and the last row absorbs the rounding difference, so the shares
// add up to the total.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"

namespace tallyfold {

struct AllocationRow {
  int line = 0;       // the pasted line's number, empty lines counted
  std::string input;  // the line, trimmed
  double weight = 0;
  double share = 0;
  double ratio = 0;  // percentage of the weight sum, four decimals
};

struct Allocation {
  double weightSum = 0;
  double sumShares = 0;
  std::vector<AllocationRow> rows;
  std::vector<int> skippedLines;  // non-empty lines without a weight, by number
  // What the last row took beyond its own share rounded to cents, when that is more
  // than one cent either way.
  std::optional<double> roundingRemainder;
};

// The leading number of one line after ASCII commas are dropped: "1,000" is 1000,
// "50%" is 50, "3 units" is 3, "1，000" (full-width comma) is 1. Negative or
// unreadable lines have no weight; zero is a weight.
std::optional<double> parseWeight(std::string_view text);

// Total "10000", weights "3\n2\n1": shares 5000.00, 3333.33 and 1666.67. Every line
// keeps its pasted number, empty lines counted; lines without a weight are skipped
// and listed. Fails with "invalidTotal",
// "emptyLines" (no non-empty line), "invalidWeight" (no line with a weight, or weights
// adding up past the largest double) or "zeroWeightSum".
Result<Allocation> allocateByWeights(std::string_view total, std::string_view weights);

// The rows as a tab-separated table with a Chinese header, then one line per pasted
// line up to the last non-empty one (a row; a skipped line's number alone; an empty
// line for an empty one), so the table pasted beside the weights lines up with them,
// then the total line; lines joined by LF with none after the last. The input texts
// are not copied.
std::string allocationToTsv(const Allocation& allocation);

}  // namespace tallyfold
