/*
 * Taxes a year-end bonus alone by the monthly table, looks for a smaller bonus that would leave
 * more in hand and, when a salary is given, sets the result against taxing both together. Text is
 * read into numbers first, and the first field that fails ends the call with its own error.
 * bonusTax and bonusTaxation share bonusTaxOf, whose rounded tax also feeds the comparison, so the
 * figures agree.
 */
#include "tools/tax/bonus_tax.hpp"

#include <cmath>

#include "common/amount_helpers.hpp"
#include "tools/tax/iit_rates.hpp"
#include "tools/tax/non_negative.hpp"
#include "tools/tax/tax_amount.hpp"

namespace tallyfold {

namespace {

constexpr int monthsPerYear = 12;

struct OwnTax {
  // Points into monthlyRateBrackets, which lives as long as the program, so copies of this struct
  // stay valid.
  const IitBracket* bracket;
  double tax;
  double net;
};

OwnTax ownTax(double bonus) {
  // The twelfth only picks the bracket; rate and quick deduction then apply once to the whole
  // bonus. 36000 gives 3000, still in the 3 % bracket, so the tax is 1080 and the net 34920.
  const IitBracket& bracket = bracketFor(monthlyRateBrackets, bonus / monthsPerYear);
  const double tax = roundTo(nonNegative(bonus * bracket.rate - bracket.quickDeduction), 2);
  return {&bracket, tax, roundTo(bonus - tax, 2)};
}

// Just above a bound the whole bonus moves to the higher rate, so the net falls below
// the net at the bound until the bonus has grown enough to make up the difference.
std::optional<BonusTrap> trapOf(double bonus, double net) {
  for (const IitBracket& bracket : monthlyRateBrackets) {
    if (!bracket.max) break;
    const double threshold = *bracket.max * monthsPerYear;
    // Strict, so a bonus exactly on a bound is not past it. For 38566.66 the bound 36000 nets
    // 34920 against 34919.99, a trap of 0.01.
    if (!(threshold < bonus)) continue;
    const double netAtThreshold = ownTax(threshold).net;
    if (net < netAtThreshold) return BonusTrap{threshold, roundTo(netAtThreshold - net, 2)};
  }
  return std::nullopt;
}

BonusTax bonusTaxOf(double bonus) {
  const OwnTax own = ownTax(bonus);
  BonusTax result;
  result.bonus = roundTo(bonus, 2);
  result.ratePercent = roundTo(own.bracket->rate * 100, 0);
  result.quickDeduction = own.bracket->quickDeduction;
  result.tax = own.tax;
  result.net = own.net;
  result.trap = trapOf(bonus, own.net);
  return result;
}

BonusComparison compare(double bonus, double ownBonusTax, double salaryIncome, double deductions) {
  const double basicDeduction = iitRateTable.basicDeductionMonthly * monthsPerYear;
  BonusComparison result;
  // Kept even below zero, so that deductions the salary could not use up still lower the combined
  // base. Salary 50000 with a bonus of 36000 gives -10000: salaryTax is 0, the separate way costs
  // 1080, and the combined way 780 on 26000.
  result.taxableIncome = roundTo(salaryIncome - basicDeduction - deductions, 2);
  result.salaryTax = taxOnCumulative(result.taxableIncome);
  result.separateTax = roundTo(result.salaryTax + ownBonusTax, 2);
  // To cents first: a sum one ulp past a bound would take the higher bracket.
  result.combinedTax = taxOnCumulative(roundTo(result.taxableIncome + bonus, 2));
  result.lower = result.separateTax < result.combinedTax   ? BonusChoice::separate
                 : result.combinedTax < result.separateTax ? BonusChoice::combined
                                                           : BonusChoice::equal;
  result.saving = roundTo(std::fabs(result.separateTax - result.combinedTax), 2);
  return result;
}

}  // namespace

Result<BonusTax> bonusTax(std::string_view bonusText) {
  const std::optional<double> bonus = readTaxAmount(bonusText);
  if (!bonus) return ErrorCode::invalidBonus;
  return bonusTaxOf(*bonus);
}

Result<BonusTaxation> bonusTaxation(const BonusTaxationInput& input) {
  const std::optional<double> bonus = readTaxAmount(input.bonus);
  if (!bonus) return ErrorCode::invalidBonus;
  BonusTaxation result;
  result.bonus = bonusTaxOf(*bonus);
  // Deductions typed without the salary they are taken from would be silently unused.
  if (input.salaryIncome.empty()) {
    if (!input.social.empty() || !input.additional.empty() || !input.other.empty()) {
      return ErrorCode::invalidSalaryIncome;
    }
    // Without a salary there is nothing to compare, and comparison stays unset.
    return result;
  }
  const std::optional<double> salaryIncome = readTaxAmount(input.salaryIncome);
  if (!salaryIncome) return ErrorCode::invalidSalaryIncome;
  const std::optional<double> social = readOptionalTaxAmount(input.social);
  if (!social) return ErrorCode::invalidSocial;
  const std::optional<double> additional = readOptionalTaxAmount(input.additional);
  if (!additional) return ErrorCode::invalidAdditional;
  const std::optional<double> other = readOptionalTaxAmount(input.other);
  if (!other) return ErrorCode::invalidOtherDeductions;
  result.comparison = compare(*bonus, result.bonus.tax, *salaryIncome, *social + *additional + *other);
  return result;
}

std::string_view bonusChoiceName(BonusChoice choice) {
  switch (choice) {
    case BonusChoice::separate: return "separate";
    case BonusChoice::combined: return "combined";
    case BonusChoice::equal: break;
  }
  return "equal";
}

}  // namespace tallyfold
