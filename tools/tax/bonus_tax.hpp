#pragma once
// The year-end bonus (全年一次性奖金) taxed on its own by the monthly table, the
// amounts just above a bracket's bound where paying more leaves the employee less, and
// whether taxing it on its own or with the year's salary costs less.
#include <optional>
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

// The last day a bonus may be paid and still be taxed on its own: the separate
// taxation was extended to the end of 2027 by the Ministry of Finance and the State
// Taxation Administration's announcement No. 30 of 2023 (财政部 税务总局公告2023年第30号).
inline constexpr std::string_view bonusSeparateTaxationUntil = "2027-12-31";

// Paying `threshold` instead would leave the employee `netGain` more.
struct BonusTrap {
  double threshold = 0;  // a bound of the monthly table times 12
  double netGain = 0;
};

struct BonusTax {
  double bonus = 0;  // to cents
  double ratePercent = 0;
  double quickDeduction = 0;
  double tax = 0;
  double net = 0;
  std::optional<BonusTrap> trap;  // set when the bonus lies in a trap
};

// The bracket is the first whose bound is at least bonus / 12; tax = bonus x rate - quick
// deduction, to cents, not below 0. bonusTax("38566.66")->trap == {36000, 0.01}.
// Fails with "invalidBonus" for text that is not an amount from 0 below 10^13.
Result<BonusTax> bonusTax(std::string_view bonusText);

// The year's other income and deductions, each empty when not given.
struct BonusTaxationInput {
  std::string_view bonus;
  std::string_view salaryIncome;  // the year's wages and salaries without the bonus
  std::string_view social;        // the year's special deductions (social insurance, housing fund)
  std::string_view additional;    // the year's special additional deductions
  std::string_view other;         // other deductions allowed by law
};

enum class BonusChoice { separate, combined, equal };

struct BonusComparison {
  double taxableIncome = 0;  // salary - 60 000 - deductions; may be below 0
  double salaryTax = 0;      // on taxableIncome by the annual table
  double separateTax = 0;    // salaryTax + the bonus's own tax
  double combinedTax = 0;    // on taxableIncome + bonus by the annual table
  BonusChoice lower = BonusChoice::equal;
  double saving = 0;  // |separateTax - combinedTax|
};

struct BonusTaxation {
  BonusTax bonus;
  std::optional<BonusComparison> comparison;  // when the year's salary is given
};

// The bonus's own tax and, with the year's salary, both ways of taxing it. Fails with
// the first of "invalidBonus", "invalidSalaryIncome" (also when deductions are given
// without the salary), "invalidSocial", "invalidAdditional" and "invalidOtherDeductions".
Result<BonusTaxation> bonusTaxation(const BonusTaxationInput& input);

// "separate", "combined" or "equal".
std::string_view bonusChoiceName(BonusChoice choice);

}  // namespace tallyfold
