#include "tools/interest/depreciation.hpp"

#include <algorithm>
#include <cmath>

#include "common/amount_helpers.hpp"
#include "common/count_text.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

namespace {

// Every month takes the monthly amount, the last one what is left. When the
// rounded monthly amount is too large for the life, a month never takes more than
// is left, so the book value stops at the salvage value instead of passing it.
std::vector<DepreciationRow> monthlyRows(double cost, double depreciable, double monthly,
                                         int years) {
  const int months = years * 12;
  std::vector<DepreciationRow> rows;
  rows.reserve(static_cast<std::size_t>(months));
  double accumulated = 0;
  for (int period = 1; period <= months; ++period) {
    const double left = roundTo(depreciable - accumulated);
    const double amount = period == months ? left : std::min(monthly, left);
    // The last month closes at the depreciable amount itself: above about 10^13 a sum
    // of cent values, rounded again, can land a cent or two beside it.
    accumulated = period == months ? depreciable : roundTo(accumulated + amount);
    rows.push_back({period, (period + 11) / 12, (period - 1) % 12 + 1, amount, accumulated,
                    roundTo(cost - accumulated)});
  }
  return rows;
}

}  // namespace

std::optional<Salvage> parseSalvage(std::string_view text, double cost) {
  if (text.empty()) return Salvage{};
  const std::string_view trimmed = trimWhiteSpace(text);
  for (std::string_view percentSign : {"%", "\uFF05"}) {
    if (!trimmed.ends_with(percentSign)) continue;
    const std::optional<double> percent = parseAmount(trimmed.substr(0, trimmed.size() - percentSign.size()));
    if (!percent || *percent < 0) return std::nullopt;
    const double amount = roundTo((cost * *percent) / 100);
    if (!std::isfinite(amount)) return std::nullopt;
    return Salvage{amount, *percent};
  }
  const std::optional<double> amount = parseAmount(text);
  if (!amount || *amount < 0) return std::nullopt;
  return Salvage{*amount, std::nullopt};
}

std::optional<int> parseUsefulYears(std::string_view text) {
  const std::optional<CountText> years = readCount(text);
  if (!years || !(years->unit.empty() || years->unit == "年")) return std::nullopt;
  if (!(years->value >= 1 && years->value <= maxUsefulYears)) return std::nullopt;
  return static_cast<int>(years->value);
}

Result<Depreciation> computeDepreciation(const DepreciationInput& input) {
  const std::optional<double> cost = parseAmount(input.cost);
  if (!cost || *cost <= 0) return ErrorCode::invalidCost;
  const std::optional<Salvage> salvageRead = parseSalvage(input.salvage, *cost);
  if (!salvageRead) return ErrorCode::invalidSalvage;
  const double salvage = salvageRead->amount;
  if (salvage >= *cost) return ErrorCode::salvageTooHigh;
  const std::optional<int> years = parseUsefulYears(input.years);
  if (!years) return ErrorCode::invalidYears;

  Depreciation result;
  result.cost = roundTo(*cost);
  result.salvage = roundTo(salvage);
  result.salvagePercent = salvageRead->percentOfCost;
  result.years = *years;
  result.depreciable = roundTo(*cost - salvage);
  result.annual = roundTo(result.depreciable / *years);
  result.monthly = roundTo(result.depreciable / (*years * 12));
  result.schedule = monthlyRows(*cost, result.depreciable, result.monthly, *years);
  return result;
}

}  // namespace tallyfold
