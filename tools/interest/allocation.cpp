#include "tools/interest/allocation.hpp"

#include <cmath>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "common/pasted_lines.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

namespace {

// The trimmed non-empty lines of a pasted column, numbered among themselves.
std::vector<std::string_view> nonEmptyLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (const PastedLine& line : splitPastedLines(text)) {
    if (!line.text.empty()) lines.push_back(line.text);
  }
  return lines;
}

}  // namespace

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
  const std::vector<std::string_view> lines = nonEmptyLines(weightsText);
  if (lines.empty()) return ErrorCode::emptyLines;

  Allocation result;
  result.rows.reserve(lines.size());
  double weightSum = 0;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::optional<double> weight = parseWeight(lines[index]);
    if (!weight) continue;
    weightSum += *weight;
    result.rows.push_back({static_cast<int>(index) + 1, std::string(lines[index]), *weight, 0, 0});
  }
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
  for (const AllocationRow& row : allocation.rows) {
    out += '\n' + std::to_string(row.line) + '\t' + plainNumberText(row.weight) + '\t' +
           plainNumberText(row.ratio) + "%\t" + formatFixed(row.share);
  }
  out += "\n\n合计\t" + plainNumberText(allocation.weightSum) + "\t100%\t" +
         formatFixed(allocation.sumShares);
  return out;
}

}  // namespace tallyfold
