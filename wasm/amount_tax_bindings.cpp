// Amounts in uppercase and back, thousands, the pasted batches, VAT and the income taxes.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/pasted_lines.hpp"
#include "common/rate_note.hpp"
#include "common/result.hpp"
#include "tools/amount/amount_format.hpp"
#include "tools/amount/amount_text.hpp"
#include "tools/amount/format_batch.hpp"
#include "tools/amount/rmb_reader.hpp"
#include "tools/amount/rmb_uppercase.hpp"
#include "tools/amount/rmb_verify.hpp"
#include "tools/tax/bonus_tax.hpp"
#include "tools/tax/iit_rates.hpp"
#include "tools/tax/labor_income_tax.hpp"
#include "tools/tax/price_tax.hpp"
#include "tools/tax/price_tax_batch.hpp"
#include "tools/tax/salary_tax.hpp"
#include "tools/tax/salary_tax_year.hpp"
#include "tools/tax/vat_rates.hpp"
#include "wasm/js_values.hpp"

// val, ErrorCode and Result come with the conversions.
using emscripten::function;
using namespace tallyfold::js;

namespace {

// {ok: true, text, amount}: what the amount tools give.
val amountTextJs(const Result<tallyfold::AmountText>& result) {
  // Only fields that belong to the written amount are added here; the ok flag and the failure
  // shape come from resultJs, so this lambda has no error case to handle.
  return resultJs(result, [](val& out, const tallyfold::AmountText& written) {
    out.set("text", written.text);
    out.set("amount", written.amount);
  });
}

// The parameter is a std::string, so embind converts it at the call and throws when the page
// passes a number or undefined. Functions here that take a val turn it into text themselves and
// accept such values.
val rmbToUppercaseJs(const std::string& amountText) {
  return amountTextJs(tallyfold::rmbToUppercase(amountText));
}

val rmbParseUppercaseJs(const std::string& uppercaseText) {
  return resultJs(tallyfold::rmbParseUppercase(uppercaseText), [](val& out,
                                                                  const tallyfold::UppercaseReading& read) {
    out.set("text", read.text);
    out.set("amount", read.amount);
    // A reading without a standard text sets the property to null instead of leaving it out, so
    // the page can test one property that is present on each successful reading.
    out.set("standard", optionalJs(read.standard, [](const std::string& standard) { return val(standard); }));
    out.set("wellFormed", read.wellFormed);
  });
}

// Whether the two texts agree is reported in match, inside a successful result. The page therefore
// has to look at both: ok tells whether the comparison could be made, match tells how it came out.
val rmbVerifyJs(const std::string& amountText, const std::string& uppercaseText) {
  return resultJs(tallyfold::rmbVerify(amountText, uppercaseText),
                  [](val& out, const tallyfold::RmbCheck& check) {
                    out.set("match", check.match);
                    out.set("amount", check.amount);
                    out.set("rmb", check.rmb);
                    out.set("parsedAmount", check.parsedAmount);
                    out.set("wellFormed", check.wellFormed);
                  });
}

}  // namespace

// The block runs when the module starts and registers each function under the quoted name. Those
// strings are what the page calls, so changing one breaks its callers without any compile error.
EMSCRIPTEN_BINDINGS(amount_tools) {
  function("rmbToUppercase", &rmbToUppercaseJs);
  function("rmbParseUppercase", &rmbParseUppercaseJs);
  function("rmbVerify", &rmbVerifyJs);
}

namespace {

// Goes through amountTextJs like the uppercase conversion, so the page reads text and amount the
// same way from either tool.
val formatThousandsJs(const std::string& text, int digits) {
  return amountTextJs(tallyfold::formatThousands(text, digits));
}

val stripThousandsJs(const std::string& text) { return amountTextJs(tallyfold::stripThousands(text)); }

// A pasted column kept in the engine while its batch is computed a piece at a time, so
// that the text crosses into the engine once; the page deletes it when it is done.
class PastedColumn {
 public:
  // The split reads the member text_, not the parameter, which has been moved from by then. This
  // works because members are initialised in the order they are declared, text_ before lines_.
  explicit PastedColumn(std::string text)
      : text_(std::move(text)), lines_(tallyfold::splitPastedLines(text_)) {}
  // A copied column would hold lines pointing into the text of the original. Deleting the copy
  // operations also keeps the compiler from adding moves, which could leave the lines pointing at
  // the old place of a short string.
  PastedColumn(const PastedColumn&) = delete;
  PastedColumn& operator=(const PastedColumn&) = delete;

