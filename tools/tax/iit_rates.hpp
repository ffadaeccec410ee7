#pragma once
// The withholding rate table for residents' wages and salaries, applied to amounts
// accumulated since January, and the tax it gives on such an amount.
#include <array>
#include <optional>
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

// The bracket of a cumulative taxable amount; a bound belongs to the lower bracket,
// and amounts below zero to the first.
const IitBracket& iitBracketFor(double taxable);

// amount x rate - quick deduction, to cents, on max(taxable, 0).
// taxOnCumulative(72000) == 4680
double taxOnCumulative(double taxable);

}  // namespace tallyfold
