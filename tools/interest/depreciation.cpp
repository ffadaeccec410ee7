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
std::vector<DepreciationRow> monthlyRows(double cost, double depreciable, double monthly, int years) {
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

// Each year's amount (never more than is left above the salvage) spread over its
// months: roundTo(amount / 12) in months 1-11, never more than the year has left,
// and the rest in month 12.
std::vector<DepreciationRow> monthsOfYears(double cost, double depreciable,
                                           const std::vector<double>& yearAmounts) {
  const int years = static_cast<int>(yearAmounts.size());
  std::vector<DepreciationRow> rows;
  rows.reserve(yearAmounts.size() * 12);
  double accumulated = 0;
  for (int year = 1; year <= years; ++year) {
    const double yearEnd =
        year == years
            ? depreciable
            : roundTo(accumulated + std::min(yearAmounts[year - 1], roundTo(depreciable - accumulated)));
    const double share = roundTo(roundTo(yearEnd - accumulated) / 12);
    for (int month = 1; month <= 12; ++month) {
      const double left = roundTo(yearEnd - accumulated);
      const double amount = month == 12 ? left : std::min(share, left);
      accumulated = month == 12 ? yearEnd : roundTo(accumulated + amount);
      rows.push_back(
          {(year - 1) * 12 + month, year, month, amount, accumulated, roundTo(cost - accumulated)});
    }
  }
  return rows;
}

// Twice the straight-line rate on the book value, until the last two years share
// what is left above the salvage.
std::vector<double> doubleDecliningYears(double cost, double salvage, int years) {
  std::vector<double> amounts;
  double bookValue = cost;
  for (int year = 1; year <= years; ++year) {
    const double aboveSalvage = roundTo(bookValue - salvage);
    double amount = aboveSalvage;
    if (year <= years - 2) {
      amount = std::min(roundTo((bookValue * 2) / years), aboveSalvage);
    } else if (year == years - 1) {
      amount = roundTo(aboveSalvage / 2);
    }
    amounts.push_back(amount);
    bookValue = roundTo(bookValue - amount);
  }
  return amounts;
}

// The remaining years' digits over their sum, the last year taking the rest.
std::vector<double> sumOfYearsDigitsYears(double depreciable, int years) {
  const double digitSum = years * (years + 1) / 2.0;
  std::vector<double> amounts;
  double accumulated = 0;
  for (int year = 1; year <= years; ++year) {
    const double amount = year == years ? roundTo(depreciable - accumulated)
                                        : roundTo((depreciable * (years - year + 1)) / digitSum);
    amounts.push_back(amount);
    accumulated = roundTo(accumulated + amount);
  }
  return amounts;
}

std::vector<DepreciationYear> yearsOf(const std::vector<DepreciationRow>& schedule) {
  std::vector<DepreciationYear> years;
  for (const DepreciationRow& row : schedule) {
    if (years.empty() || years.back().year != row.year) years.push_back({row.year, 0, 0, 0});
    years.back().amount += row.amount;
    years.back().accumulated = row.accumulated;
    years.back().bookValue = row.bookValue;
  }
  for (DepreciationYear& year : years) year.amount = roundTo(year.amount);
  return years;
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

std::string_view depreciationMethodName(DepreciationMethod method) {
  switch (method) {
    case DepreciationMethod::doubleDeclining: return "doubleDeclining";
    case DepreciationMethod::sumOfYearsDigits: return "sumOfYearsDigits";
    case DepreciationMethod::straightLine: break;
  }
  return "straightLine";
}

std::optional<DepreciationMethod> parseDepreciationMethod(std::string_view text) {
  for (const DepreciationMethod method :
       {DepreciationMethod::straightLine, DepreciationMethod::doubleDeclining,
        DepreciationMethod::sumOfYearsDigits}) {
    if (text == depreciationMethodName(method)) return method;
  }
  // A record without a method is the plain straight line.
  if (text.empty()) return DepreciationMethod::straightLine;
  return std::nullopt;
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
  const std::optional<DepreciationMethod> method = parseDepreciationMethod(input.method);
  if (!method) return ErrorCode::invalidMethod;
  std::optional<YearMonth> startMonth;
  if (!trimWhiteSpace(input.startMonth).empty()) {
    startMonth = parseYearMonth(input.startMonth);
    if (!startMonth || startMonth->year + (startMonth->month - 1 + *years * 12 - 1) / 12 > 9999) {
      return ErrorCode::invalidStartMonth;
    }
  }

  Depreciation result;
  result.cost = roundTo(*cost);
  result.salvage = roundTo(salvage);
  result.salvagePercent = salvageRead->percentOfCost;
  result.years = *years;
  result.depreciable = roundTo(*cost - salvage);
  result.annual = roundTo(result.depreciable / *years);
  result.monthly = roundTo(result.depreciable / (*years * 12));
  result.method = *method;
  result.startMonth = startMonth;
  if (*method == DepreciationMethod::straightLine) {
    result.schedule = monthlyRows(*cost, result.depreciable, result.monthly, *years);
  } else {
    // Year by year in cents, so the book value ends at the salvage value itself
    // (for amounts typed with more than two decimals, too).
    result.depreciable = roundTo(result.cost - result.salvage);
    const std::vector<double> amounts = *method == DepreciationMethod::doubleDeclining
                                            ? doubleDecliningYears(result.cost, result.salvage, *years)
                                            : sumOfYearsDigitsYears(result.depreciable, *years);
    result.schedule = monthsOfYears(result.cost, result.depreciable, amounts);
  }
  result.yearly = yearsOf(result.schedule);
  if (*method != DepreciationMethod::straightLine) {
    result.annual = result.yearly.front().amount;
    result.monthly = result.schedule.front().amount;
  }
  return result;
}

}  // namespace tallyfold