  // A double is JavaScript's own number type and holds whole counts exactly up to 2^53; first and
  // count come back from the page in the same type.
  double lineCount() const { return static_cast<double>(lines_.size()); }
  // The span borrows from this object and is usable only while the column exists, that is until
  // the page deletes its handle.
  std::span<const tallyfold::PastedLine> lines() const { return lines_; }

 private:
  // Must stay declared above lines_, because the constructor splits this member to fill them.
  std::string text_;  // the lines point into it
  // Filled once and not changed afterwards, so a position the page works out from one call still
  // names the same line in the next.
  std::vector<tallyfold::PastedLine> lines_;
};

// Lines [first, first + count) of the column as cells (see batch_cells.hpp), converted
// as `convert` names it (see readFormatConvert), thousands with `digits` decimals.
val formatBatchCellsJs(const PastedColumn& column, double first, double count, const std::string& convert,
                       int digits) {
  // Read from the inside out: cut the piece, convert its lines, write them as cells, hand the text
  // over. With first 200 and count 100 the piece is indexes 200 to 299. The temporary text lives
  // until the whole expression ends, so it is still there while longTextJs reads it.
  return longTextJs(tallyfold::formatBatchCells(
      tallyfold::formatBatchLines(tallyfold::pastedLinesPiece(column.lines(), first, count),
                                  tallyfold::readFormatConvert(convert), digits)));
}

// Only undefined, which is what a left-out argument becomes, selects inclusive here. Null and all
// other values go on to taxModeFromText, which decides what they mean.
tallyfold::TaxMode taxModeOf(const val& mode) {
  return mode.isUndefined() ? tallyfold::TaxMode::inclusive : tallyfold::taxModeFromText(textArgument(mode));
}

// Builds a new object on each call, so a page that changes what it received does not alter the
// engine's table.
val vatRateTableJs() {
  val table = val::object();
  table.set("version", std::string(tallyfold::vatRateTable.version));
  table.set("rates", arrayJs(tallyfold::vatRateTable.rates, [](const tallyfold::VatRate& rate) {
              val entry = val::object();
              entry.set("id", std::string(rate.id));
              entry.set("label", std::string(rate.label));
              entry.set("value", rate.value);
              entry.set("descriptionKey", std::string(rate.descriptionKey));
              return entry;
            }));
  return table;
}

// Gives a bare number or null, not an object with ok. Callers should compare with null, since a
// plain truth test in JavaScript would also reject 0.
val parseTaxRateJs(const val& text) { return optionalNumber(tallyfold::parseTaxRate(textArgument(text))); }

// How the custom rate field's text was read, for the note beside the result.
val taxRateNoteJs(const val& text) { return rateNoteJs(tallyfold::taxRateNote(textArgument(text))); }

// `rate` is a fraction (a number) or a rate text.
val splitPriceTaxJs(const std::string& amountText, const val& rate, const val& mode) {
  // Kept in a named variable because the text branch below passes a view of it. For a numeric rate
  // it stays empty and is not used.
  const std::string rateText = rate.isNumber() ? std::string() : textArgument(rate);
  // The JavaScript type picks the overload: the number 0.13 is passed on as a fraction, while the
  // text "13%" goes to the overload that reads rate texts. The explicit string_view makes that
  // second choice plain.
  const Result<tallyfold::PriceTaxSplit> result =
      rate.isNumber() ? tallyfold::splitPriceTax(amountText, rate.as<double>(), taxModeOf(mode))
                      : tallyfold::splitPriceTax(amountText, std::string_view(rateText), taxModeOf(mode));
  return resultJs(result, [](val& out, const tallyfold::PriceTaxSplit& split) {
    // The nested object repeats the keys excl, tax and incl but takes its values from split.lines;
    // the outer three come from the split itself. Mixing up the two sets would compile.
    val lines = val::object();
    lines.set("excl", split.lines.excl);
    lines.set("tax", split.lines.tax);
    lines.set("incl", split.lines.incl);
    // The mode is reported from the result, so a caller that left it out can see which one was
    // applied.
    out.set("mode", std::string(tallyfold::taxModeText(split.mode)));
    out.set("rate", split.rate);
    out.set("rateText", split.rateText);
    out.set("excl", split.excl);
    out.set("tax", split.tax);
    out.set("incl", split.incl);
    out.set("lines", lines);
  });
}

// The two-argument form of splitPriceTax: passing undefined as the mode makes taxModeOf choose
// inclusive.
val splitPriceTaxInclusiveJs(const std::string& amountText, const val& rate) {
  return splitPriceTaxJs(amountText, rate, val::undefined());
}

// Use this count, not lineCount, to step through priceTaxBatchCells, because its pieces are cut
// from what priceTaxBatchLines returns and not from the raw lines.
double priceTaxBatchRowCountJs(const PastedColumn& column) {
  return static_cast<double>(tallyfold::priceTaxBatchRowCount(column.lines()));
}

// Rows [first, first + count) of the column's batch as cells (see price_tax_batch.hpp).
val priceTaxBatchCellsJs(const PastedColumn& column, double first, double count, double defaultRate,
                         const val& mode) {
  // priceTaxBatchLines sees the whole column before the piece is cut. Cutting first would apply it
  // to each piece separately, and first would then count raw lines instead of batch rows.
  return longTextJs(tallyfold::priceTaxBatchCells(tallyfold::splitPriceTaxLines(
      tallyfold::pastedLinesPiece(tallyfold::priceTaxBatchLines(column.lines()), first, count), defaultRate,
      taxModeOf(mode))));
}

// The batch's cells as the page holds them; a failed row is written with the text
// `messageOf(code)` gives: the message the page shows, in its language.
val priceTaxBatchTsvJs(const std::string& cells, const val& messageOf) {
  // The rows are rebuilt from the cells the page already holds, so copying the table does not
  // compute the batch again. The text has to keep the format that priceTaxBatchCells wrote.
  return longTextJs(
      tallyfold::priceTaxBatchTsv(tallyfold::priceTaxBatchRowsFromCells(cells), messageFunction(messageOf)));
}

val iitRateTableJs() {
  val table = val::object();
  table.set("version", std::string(tallyfold::iitRateTable.version));
  table.set("basicDeductionMonthly", tallyfold::iitRateTable.basicDeductionMonthly);
  table.set("brackets", arrayJs(tallyfold::iitRateTable.brackets, [](const tallyfold::IitBracket& bracket) {
              val entry = val::object();
              // A bracket without an upper limit has null here, so the page must check for it
              // before comparing an income with max.
              entry.set("max", optionalNumber(bracket.max));
              entry.set("rate", bracket.rate);
              // The constant that makes the tax equal to taxable income times rate minus this
              // amount, with no need to add up the lower brackets one by one.
              entry.set("quickDeduction", bracket.quickDeduction);
              return entry;
            }));
  return table;
}

// `input` is {month, gross, social, additional}; social and additional may be left out.
val computeSalaryTaxJs(const val& input) {
  const std::string month = memberText(input, "month");
  const std::string gross = memberText(input, "gross");
  const std::string social = memberText(input, "social");
  const std::string additional = memberText(input, "additional");
  // The braces fill the input by position, and all four values are strings, so swapping two of
  // them would still compile and give a wrong tax.
  return resultJs(tallyfold::computeSalaryTax({month, gross, social, additional}),
                  [](val& out, const tallyfold::SalaryTax& tax) {
                    out.set("gross", tax.gross);
                    out.set("social", tax.social);
                    out.set("additional", tax.additional);
                    out.set("cumulativeTaxable", tax.cumulativeTaxable);
                    out.set("cumulativeTax", tax.cumulativeTax);
                    out.set("monthTax", tax.monthTax);
                    out.set("netPay", tax.netPay);
                    out.set("ratePercent", tax.ratePercent);
                  });
}

// Fills an object it is given instead of making one, so bonusTax can put the fields at the top
// level and bonusTaxation can put them in a nested object. A field added here appears in both.
void setBonusTax(val& out, const tallyfold::BonusTax& tax) {
  out.set("bonus", tax.bonus);
  out.set("ratePercent", tax.ratePercent);
  out.set("quickDeduction", tax.quickDeduction);
  out.set("tax", tax.tax);
  out.set("net", tax.net);
  // Null when the bonus has no trap, so the page must test it before reading threshold or netGain.
  out.set("trap", optionalJs(tax.trap, [](const auto& trap) {
            val trapOut = val::object();
            trapOut.set("threshold", trap.threshold);
            trapOut.set("netGain", trap.netGain);
            return trapOut;
          }));
}

val bonusTaxJs(const val& text) { return resultJs(tallyfold::bonusTax(textArgument(text)), setBonusTax); }

// `input` is {bonus, salaryIncome, social, additional, other}; all but the bonus may be
// left out. {ok, bonus: {…bonusTax}, comparison: null or {taxableIncome, salaryTax,
// separateTax, combinedTax, lower: "separate" | "combined" | "equal", saving}}.
val bonusTaxationJs(const val& input) {
  const std::string bonus = memberText(input, "bonus");
  const std::string salaryIncome = memberText(input, "salaryIncome");
  const std::string social = memberText(input, "social");
  const std::string additional = memberText(input, "additional");
  const std::string other = memberText(input, "other");
  // Five strings matched by position, in the same order as the locals above.
  return resultJs(tallyfold::bonusTaxation({bonus, salaryIncome, social, additional, other}),
                  [](val& out, const tallyfold::BonusTaxation& taxation) {
                    // A separate object keeps these fields apart from comparison. Note that bonus
                    // is an object in this result, with the amount at bonus.bonus, whereas
                    // bonusTax gives the amount directly as bonus.
                    val bonusOut = val::object();
                    setBonusTax(bonusOut, taxation.bonus);
                    out.set("bonus", bonusOut);
                    out.set("comparison",
                            optionalJs(taxation.comparison, [](const tallyfold::BonusComparison& c) {
                              val comparison = val::object();
                              comparison.set("taxableIncome", c.taxableIncome);
                              comparison.set("salaryTax", c.salaryTax);
                              comparison.set("separateTax", c.separateTax);
                              comparison.set("combinedTax", c.combinedTax);
                              // The choice crosses as a name, so the page does not depend on the
                              // numeric order of the enum.
                              comparison.set("lower", std::string(tallyfold::bonusChoiceName(c.lower)));
                              comparison.set("saving", c.saving);
                              return comparison;
                            }));
                  });
}

std::string bonusSeparateTaxationUntilJs() { return std::string(tallyfold::bonusSeparateTaxationUntil); }

// In the batch this writes into a row that already has line and input, so a field added here must
// not reuse those names or error.
void setLaborIncomeTax(val& out, const tallyfold::LaborIncomeTax& tax) {
  out.set("income", tax.income);
  out.set("base", tax.base);
  out.set("ratePercent", tax.ratePercent);
  out.set("quickDeduction", tax.quickDeduction);
  out.set("tax", tax.tax);
  out.set("net", tax.net);
}

// `kind` is "labor", "author" or "royalty".
val laborIncomeTaxJs(const val& kind, const val& text) {
  // The view points into a temporary string that lasts until the end of this return statement.
  // Storing the view in a local first would leave it dangling.
  return resultJs(tallyfold::laborIncomeTax(std::string_view(textArgument(kind)), textArgument(text)),
                  setLaborIncomeTax);
}

// {rows, tsv}: a row per pasted line, {line, input} and, for a non-empty line, either
// the fields of laborIncomeTax or `error`; the copied table with a failed row's text
// from `messageOf(code)` (the code itself when it is not a function). An unknown kind
// fails as laborIncomeTax does.
val laborIncomeBatchJs(const val& kind, const val& text, const val& messageOf) {
  // The call is qualified because the local variable has the same name and would hide the function
  // in its own initialiser.
  const PropertyKeys& keys = tallyfold::js::keys();
  return resultJs(tallyfold::laborIncomeBatch(std::string_view(textArgument(kind)), textArgument(text)),
                  [&](val& out, const std::vector<tallyfold::LaborIncomeBatchRow>& rows) {
                    out.set("rows", arrayJs(rows, [&](const tallyfold::LaborIncomeBatchRow& row) {
                              val rowOut = val::object();
                              rowOut.set(keys.line, row.line);
                              rowOut.set(keys.input, row.input);
                              // A row has three outcomes. An empty optional is a blank line and
                              // keeps only line and input; otherwise the Result inside holds
                              // either the tax or an error code. The first test is on the
                              // optional, the second on the Result.
                              if (!row.result) return rowOut;
                              if (*row.result) {
                                setLaborIncomeTax(rowOut, row.result->value());
                              } else {
                                // One bad line marks only its own row, while the batch as a whole
                                // still has ok true. Rows carry no ok of their own, so the page
                                // recognises a failed one by error.
                                rowOut.set(keys.error, errorCodeJs(row.result->error()));
                              }
                              return rowOut;
                            }));
                    // Written from the same rows as the array above, so the copied table and the
                    // displayed one agree.
                    out.set("tsv", tallyfold::laborIncomeBatchTsv(rows, messageFunction(messageOf)));
                  });
}

// `input` is {gross, social, additional}. {ok, months: [{month, cumulativeTaxable,
// ratePercent, monthTax, netPay}] (January first), totalTax, totalNetPay, tsv}.
val salaryTaxYearJs(const val& input) {
  const std::string gross = memberText(input, "gross");
  const std::string social = memberText(input, "social");
  const std::string additional = memberText(input, "additional");
  return resultJs(tallyfold::salaryTaxYear({gross, social, additional}),
                  [](val& out, const tallyfold::SalaryTaxYear& year) {
                    // The month number comes from the position in the list: it is raised before
                    // use, so the first entry gets 1 and the second 2. This relies on arrayJs
                    // visiting the items once each, in order.
                    int number = 0;
                    out.set("months", arrayJs(year.months, [&](const tallyfold::SalaryTax& tax) {
                              val month = val::object();
                              month.set("month", ++number);
                              month.set("cumulativeTaxable", tax.cumulativeTaxable);
                              month.set("ratePercent", tax.ratePercent);
                              month.set("monthTax", tax.monthTax);
                              month.set("netPay", tax.netPay);
                              return month;
                            }));
                    out.set("totalTax", year.totalTax);
                    out.set("totalNetPay", year.totalNetPay);
                    out.set("tsv", tallyfold::salaryTaxYearTsv(year));
                  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(format_and_tax) {
  function("formatThousands", &formatThousandsJs);
  function("stripThousands", &stripThousandsJs);
  // The page holds a handle to an object in the module's memory, which is freed by calling
  // delete() on the handle. Only lineCount is exposed; the lines stay in the engine and are
  // reached by passing the handle to the batch functions.
  emscripten::class_<PastedColumn>("PastedColumn")
      .constructor<std::string>()
      .function("lineCount", &PastedColumn::lineCount);
  function("formatBatchCells", &formatBatchCellsJs);
  function("vatRateTable", &vatRateTableJs);
  function("parseTaxRate", &parseTaxRateJs);
  function("taxRateNote", &taxRateNoteJs);
  // Embind tells overloads apart by the number of arguments alone, here three or two. Another
  // overload of this name needs a different count, and a call with any other count throws.
  function("splitPriceTax", &splitPriceTaxJs);
  function("splitPriceTax", &splitPriceTaxInclusiveJs);
  function("priceTaxBatchRowCount", &priceTaxBatchRowCountJs);
  function("priceTaxBatchCells", &priceTaxBatchCellsJs);
  function("priceTaxBatchTsv", &priceTaxBatchTsvJs);
  function("iitRateTable", &iitRateTableJs);
  // Bound without a wrapper, so its C++ parameters and return value are converted by embind
  // directly and no ok object is built around the answer.
  function("taxOnCumulative", &tallyfold::taxOnCumulative);
  function("computeSalaryTax", &computeSalaryTaxJs);
  function("salaryTaxYear", &salaryTaxYearJs);
  function("bonusTax", &bonusTaxJs);
  function("bonusTaxation", &bonusTaxationJs);
  function("bonusSeparateTaxationUntil", &bonusSeparateTaxationUntilJs);
  function("laborIncomeTax", &laborIncomeTaxJs);
  function("laborIncomeBatch", &laborIncomeBatchJs);
}
