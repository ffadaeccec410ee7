#pragma once
// Straight-line depreciation over whole years, scheduled month by month; the last
// month takes the rounding remainder so the accumulated total ends at the
// depreciable amount exactly.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"

namespace tallyfold {

// Longer lives are refused as "invalidYears": a century is beyond any asset, and
// every month is a row the page draws.
inline constexpr int maxUsefulYears = 100;

struct DepreciationInput {
  std::string cost;
  std::string salvage;  // empty text means no salvage
  std::string years;
};

struct DepreciationRow {
  int period = 0;  // [1, 12 * years]
  int year = 0;    // [1, years]
  int month = 0;   // [1, 12]
  double amount = 0;
  double accumulated = 0;
  double bookValue = 0;
};

struct Depreciation {
  double cost = 0;
  double salvage = 0;
  std::optional<double> salvagePercent;  // the salvage typed as a percentage of the cost
  int years = 0;
  double depreciable = 0;
  double annual = 0;  // computed from the depreciable amount, not twelve months
  double monthly = 0;
  std::vector<DepreciationRow> schedule;
};

struct Salvage {
  double amount = 0;
  std::optional<double> percentOfCost;  // set when typed as a percentage: "5%" -> 5
};

// A salvage value: empty text (no characters at all) is none; text ending in "%" or
// "％" is that percentage of the cost, rounded to cents ("5%" of 120000 is 6000);
// otherwise an amount by parseAmount. Negative or unreadable text has no value.
std::optional<Salvage> parseSalvage(std::string_view text, double cost);

// A useful life in whole years, 1 to maxUsefulYears: "5" and "5年". A fraction
// ("2.5"), any other word after the number ("5个月"), "0", "" and "101" have no value.
std::optional<int> parseUsefulYears(std::string_view text);

// Cost 120000, salvage 5000, 5 years: 1916.67 a month for 59 months and 1916.47 in
// the 60th; annual 23000.00. Fails with "invalidCost" (unreadable, zero or below),
// "invalidSalvage" (unreadable or below zero), "salvageTooHigh" (not below the cost)
// or "invalidYears", in that order.
Result<Depreciation> computeDepreciation(const DepreciationInput& input);

}  // namespace tallyfold
