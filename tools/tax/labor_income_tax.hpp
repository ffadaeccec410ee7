#pragma once
// The tax to withhold from a one-off payment to an individual: remuneration for labour
// services (劳务报酬), for authorship (稿酬) and royalties (特许权使用费), one payment
// at a time or a pasted column of them.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"
#include "tools/tax/iit_rates.hpp"

namespace tallyfold {

enum class IncomeKind { labor, author, royalty };

// The withholding table of labour remuneration, by the taxable base of one payment.
inline constexpr std::array<IitBracket, 3> laborRateBrackets{{
    {20000, 0.20, 0},
    {50000, 0.30, 2000},
    {std::nullopt, 0.40, 7000},
}};

struct LaborIncomeTax {
  double income = 0;  // to cents
  double base = 0;    // the taxable base
  double ratePercent = 0;
  double quickDeduction = 0;
  double tax = 0;
  double net = 0;
};

// Base: up to 4 000, the payment less 800 (not below 0); above, 80 % of it; authorship
// then counts 70 % of that. Labour remuneration by laborRateBrackets, the others at 20 %.
// laborIncomeTax(IncomeKind::labor, "30000")->tax == 5200.
// Fails with "invalidIncome" for text that is not an amount above 0 and below 10^13.
Result<LaborIncomeTax> laborIncomeTax(IncomeKind kind, std::string_view incomeText);

// The same with the kind as text: "labor", "author" or "royalty"; "invalidIncomeKind"
// for any other.
Result<LaborIncomeTax> laborIncomeTax(std::string_view kind, std::string_view incomeText);

struct LaborIncomeBatchRow {
  int line = 0;       // the pasted line's number, 1-based
  std::string input;  // the line trimmed; empty for an empty line
  // For a non-empty line: its tax, or why there is none.
  std::optional<Result<LaborIncomeTax>> result;
};

// One row per pasted line, empty lines included, each line one payment of `kind`; a
// line of several tab-separated cells is "severalColumns".
std::vector<LaborIncomeBatchRow> laborIncomeBatch(IncomeKind kind, std::string_view text);

// The same with the kind as text, read as laborIncomeTax reads it.
Result<std::vector<LaborIncomeBatchRow>> laborIncomeBatch(std::string_view kind, std::string_view text);

// The rows as a tab-separated table under a Chinese header, one line per pasted line
// in the pasted order (an empty line for an empty one), so that it lines up beside the
// pasted column. A failed row's second cell is `errorText` of its code.
std::string laborIncomeBatchTsv(const std::vector<LaborIncomeBatchRow>& rows,
                                const std::function<std::string(ErrorCode)>& errorText);

}  // namespace tallyfold
