#pragma once
// Depreciation over whole years, scheduled month by month: straight line, double-
// declining balance or sum-of-years'-digits. The last month takes the rounding
// remainder so the accumulated total ends at the depreciable amount exactly.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"
#include "tools/dates/year_month_text.hpp"

namespace tallyfold {

// Longer lives are refused as "invalidYears": a century is beyond any asset, and
// every month is a row the page draws.
inline constexpr int maxUsefulYears = 100;

struct DepreciationInput {
  std::string cost;
  std::string salvage;  // empty text means no salvage
  std::string years;
  std::string method;      // "straightLine" (also when empty), "doubleDeclining", "sumOfYearsDigits"
  std::string startMonth;  // the first month depreciated, "2026-04"; empty for none
};

enum class DepreciationMethod { straightLine, doubleDeclining, sumOfYearsDigits };

struct DepreciationRow {
  int period = 0;  // [1, 12 * years]
  int year = 0;    // [1, years]
  int month = 0;   // [1, 12]
  double amount = 0;
  double accumulated = 0;
  double bookValue = 0;
};

// A year of use: its months added up, and where they leave the asset.
struct DepreciationYear {
  int year = 0;  // [1, years]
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
  DepreciationMethod method = DepreciationMethod::straightLine;
  std::optional<YearMonth> startMonth;  // the calendar month of period 1
  std::vector<DepreciationYear> yearly;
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

// "straightLine" or the empty text, "doubleDeclining", "sumOfYearsDigits".
std::optional<DepreciationMethod> parseDepreciationMethod(std::string_view text);
// The name the page gives the method, as parseDepreciationMethod reads it.
std::string_view depreciationMethodName(DepreciationMethod method);

// Cost 120000, salvage 5000, 5 years, straight line: 1916.67 a month for 59 months
// and 1916.47 in the 60th; annual 23000.00. The other methods depreciate year by year
// (D = cost - salvage in cents, N years), each year spread over its months as
// roundTo(year / 12) for months 1-11 and the rest in month 12:
// - double-declining: year y < N - 1 takes roundTo(book value × 2 / N), at most down
//   to the salvage; the last two years (every year when N <= 2) share what is left
//   above the salvage, year N - 1 taking half, so the book value ends at the salvage;
// - sum-of-years'-digits: year y < N takes roundTo(D × (N - y + 1) / (N(N + 1) / 2)),
//   year N the rest.
// For those two methods `annual` and `monthly` are the first year's and its first
// month's. No year or month takes more than is left, so the book value never passes
// the salvage value. Fails with "invalidCost" (unreadable, zero or below),
// "invalidSalvage" (unreadable or below zero), "salvageTooHigh" (not below the cost),
// "invalidYears", "invalidMethod" or "invalidStartMonth" (unreadable, or a last month
// after 9999-12), in that order.
Result<Depreciation> computeDepreciation(const DepreciationInput& input);

}  // namespace tallyfold
