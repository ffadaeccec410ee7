/*
 * Works out one month's withholding as the difference of two year-to-date taxes: the tax on months
 * 1 to m less the tax on months 1 to m - 1. All four text fields are read before any arithmetic,
 * in the order that decides which error is returned. The same cumulative taxable amount then gives
 * both the tax and the displayed rate.
 */
#include "tools/tax/salary_tax.hpp"

#include <cmath>
#include <optional>

#include "common/amount_helpers.hpp"
#include "common/white_space.hpp"
#include "tools/tax/iit_rates.hpp"
#include "tools/tax/non_negative.hpp"

namespace tallyfold {

namespace {

std::optional<double> readMonth(std::string_view text) {
  const std::optional<double> month = leadingInteger(trimWhiteSpace(text));
  // The range alone would let NaN through, since NaN is neither below 1 nor above 12.
  if (!month || !std::isfinite(*month) || *month < 1 || *month > 12) return std::nullopt;
  return month;
}

std::optional<double> readPay(std::string_view text) {
  const std::optional<double> amount = parseAmount(text);
  if (!amount || *amount < 0) return std::nullopt;
  return amount;
}

// Only truly empty text is left out; white space alone is a typing slip and fails.
std::optional<double> readDeduction(std::string_view text) { return text.empty() ? 0.0 : readPay(text); }

// Deductions above the pay give 0, never a negative taxable amount.
double cumulativeTaxable(double gross, double deduction, double months) {
  return roundTo(nonNegative(gross * months - deduction * months), 2);
}

}  // namespace

Result<SalaryTax> computeSalaryTax(const SalaryTaxInput& input) {
  const std::optional<double> month = readMonth(input.month);
  if (!month) return ErrorCode::invalidMonth;
  const std::optional<double> gross = readPay(input.gross);
  if (!gross) return ErrorCode::invalidGross;
  const std::optional<double> social = readDeduction(input.social);
  if (!social) return ErrorCode::invalidSocial;
  const std::optional<double> additional = readDeduction(input.additional);
  if (!additional) return ErrorCode::invalidAdditional;

  const double deduction = iitRateTable.basicDeductionMonthly + *social + *additional;
  SalaryTax result;
  result.gross = roundTo(*gross, 2);
  result.social = roundTo(*social, 2);
  result.additional = roundTo(*additional, 2);
  result.cumulativeTaxable = cumulativeTaxable(*gross, deduction, *month);
  result.cumulativeTax = taxOnCumulative(result.cumulativeTaxable);
  // January has no earlier months. For month 12 with pay 15000 and deductions of 9000 in all,
  // 72000 is taxed 4680 and 66000 is taxed 4080, so monthTax is 600.
  const double previousTax =
      *month == 1 ? 0 : taxOnCumulative(cumulativeTaxable(*gross, deduction, *month - 1));
  result.monthTax = roundTo(nonNegative(result.cumulativeTax - previousTax), 2);
  result.netPay = roundTo(*gross - *social - result.monthTax, 2);
  result.ratePercent = roundTo(iitBracketFor(result.cumulativeTaxable).rate * 100, 0);
  return result;
}

}  // namespace tallyfold
