#pragma once
// The withholding rate table for residents' wages and salaries, applied to amounts
// accumulated since January (and to a year's comprehensive income, which it equals),
// the monthly table the year-end bonus is taxed by, and the tax such a table gives.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tallyfold {

struct IitBracket {
  std::optional<double> max;  // inclusive upper bound of cumulative taxable income; none for the last
  double rate;                // fraction
  double quickDeduction;
};

struct IitRateTable {
  std::string_view version;
  double basicDeductionMonthly;
  std::array<IitBracket, 7> brackets;  // ascending
};

inline constexpr IitRateTable iitRateTable{
    "2025",
    5000,
    {{
        {36000, 0.03, 0},
        {144000, 0.10, 2520},
        {300000, 0.20, 16920},
        {420000, 0.25, 31920},
        {660000, 0.30, 52920},
        {960000, 0.35, 85920},
        {std::nullopt, 0.45, 181920},
    }},
};

// The annual table with its bounds and quick deductions divided by 12: a year-end bonus
// taxed on its own takes the bracket of a twelfth of itself.
inline constexpr std::array<IitBracket, 7> monthlyRateBrackets{{
    {3000, 0.03, 0},
    {12000, 0.10, 210},
    {25000, 0.20, 1410},
    {35000, 0.25, 2660},
    {55000, 0.30, 4410},
    {80000, 0.35, 7160},
    {std::nullopt, 0.45, 15160},
}};

// The bracket of an amount in an ascending table whose last bracket has no bound; a
// bound belongs to the lower bracket, and amounts below zero to the first.
const IitBracket& bracketFor(std::span<const IitBracket> brackets, double amount);

// bracketFor(iitRateTable.brackets, taxable).
const IitBracket& iitBracketFor(double taxable);

// amount x rate - quick deduction, to cents, on max(taxable, 0).
// taxOnCumulative(72000) == 4680
double taxOnCumulative(double taxable);

}  // namespace tallyfold
