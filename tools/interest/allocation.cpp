#include "tools/interest/allocation.hpp"

#include <algorithm>
#include <cmath>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "common/pasted_lines.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

std::optional<double> parseWeight(std::string_view text) {
  const std::string_view trimmed = trimWhiteSpace(text);
  if (trimmed.empty()) return std::nullopt;
  std::string digits;
  for (char c : trimmed) {
    if (c != ',') digits += c;
  }
  const std::optional<double> weight = leadingNumber(digits);
  if (!weight || !std::isfinite(*weight) || *weight < 0) return std::nullopt;
  return weight;
}

Result<Allocation> allocateByWeights(std::string_view totalText, std::string_view weightsText) {
  const std::optional<double> total = parseAmount(totalText);
  if (!total) return ErrorCode::invalidTotal;
  Allocation result;
  double weightSum = 0;
  for (const PastedLine& line : splitPastedLines(weightsText)) {
    if (line.text.empty()) continue;
    const std::optional<double> weight = parseWeight(line.text);
    if (!weight) {
      result.skippedLines.push_back(line.number);
      continue;
    }
    weightSum += *weight;
    result.rows.push_back({line.number, std::string(line.text), *weight, 0, 0});
  }
  if (result.rows.empty() && result.skippedLines.empty()) return ErrorCode::emptyLines;
  if (result.rows.empty()) return ErrorCode::invalidWeight;
  // Finite weights can still add up past the largest double; shares of an
  // infinite sum would all be 0 but the last.
  if (!std::isfinite(weightSum)) return ErrorCode::invalidWeight;
  if (weightSum <= 0) return ErrorCode::zeroWeightSum;

  double allocated = 0;
  double sharesAdded = 0;
  for (std::size_t index = 0; index < result.rows.size(); ++index) {
    AllocationRow& row = result.rows[index];
    if (index + 1 < result.rows.size()) {
      row.share = roundTo((*total * row.weight) / weightSum);
      allocated = roundTo(allocated + row.share);
    } else {
      row.share = roundTo(*total - allocated);
      // What the last row took beyond its own rounded share: a cent either way is the
      // usual rounding, more is worth saying.
      const double remainder = roundTo(row.share - roundTo((*total * row.weight) / weightSum));
      if (roundTo(std::fabs(remainder) * 100, 0) > 1) result.roundingRemainder = remainder;
    }
    row.ratio = roundTo((row.weight / weightSum) * 100, 4);
    sharesAdded += row.share;
  }
  result.weightSum = roundTo(weightSum, 4);
  result.sumShares = roundTo(sharesAdded);
  return result;
}

std::string allocationToTsv(const Allocation& allocation) {
  std::string out = "行\t权重\t比例\t分摊金额";
  int lastLine = 0;
  auto row = allocation.rows.begin();
  auto skipped = allocation.skippedLines.begin();
  // Through the last non-empty line; the empty lines between are those with neither.
  while (row != allocation.rows.end() || skipped != allocation.skippedLines.end()) {
    const bool skippedFirst =
        row == allocation.rows.end() || (skipped != allocation.skippedLines.end() && *skipped < row->line);
    const int line = skippedFirst ? *skipped : row->line;
    out += std::string(static_cast<std::size_t>(std::max(0, line - lastLine - 1)), '\n');
    lastLine = line;
    out += '\n';
    if (row != allocation.rows.end() && row->line == line) {
      out += std::to_string(row->line) + '\t' + plainNumberText(row->weight) + '\t' +
             plainNumberText(row->ratio) + "%\t" + formatFixed(row->share);
      ++row;
    } else if (skipped != allocation.skippedLines.end() && *skipped == line) {
      // Its number alone: the line is there, and it took no share.
      out += std::to_string(line);
      ++skipped;
    }
  }
  out += "\n合计\t" + plainNumberText(allocation.weightSum) + "\t100%\t" + formatFixed(allocation.sumShares);
  return out;
}

}  // namespace tallyfold
