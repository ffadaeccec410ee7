/*
 * Works out the tax withheld from single payments and lays out a pasted column of them as a table.
 * A payment is first cut to a taxable base that depends on its size and kind, and the kind then
 * decides between the progressive table and a flat rate. The batch runs each non-empty line
 * through the same single-payment calculation, so one bad line leaves the others' results intact.
 */
#include "tools/tax/labor_income_tax.hpp"

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "common/pasted_lines.hpp"
#include "tools/tax/non_negative.hpp"
#include "tools/tax/tax_amount.hpp"

namespace tallyfold {

namespace {

constexpr double smallPaymentLimit = 4000;  // up to it, a fixed 800 is deducted
constexpr double smallPaymentDeduction = 800;
constexpr double expenseShare = 0.8;  // above it, 20 % is deducted
constexpr double authorshipShare = 0.7;
// Shaped as a bracket without a bound or quick deduction, so laborIncomeTax needs one formula for
// all kinds.
constexpr IitBracket flatRate{std::nullopt, 0.20, 0};

double taxableBase(IncomeKind kind, double income) {
  // The two rules meet at the limit: 4000 - 800 and 4000 x 0.8 are both 3200, so the base does not
  // jump there. A payment of 800 or less has a base of 0.
  const double base = income <= smallPaymentLimit ? roundTo(nonNegative(income - smallPaymentDeduction), 2)
                                                  : roundTo(income * expenseShare, 2);
  // Applied to the base already rounded to cents: 30000 for authorship gives 24000, then 16800,
  // and a tax of 3360.
  return kind == IncomeKind::author ? roundTo(base * authorshipShare, 2) : base;
}

const IitBracket& bracketOf(IncomeKind kind, double base) {
  return kind == IncomeKind::labor ? bracketFor(laborRateBrackets, base) : flatRate;
}

Result<IncomeKind> incomeKindFromText(std::string_view text) {
  if (text == "labor") return IncomeKind::labor;
  if (text == "author") return IncomeKind::author;
  if (text == "royalty") return IncomeKind::royalty;
  return ErrorCode::invalidIncomeKind;
}

}  // namespace

Result<LaborIncomeTax> laborIncomeTax(IncomeKind kind, std::string_view incomeText) {
  const std::optional<double> income = readTaxAmount(incomeText);
  // Zero reads as an amount but is refused here, since a payment must be above 0.
  if (!income || !(*income > 0)) return ErrorCode::invalidIncome;
  LaborIncomeTax result;
  result.income = roundTo(*income, 2);
  result.base = taxableBase(kind, *income);
  const IitBracket& bracket = bracketOf(kind, result.base);
  result.ratePercent = roundTo(bracket.rate * 100, 0);
  result.quickDeduction = bracket.quickDeduction;
  // No floor at zero is needed: just above 20000 the 30 % bracket already gives about 6000 - 2000,
  // and the higher one more.
  result.tax = roundTo(result.base * bracket.rate - bracket.quickDeduction, 2);
  result.net = roundTo(*income - result.tax, 2);
  return result;
}

Result<LaborIncomeTax> laborIncomeTax(std::string_view kind, std::string_view incomeText) {
  const Result<IncomeKind> known = incomeKindFromText(kind);
  if (!known) return known.error();
  return laborIncomeTax(*known, incomeText);
}

std::vector<LaborIncomeBatchRow> laborIncomeBatch(IncomeKind kind, std::string_view text) {
  std::vector<LaborIncomeBatchRow> rows;
  for (const PastedLine& line : splitPastedLines(text)) {
    LaborIncomeBatchRow& row = rows.emplace_back();
    row.line = line.number;
    row.input = line.text;
    // The row stays with its number and no result, which marks an empty line as distinct from a
    // failed one.
    if (line.text.empty()) continue;
    // The amount reader drops white space inside a number, so a row's cells would run together.
    row.result = line.text.find('\t') == std::string_view::npos
                     ? laborIncomeTax(kind, line.text)
                     : Result<LaborIncomeTax>(ErrorCode::severalColumns);
  }
  return rows;
}

Result<std::vector<LaborIncomeBatchRow>> laborIncomeBatch(std::string_view kind, std::string_view text) {
  const Result<IncomeKind> known = incomeKindFromText(kind);
  if (!known) return known.error();
  return laborIncomeBatch(*known, text);
}

std::string laborIncomeBatchTsv(const std::vector<LaborIncomeBatchRow>& rows,
                                const std::function<std::string(ErrorCode)>& errorText) {
  std::string tsv = "输入\t应纳税所得额\t税率\t速算扣除数\t应扣税额\t税后收入";
  for (const LaborIncomeBatchRow& row : rows) {
    tsv += '\n';
    // The line break is already written, so an empty line still takes up its place and later rows
    // stay level with the pasted column.
    if (!row.result) continue;
    tsv += row.input;
    tsv += '\t';
    if (!*row.result) {
      tsv += errorText(row.result->error());
      continue;
    }
    const LaborIncomeTax& tax = row.result->value();
    tsv += formatFixed(tax.base, 2) + '\t' + plainNumberText(tax.ratePercent) + "%\t" +
           formatFixed(tax.quickDeduction, 2) + '\t' + formatFixed(tax.tax, 2) + '\t' +
           formatFixed(tax.net, 2);
  }
  return tsv;
}

}  // namespace tallyfold
