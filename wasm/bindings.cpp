// The engine's face to the page: every function the views call, with results as
// plain JavaScript objects named as the views read them. The only file that knows
// Emscripten; each subsystem has its own block below.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/holidays/date_key.hpp"
#include "calendar/holidays/holiday_coverage.hpp"
#include "calendar/holidays/holiday_days.hpp"
#include "calendar/holidays/holiday_import.hpp"
#include "calendar/holidays/holiday_store.hpp"
#include "calendar/holidays/upcoming_holidays.hpp"
#include "calendar/lunar/calendar_argument.hpp"
#include "calendar/lunar/day_record.hpp"
#include "calendar/lunar/grid_step.hpp"
#include "calendar/lunar/lunar_day.hpp"
#include "calendar/lunar/lunar_month.hpp"
#include "calendar/lunar/lunar_year.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "calendar/lunar/solar_festival.hpp"
#include "calendar/lunar/solar_month.hpp"
#include "calendar/lunar/solar_term_day.hpp"
#include "calendar/lunar/solar_week.hpp"
#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "common/rate_note.hpp"
#include "tools/amount/amount_format.hpp"
#include "tools/amount/format_batch.hpp"
#include "tools/amount/rmb_reader.hpp"
#include "tools/amount/rmb_uppercase.hpp"
#include "tools/amount/rmb_verify.hpp"
#include "tools/dates/cheque_date.hpp"
#include "tools/dates/date_text.hpp"
#include "tools/dates/day_arithmetic.hpp"
#include "tools/interest/allocation.hpp"
#include "tools/interest/annual_rate.hpp"
#include "tools/interest/depreciation.hpp"
#include "tools/interest/depreciation_text.hpp"
#include "tools/interest/interest.hpp"
#include "tools/interest/loan_plan.hpp"
#include "tools/interest/loan_schedule.hpp"
#include "tools/tax/bonus_tax.hpp"
#include "tools/tax/iit_rates.hpp"
#include "tools/tax/labor_income_tax.hpp"
#include "tools/tax/price_tax.hpp"
#include "tools/tax/price_tax_batch.hpp"
#include "tools/tax/salary_tax.hpp"
#include "tools/tax/salary_tax_year.hpp"
#include "tools/tax/vat_rates.hpp"
#include "tools/validate/bank_card.hpp"
#include "tools/validate/credit_code.hpp"
#include "tools/validate/id_card.hpp"

using emscripten::function;
using emscripten::val;
using tallyfold::ErrorCode;
using tallyfold::Result;

namespace {

// The few ways a value crosses; every function below is built from them.

// A text argument or field as the page passes it: missing (undefined or null) is empty,
// any other value is taken as String() writes it.
std::string textArgument(const val& value) {
  if (value.isUndefined() || value.isNull()) return {};
  if (value.isString()) return value.as<std::string>();
  return val::global("String")(value).as<std::string>();
}

// A long text the page takes whole (a batch's cells, its copy): the browser's TextDecoder
// reads it straight from the module's memory, where embind's own conversion would first
// walk every byte in JavaScript.
val longTextJs(std::string_view text) {
  static const val decoder = val::global("TextDecoder").new_();
  return decoder.call<val>("decode", val(emscripten::typed_memory_view(
                                         text.size(), reinterpret_cast<const unsigned char*>(text.data()))));
}

// An input record as the views pass it; anything but an object reads as one without fields.
val recordArgument(const val& value) {
  return value.isNull() || value.typeOf().as<std::string>() != "object" ? val::object() : value;
}

// A text member of a record the page passes; missing members (or no record) are empty.
std::string memberText(const val& record, const char* name) {
  return textArgument(recordArgument(record)[name]);
}

// A number field as JavaScript's Number() reads it (undefined is NaN).
double numberField(const val& value) { return value.as<double>(); }

// A whole-number field; NaN and numbers out of range are 0 rather than undefined behaviour.
int wholeField(const val& value) {
  const double number = numberField(value);
  return number >= -2147483648.0 && number <= 2147483647.0 ? static_cast<int>(number) : 0;
}

val optionalWhole(std::optional<int> value) { return value ? val(*value) : val::null(); }

val optionalNumber(std::optional<double> value) { return value ? val(*value) : val::null(); }

// An array with the value `toJs` makes of each item of a vector or a fixed table.
template <class Items, class ToJs>
val arrayJs(const Items& items, ToJs toJs) {
  val out = val::array();
  std::size_t index = 0;
  for (const auto& item : items) out.set(index++, toJs(item));
  return out;
}

// An array of items that cross as they are: texts, numbers and the value objects
// registered below (one conversion per row instead of one call per property, which
// keeps a 1 200-row schedule quick).
template <class T>
val arrayJs(const std::vector<T>& items) {
  return arrayJs(items, [](const T& item) { return val(item); });
}

// The items of an array the page hands back, each read by `itemOf`; none when `items`
// is not an array.
template <class Item, class ItemOf>
std::vector<Item> listArgument(const val& items, ItemOf itemOf) {
  std::vector<Item> out;
  if (!items.isArray()) return out;
  const auto count = items["length"].as<std::size_t>();
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(itemOf(items[i]));
  return out;
}

// The rows the page hands back (what a function below gave it), each read by `rowOf`
// from a record. Field by field: a value-object conversion would throw on a row missing
// a field.
template <class Row, class RowOf>
std::vector<Row> rowsArgument(const val& rows, RowOf rowOf) {
  return listArgument<Row>(rows, [&](const val& row) { return rowOf(recordArgument(row)); });
}

// The property names of the records made many at a time (batch rows, calendar days),
// each made once: a key given as C text would be decoded again on every set.
struct PropertyKeys {
  val line{"line"}, input{"input"}, error{"error"};
  val year{"year"}, month{"month"}, day{"day"}, inMonth{"inMonth"}, solarLabel{"solarLabel"};
  val weekIndex{"weekIndex"}, weekName{"weekName"}, isWeekend{"isWeekend"};
  val lunarYear{"lunarYear"}, lunarMonth{"lunarMonth"}, lunarDay{"lunarDay"}, isLeap{"isLeap"};
  val lunarShort{"lunarShort"}, lunarFull{"lunarFull"}, term{"term"}, festival{"festival"};
  val ymd{"ymd"}, weekday{"weekday"}, holiday{"holiday"}, override{"override"}, isWorkday{"isWorkday"};
  val name{"name"}, daysUntil{"daysUntil"}, duration{"duration"}, startYmd{"startYmd"};
};

const PropertyKeys& keys() {
  static const PropertyKeys cached;
  return cached;
}

// {ok: false, error: "<code>"}: every failure reaches the page in this one shape, and
// the views map the code to a string key.
val failureJs(ErrorCode code) {
  val out = val::object();
  out.set("ok", false);
  out.set("error", std::string(tallyfold::errorCodeName(code)));
  return out;
}

// A failure as above, or {ok: true} with the fields `fill` sets from the value.
template <class T, class Fill>
val resultJs(const Result<T>& result, Fill fill) {
  if (!result) return failureJs(result.error());
  val out = val::object();
  out.set("ok", true);
  fill(out, *result);
  return out;
}

// A code the page can hold as a value: the name, or null for none.
val errorCodeJs(const std::optional<ErrorCode>& code) {
  return code ? val(std::string(tallyfold::errorCodeName(*code))) : val::null();
}

// {year, month, day}.
val dateJs(int year, int month, int day) {
  const PropertyKeys& keys = ::keys();
  val out = val::object();
  out.set(keys.year, year);
  out.set(keys.month, month);
  out.set(keys.day, day);
  return out;
}

// Null for none, or the value `toJs` makes of it.
template <class T, class ToJs>
val optionalJs(const std::optional<T>& value, ToJs toJs) {
  return value ? toJs(*value) : val::null();
}

// The text of a failed row in a copied table: what the page's `messageOf(code)` gives
// (the message it shows, in its language), or the code when it passed no function.
auto messageFunction(const val& messageOf) {
  const bool callable = messageOf.typeOf().as<std::string>() == "function";
  return [messageOf, callable](ErrorCode code) {
    const std::string name(tallyfold::errorCodeName(code));
    return callable ? textArgument(messageOf(name)) : name;
  };
}

val parseAmountJs(const std::string& text) { return optionalNumber(tallyfold::parseAmount(text)); }
val leadingNumberJs(const std::string& text) { return optionalNumber(tallyfold::leadingNumber(text)); }
val leadingIntegerJs(const std::string& text) { return optionalNumber(tallyfold::leadingInteger(text)); }
double roundToJs(double x, int n) { return tallyfold::roundTo(x, n); }
std::string formatFixedJs(double x, int n) { return tallyfold::formatFixed(x, n); }

}  // namespace

EMSCRIPTEN_BINDINGS(common) {
  function("parseAmount", &parseAmountJs);
  function("leadingNumber", &leadingNumberJs);
  function("leadingInteger", &leadingIntegerJs);
  function("roundTo", &roundToJs);
  function("formatFixed", &formatFixedJs);
  function("plainNumberText", &tallyfold::plainNumberText);
}

namespace {

// {ok, id, region, birth, gender, age, provinceKey, warnings}: age is null when the
// birth date lies after today, provinceKey null when the first two digits name no
// province-level region; warnings are codes. Today is the page's, so tests can fix it.
val validateIdCardJs(const std::string& text, int year, int month, int day) {
  const tallyfold::CivilDate today{year, month, day};
  return resultJs(tallyfold::validateIdCard(text), [today](val& out, const tallyfold::IdCheck& id) {
    out.set("id", id.id);
    out.set("region", id.region);
    out.set("birth", id.birth);
    out.set("gender", id.gender);
    const tallyfold::IdFacts facts = tallyfold::idCardFacts(id, today);
    out.set("age", optionalWhole(facts.age));
    out.set("provinceKey", facts.provinceKey.empty() ? val::null() : val(std::string(facts.provinceKey)));
    out.set("warnings",
            arrayJs(facts.warnings, [](std::string_view code) { return val(std::string(code)); }));
  });
}

val optionalTextJs(const std::optional<std::string_view>& text) {
  return optionalJs(text, [](std::string_view value) { return val(std::string(value)); });
}

// The parts come as string keys (regionKey null for characters 3-4 that name no region).
val validateCreditCodeJs(const std::string& text) {
  return resultJs(tallyfold::validateCreditCode(text), [](val& out, const tallyfold::CreditCodeCheck& check) {
    out.set("code", check.code);
    out.set("authorityKey", std::string(check.authorityKey));
    out.set("categoryKey", optionalTextJs(check.categoryKey));
    out.set("division", check.division);
    out.set("regionKey", optionalTextJs(check.regionKey));
    out.set("organizationCode", check.organizationCode);
    out.set("organizationCheckHolds", check.organizationCheckHolds);
  });
}

val validateBankCardJs(const std::string& text) {
  return resultJs(tallyfold::validateBankCard(text), [](val& out, const tallyfold::CardCheck& card) {
    out.set("number", card.number);
    out.set("length", card.length);
    out.set("masked", card.masked);
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(validation) {
  function("validateIdCard", &validateIdCardJs);
  function("validateBankCard", &validateBankCardJs);
  function("validateCreditCode", &validateCreditCodeJs);
}

namespace {

// {ok: true, text, amount}: what the amount tools give.
val amountTextJs(const Result<tallyfold::AmountText>& result) {
  return resultJs(result, [](val& out, const tallyfold::AmountText& written) {
    out.set("text", written.text);
    out.set("amount", written.amount);
  });
}

val rmbToUppercaseJs(const std::string& amountText) {
  return amountTextJs(tallyfold::rmbToUppercase(amountText));
}

val rmbParseUppercaseJs(const std::string& uppercaseText) {
  return resultJs(tallyfold::rmbParseUppercase(uppercaseText), [](val& out,
                                                                  const tallyfold::UppercaseReading& read) {
    out.set("text", read.text);
    out.set("amount", read.amount);
    out.set("standard", optionalJs(read.standard, [](const std::string& standard) { return val(standard); }));
    out.set("wellFormed", read.wellFormed);
  });
}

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

EMSCRIPTEN_BINDINGS(amount_tools) {
  function("rmbToUppercase", &rmbToUppercaseJs);
  function("rmbParseUppercase", &rmbParseUppercaseJs);
  function("rmbVerify", &rmbVerifyJs);
}

namespace {

val formatThousandsJs(const std::string& text, int digits) {
  return amountTextJs(tallyfold::formatThousands(text, digits));
}

val stripThousandsJs(const std::string& text) { return amountTextJs(tallyfold::stripThousands(text)); }

// A pasted column kept in the engine while its batch is computed a piece at a time, so
// that the text crosses into the engine once; the page deletes it when it is done.
class PastedColumn {
 public:
  explicit PastedColumn(std::string text)
      : text_(std::move(text)), lines_(tallyfold::splitPastedLines(text_)) {}
  PastedColumn(const PastedColumn&) = delete;
  PastedColumn& operator=(const PastedColumn&) = delete;

  double lineCount() const { return static_cast<double>(lines_.size()); }
  std::span<const tallyfold::PastedLine> lines() const { return lines_; }

 private:
  std::string text_;  // the lines point into it
  std::vector<tallyfold::PastedLine> lines_;
};

// Lines [first, first + count) of the column as cells (see batch_cells.hpp), converted
// as `convert` names it (see readFormatConvert), thousands with `digits` decimals.
val formatBatchCellsJs(const PastedColumn& column, double first, double count, const std::string& convert,
                       int digits) {
  return longTextJs(tallyfold::formatBatchCells(
      tallyfold::formatBatchLines(tallyfold::pastedLinesPiece(column.lines(), first, count),
                                  tallyfold::readFormatConvert(convert), digits)));
}

tallyfold::TaxMode taxModeOf(const val& mode) {
  return mode.isUndefined() ? tallyfold::TaxMode::inclusive : tallyfold::taxModeFromText(textArgument(mode));
}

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

val parseTaxRateJs(const val& text) { return optionalNumber(tallyfold::parseTaxRate(textArgument(text))); }

// {typed, percent} when the rate was a bare number of 1 or less read as a fraction.
val rateNoteJs(const std::optional<tallyfold::RateFractionNote>& note) {
  return optionalJs(note, [](const tallyfold::RateFractionNote& read) {
    val out = val::object();
    out.set("typed", read.typed);
    out.set("percent", read.percent);
    return out;
  });
}

// How the custom rate field's text was read, for the note beside the result.
val taxRateNoteJs(const val& text) { return rateNoteJs(tallyfold::taxRateNote(textArgument(text))); }

// `rate` is a fraction (a number) or a rate text.
val splitPriceTaxJs(const std::string& amountText, const val& rate, const val& mode) {
  const std::string rateText = rate.isNumber() ? std::string() : textArgument(rate);
  const Result<tallyfold::PriceTaxSplit> result =
      rate.isNumber() ? tallyfold::splitPriceTax(amountText, rate.as<double>(), taxModeOf(mode))
                      : tallyfold::splitPriceTax(amountText, std::string_view(rateText), taxModeOf(mode));
  return resultJs(result, [](val& out, const tallyfold::PriceTaxSplit& split) {
    val lines = val::object();
    lines.set("excl", split.lines.excl);
    lines.set("tax", split.lines.tax);
    lines.set("incl", split.lines.incl);
    out.set("mode", std::string(tallyfold::taxModeText(split.mode)));
    out.set("rate", split.rate);
    out.set("rateText", split.rateText);
    out.set("excl", split.excl);
    out.set("tax", split.tax);
    out.set("incl", split.incl);
    out.set("lines", lines);
  });
}

val splitPriceTaxInclusiveJs(const std::string& amountText, const val& rate) {
  return splitPriceTaxJs(amountText, rate, val::undefined());
}

double priceTaxBatchRowCountJs(const PastedColumn& column) {
  return static_cast<double>(tallyfold::priceTaxBatchRowCount(column.lines()));
}

// Rows [first, first + count) of the column's batch as cells (see price_tax_batch.hpp).
val priceTaxBatchCellsJs(const PastedColumn& column, double first, double count, double defaultRate,
                         const val& mode) {
  return longTextJs(tallyfold::priceTaxBatchCells(tallyfold::splitPriceTaxLines(
      tallyfold::pastedLinesPiece(tallyfold::priceTaxBatchLines(column.lines()), first, count), defaultRate,
      taxModeOf(mode))));
}

// The batch's cells as the page holds them; a failed row is written with the text
// `messageOf(code)` gives: the message the page shows, in its language.
val priceTaxBatchTsvJs(const std::string& cells, const val& messageOf) {
  return longTextJs(
      tallyfold::priceTaxBatchTsv(tallyfold::priceTaxBatchRowsFromCells(cells), messageFunction(messageOf)));
}

val iitRateTableJs() {
  val table = val::object();
  table.set("version", std::string(tallyfold::iitRateTable.version));
  table.set("basicDeductionMonthly", tallyfold::iitRateTable.basicDeductionMonthly);
  table.set("brackets", arrayJs(tallyfold::iitRateTable.brackets, [](const tallyfold::IitBracket& bracket) {
              val entry = val::object();
              entry.set("max", optionalNumber(bracket.max));
              entry.set("rate", bracket.rate);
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

void setBonusTax(val& out, const tallyfold::BonusTax& tax) {
  out.set("bonus", tax.bonus);
  out.set("ratePercent", tax.ratePercent);
  out.set("quickDeduction", tax.quickDeduction);
  out.set("tax", tax.tax);
  out.set("net", tax.net);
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
  return resultJs(tallyfold::bonusTaxation({bonus, salaryIncome, social, additional, other}),
                  [](val& out, const tallyfold::BonusTaxation& taxation) {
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
                              comparison.set("lower", std::string(tallyfold::bonusChoiceName(c.lower)));
                              comparison.set("saving", c.saving);
                              return comparison;
                            }));
                  });
}

std::string bonusSeparateTaxationUntilJs() { return std::string(tallyfold::bonusSeparateTaxationUntil); }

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
  return resultJs(tallyfold::laborIncomeTax(std::string_view(textArgument(kind)), textArgument(text)),
                  setLaborIncomeTax);
}

// {rows, tsv}: a row per pasted line, {line, input} and, for a non-empty line, either
// the fields of laborIncomeTax or `error`; the copied table with a failed row's text
// from `messageOf(code)` (the code itself when it is not a function). An unknown kind
// fails as laborIncomeTax does.
val laborIncomeBatchJs(const val& kind, const val& text, const val& messageOf) {
  const PropertyKeys& keys = ::keys();
  return resultJs(tallyfold::laborIncomeBatch(std::string_view(textArgument(kind)), textArgument(text)),
                  [&](val& out, const std::vector<tallyfold::LaborIncomeBatchRow>& rows) {
                    out.set("rows", arrayJs(rows, [&](const tallyfold::LaborIncomeBatchRow& row) {
                              val rowOut = val::object();
                              rowOut.set(keys.line, row.line);
                              rowOut.set(keys.input, row.input);
                              if (!row.result) return rowOut;
                              if (*row.result) {
                                setLaborIncomeTax(rowOut, row.result->value());
                              } else {
                                rowOut.set(keys.error, errorCodeJs(row.result->error()));
                              }
                              return rowOut;
                            }));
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
  emscripten::class_<PastedColumn>("PastedColumn")
      .constructor<std::string>()
      .function("lineCount", &PastedColumn::lineCount);
  function("formatBatchCells", &formatBatchCellsJs);
  function("vatRateTable", &vatRateTableJs);
  function("parseTaxRate", &parseTaxRateJs);
  function("taxRateNote", &taxRateNoteJs);
  function("splitPriceTax", &splitPriceTaxJs);
  function("splitPriceTax", &splitPriceTaxInclusiveJs);
  function("priceTaxBatchRowCount", &priceTaxBatchRowCountJs);
  function("priceTaxBatchCells", &priceTaxBatchCellsJs);
  function("priceTaxBatchTsv", &priceTaxBatchTsvJs);
  function("iitRateTable", &iitRateTableJs);
  function("taxOnCumulative", &tallyfold::taxOnCumulative);
  function("computeSalaryTax", &computeSalaryTaxJs);
  function("salaryTaxYear", &salaryTaxYearJs);
  function("bonusTax", &bonusTaxJs);
  function("bonusTaxation", &bonusTaxationJs);
  function("bonusSeparateTaxationUntil", &bonusSeparateTaxationUntilJs);
  function("laborIncomeTax", &laborIncomeTaxJs);
  function("laborIncomeBatch", &laborIncomeBatchJs);
}

namespace {

val parseAnnualRateJs(const val& text) {
  return optionalNumber(tallyfold::parseAnnualRate(textArgument(text)));
}

// `input` is {principal, rate, basis, days} in day-count mode and
// {principal, rate, basis, startDate, endDate} in date-range mode.
val computeInterestJs(const val& record) {
  const val input = recordArgument(record);
  const val days = input["days"];
  tallyfold::InterestInput engineInput;
  engineInput.principal = textArgument(input["principal"]);
  engineInput.rate = textArgument(input["rate"]);
  engineInput.basis = numberField(input["basis"]);
  if (!days.isUndefined() && !days.isNull()) engineInput.days = textArgument(days);
  engineInput.startDate = textArgument(input["startDate"]);
  engineInput.endDate = textArgument(input["endDate"]);
  return resultJs(tallyfold::computeInterest(engineInput),
                  [](val& out, const tallyfold::SimpleInterest& interest) {
                    out.set("principal", interest.principal);
                    out.set("ratePercent", interest.ratePercent);
                    out.set("rateNote", rateNoteJs(interest.rateNote));
                    out.set("days", interest.days);
                    out.set("basis", interest.basis);
                    out.set("interest", interest.interest);
                    out.set("total", interest.total);
                  });
}

val parseLoanMonthsJs(const val& text) {
  return optionalWhole(tallyfold::parseLoanMonths(textArgument(text)));
}

// The rows as a schedule gave them to the page.
std::vector<tallyfold::ScheduleRow> scheduleOf(const val& rows) {
  return rowsArgument<tallyfold::ScheduleRow>(rows, [](const val& row) {
    return tallyfold::ScheduleRow{wholeField(row["period"]), numberField(row["payment"]),
                                  numberField(row["principal"]), numberField(row["interest"]),
                                  numberField(row["balance"])};
  });
}

// The plan's terms and totals; the payments a mode does not have are left out.
void setLoanPlan(val& out, const tallyfold::LoanPlan& plan) {
  out.set("mode", plan.mode);
  out.set("principal", plan.principal);
  out.set("ratePercent", plan.ratePercent);
  out.set("rateNote", rateNoteJs(plan.rateNote));
  out.set("months", plan.months);
  if (plan.monthlyPayment) out.set("monthlyPayment", *plan.monthlyPayment);
  if (plan.firstPayment) out.set("firstPayment", *plan.firstPayment);
  if (plan.lastPayment) out.set("lastPayment", *plan.lastPayment);
  out.set("totalPayment", plan.totalPayment);
  out.set("totalInterest", plan.totalInterest);
}

val loanResultJs(const Result<tallyfold::LoanPlan>& result) {
  return resultJs(result, [](val& out, const tallyfold::LoanPlan& plan) {
    setLoanPlan(out, plan);
    out.set("schedule", arrayJs(plan.schedule));
  });
}

val equalPaymentScheduleJs(const val& principal, const val& rate, const val& months) {
  return loanResultJs(
      tallyfold::equalPaymentSchedule(textArgument(principal), textArgument(rate), textArgument(months)));
}

val equalPrincipalScheduleJs(const val& principal, const val& rate, const val& months) {
  return loanResultJs(
      tallyfold::equalPrincipalSchedule(textArgument(principal), textArgument(rate), textArgument(months)));
}

val scheduleTotalsJs(const val& schedule) {
  const tallyfold::ScheduleTotals totals = tallyfold::scheduleTotals(scheduleOf(schedule));
  val out = val::object();
  out.set("totalPayment", totals.totalPayment);
  out.set("totalInterest", totals.totalInterest);
  return out;
}

std::string scheduleToTsvJs(const val& schedule) { return tallyfold::scheduleToTsv(scheduleOf(schedule)); }

// The events as the view passes them; anything but an array reads as none.
std::vector<tallyfold::LoanEventText> loanEventsOf(const val& list) {
  return rowsArgument<tallyfold::LoanEventText>(list, [](const val& event) {
    return tallyfold::LoanEventText{textArgument(event["kind"]), textArgument(event["period"]),
                                    textArgument(event["amount"]), textArgument(event["option"]),
                                    textArgument(event["rate"])};
  });
}

val loanEventsJs(const std::vector<tallyfold::LoanEventOutcome>& events) {
  return arrayJs(events, [](const tallyfold::LoanEventOutcome& event) {
    val item = val::object();
    item.set("event", event.event);
    item.set("kind", std::string(tallyfold::loanEventKindName(event.kind)));
    item.set("period", event.period);
    item.set("applied", event.applied);
    if (event.kind == tallyfold::LoanEventKind::prepayment) {
      item.set("option", std::string(tallyfold::prepaymentOptionName(event.option)));
      item.set("amount", event.amount);
    } else {
      item.set("ratePercent", event.ratePercent);
    }
    item.set("paymentAfter", event.paymentAfter);
    item.set("lastPeriodAfter", event.lastPeriodAfter);
    return item;
  });
}

val loanTableJs(const tallyfold::LoanTable& table) {
  val marks = arrayJs(table.marks, [](const tallyfold::LoanLineMark& mark) {
    val item = val::object();
    item.set("line", mark.line);
    item.set("kind", std::string(tallyfold::loanLineKindName(mark.kind)));
    switch (mark.kind) {
      case tallyfold::LoanLineKind::subtotal: item.set("year", mark.year); break;
      case tallyfold::LoanLineKind::prepayment:
        item.set("option", std::string(tallyfold::prepaymentOptionName(mark.option)));
        break;
      case tallyfold::LoanLineKind::rateChange: item.set("ratePercent", mark.ratePercent); break;
    }
    return item;
  });
  val out = val::object();
  out.set("text", table.text);
  out.set("marks", marks);
  return out;
}

// `input` is {mode, principal, rate, months, firstDate, events: [{kind, period, amount,
// option, rate}]}; missing fields are empty. A failure of an event also carries
// `event`, its place in the list from 1, so the view can name it.
val computeLoanJs(const val& record) {
  const val input = recordArgument(record);
  int failedEvent = 0;
  const Result<tallyfold::LoanOutcome> result = tallyfold::computeLoan(
      {textArgument(input["mode"]), textArgument(input["principal"]), textArgument(input["rate"]),
       textArgument(input["months"]), textArgument(input["firstDate"]), loanEventsOf(input["events"])},
      failedEvent);
  if (!result) {
    val out = failureJs(result.error());
    if (failedEvent > 0) out.set("event", failedEvent);
    return out;
  }
  return resultJs(result, [](val& out, const tallyfold::LoanOutcome& loan) {
    const tallyfold::LoanPlan& plan = loan.plan;
    setLoanPlan(out, plan);
    out.set("totalPrincipal", loan.totalPrincipal);
    out.set("interestSharePercent", loan.interestSharePercent);
    out.set("schedule", arrayJs(plan.schedule));
    out.set("firstDate", loan.firstDate ? val(tallyfold::formatYmd(*loan.firstDate)) : val::null());
    out.set("years", arrayJs(loan.years));
    out.set("events", loanEventsJs(loan.events));
    out.set("totalPrepaid", loan.totalPrepaid);
    out.set("interestSaved", loan.interestSaved);
    out.set("lastPeriod", loan.lastPeriod);
    out.set("periodsSaved", loan.periodsSaved);
    out.set("table", loanTableJs(tallyfold::loanTable(loan)));
  });
}

// "2026-04", or null for none.
val yearMonthJs(const std::optional<tallyfold::YearMonth>& month) {
  return optionalJs(month,
                    [](const tallyfold::YearMonth& value) { return val(tallyfold::formatYearMonth(value)); });
}

val parseUsefulYearsJs(const val& text) {
  return optionalWhole(tallyfold::parseUsefulYears(textArgument(text)));
}

// `input` is {cost, salvage, years, method, startMonth}; a missing salvage is empty,
// that is no salvage, a missing method straight line, a missing start month none.
val computeDepreciationJs(const val& record) {
  const val input = recordArgument(record);
  return resultJs(tallyfold::computeDepreciation({textArgument(input["cost"]), textArgument(input["salvage"]),
                                                  textArgument(input["years"]), textArgument(input["method"]),
                                                  textArgument(input["startMonth"])}),
                  [](val& out, const tallyfold::Depreciation& depreciation) {
                    out.set("method", std::string(tallyfold::depreciationMethodName(depreciation.method)));
                    out.set("startMonth", yearMonthJs(depreciation.startMonth));
                    out.set("yearly", arrayJs(depreciation.yearly));
                    const tallyfold::DepreciationTables tables = tallyfold::depreciationTables(depreciation);
                    val copied = val::object();
                    copied.set("years", tables.years);
                    copied.set("months", tables.months);
                    out.set("tables", copied);
                    out.set("cost", depreciation.cost);
                    out.set("salvage", depreciation.salvage);
                    out.set("salvagePercent", optionalNumber(depreciation.salvagePercent));
                    out.set("years", depreciation.years);
                    out.set("depreciable", depreciation.depreciable);
                    out.set("annual", depreciation.annual);
                    out.set("monthly", depreciation.monthly);
                    out.set("schedule", arrayJs(depreciation.schedule));
                  });
}

// The rows as computeDepreciation gave them to the page, read field by field like a schedule's.
std::string depreciationScheduleTextJs(const val& rows) {
  return tallyfold::depreciationScheduleText(
      rowsArgument<tallyfold::DepreciationRow>(rows, [](const val& row) {
        return tallyfold::DepreciationRow{wholeField(row["period"]),       wholeField(row["year"]),
                                          wholeField(row["month"]),        numberField(row["amount"]),
                                          numberField(row["accumulated"]), numberField(row["bookValue"])};
      }));
}

val parseWeightJs(const val& text) { return optionalNumber(tallyfold::parseWeight(textArgument(text))); }

val allocateByWeightsJs(const val& total, const val& weights) {
  return resultJs(tallyfold::allocateByWeights(textArgument(total), textArgument(weights)),
                  [](val& out, const tallyfold::Allocation& allocation) {
                    out.set("weightSum", allocation.weightSum);
                    out.set("sumShares", allocation.sumShares);
                    out.set("rows", arrayJs(allocation.rows));
                    out.set("skippedLines", arrayJs(allocation.skippedLines));
                    out.set("roundingRemainder", optionalNumber(allocation.roundingRemainder));
                  });
}

// The result as allocateByWeights gave it to the page. The input texts are not
// copied, so they are not carried back.
std::string allocationToTsvJs(const val& record) {
  const val result = recordArgument(record);
  tallyfold::Allocation engineResult;
  engineResult.weightSum = numberField(result["weightSum"]);
  engineResult.sumShares = numberField(result["sumShares"]);
  engineResult.rows = rowsArgument<tallyfold::AllocationRow>(result["rows"], [](const val& row) {
    return tallyfold::AllocationRow{wholeField(row["line"]),
                                    {},
                                    numberField(row["weight"]),
                                    numberField(row["share"]),
                                    numberField(row["ratio"])};
  });
  engineResult.skippedLines =
      listArgument<int>(result["skippedLines"], [](const val& line) { return wholeField(line); });
  return tallyfold::allocationToTsv(engineResult);
}

}  // namespace

EMSCRIPTEN_BINDINGS(interest_tools) {
  emscripten::value_object<tallyfold::ScheduleRow>("ScheduleRow")
      .field("period", &tallyfold::ScheduleRow::period)
      .field("payment", &tallyfold::ScheduleRow::payment)
      .field("principal", &tallyfold::ScheduleRow::principal)
      .field("interest", &tallyfold::ScheduleRow::interest)
      .field("balance", &tallyfold::ScheduleRow::balance)
      .field("prepayment", &tallyfold::ScheduleRow::prepayment);
  emscripten::value_object<tallyfold::LoanYear>("LoanYear")
      .field("year", &tallyfold::LoanYear::year)
      .field("payment", &tallyfold::LoanYear::payment)
      .field("principal", &tallyfold::LoanYear::principal)
      .field("interest", &tallyfold::LoanYear::interest)
      .field("balance", &tallyfold::LoanYear::balance)
      .field("lastRow", &tallyfold::LoanYear::lastRow);
  emscripten::value_object<tallyfold::DepreciationYear>("DepreciationYear")
      .field("year", &tallyfold::DepreciationYear::year)
      .field("amount", &tallyfold::DepreciationYear::amount)
      .field("accumulated", &tallyfold::DepreciationYear::accumulated)
      .field("bookValue", &tallyfold::DepreciationYear::bookValue);
  emscripten::value_object<tallyfold::DepreciationRow>("DepreciationRow")
      .field("period", &tallyfold::DepreciationRow::period)
      .field("year", &tallyfold::DepreciationRow::year)
      .field("month", &tallyfold::DepreciationRow::month)
      .field("amount", &tallyfold::DepreciationRow::amount)
      .field("accumulated", &tallyfold::DepreciationRow::accumulated)
      .field("bookValue", &tallyfold::DepreciationRow::bookValue);
  emscripten::value_object<tallyfold::AllocationRow>("AllocationRow")
      .field("line", &tallyfold::AllocationRow::line)
      .field("input", &tallyfold::AllocationRow::input)
      .field("weight", &tallyfold::AllocationRow::weight)
      .field("share", &tallyfold::AllocationRow::share)
      .field("ratio", &tallyfold::AllocationRow::ratio);
  function("parseAnnualRate", &parseAnnualRateJs);
  function("computeInterest", &computeInterestJs);
  function("parseLoanMonths", &parseLoanMonthsJs);
  function("equalPaymentSchedule", &equalPaymentScheduleJs);
  function("equalPrincipalSchedule", &equalPrincipalScheduleJs);
  function("scheduleTotals", &scheduleTotalsJs);
  function("scheduleToTsv", &scheduleToTsvJs);
  function("computeLoan", &computeLoanJs);
  function("parseUsefulYears", &parseUsefulYearsJs);
  function("computeDepreciation", &computeDepreciationJs);
  function("depreciationScheduleText", &depreciationScheduleTextJs);
  function("parseWeight", &parseWeightJs);
  function("allocateByWeights", &allocateByWeightsJs);
  function("allocationToTsv", &allocationToTsvJs);
}

namespace {

using tallyfold::LunarMonth;
using tallyfold::SolarDay;

// The page passes plain numbers; anything but a whole number is no value.
std::optional<int> wholeArgument(double value, ErrorCode role) {
  const Result<int> whole = tallyfold::integerArgument(value, role);
  return whole ? std::optional<int>(*whole) : std::nullopt;
}

std::optional<SolarDay> solarDayOf(double year, double month, double day) {
  const Result<SolarDay> solarDay = SolarDay::fromNumbers(year, month, day);
  return solarDay ? std::optional<SolarDay>(*solarDay) : std::nullopt;
}

std::optional<LunarMonth> lunarMonthOf(double year, double month) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidLunarYear);
  const std::optional<int> m = wholeArgument(month, ErrorCode::invalidLunarMonth);
  if (!y || !m) return std::nullopt;
  const Result<LunarMonth> lunarMonth = LunarMonth::fromYm(*y, *m);
  return lunarMonth ? std::optional<LunarMonth>(*lunarMonth) : std::nullopt;
}

// A day record as the calendar views read it (see calendar/lunar/day_record.hpp): the
// lunar fields are left out when the day has no lunar date, term and festival are null
// when the day has none.
val dayRecordJs(const tallyfold::DayRecord& record) {
  const PropertyKeys& keys = ::keys();
  val out = val::object();
  out.set(keys.year, record.year);
  out.set(keys.month, record.month);
  out.set(keys.day, record.day);
  out.set(keys.solarLabel, record.solarLabel);
  out.set(keys.weekIndex, record.weekIndex);
  out.set(keys.weekName, record.weekName);
  out.set(keys.isWeekend, record.isWeekend);
  if (record.lunar) {
    out.set(keys.lunarYear, record.lunar->year);
    out.set(keys.lunarMonth, record.lunar->month);
    out.set(keys.lunarDay, record.lunar->day);
    out.set(keys.isLeap, record.lunar->isLeap);
    out.set(keys.lunarShort, record.lunar->shortName);
    out.set(keys.lunarFull, record.lunar->fullName);
  }
  const auto text = [](const std::string& value) { return val(value); };
  out.set(keys.term, optionalJs(record.term, text));
  out.set(keys.festival, optionalJs(record.festival, text));
  return out;
}

val dayRecordJs(const SolarDay& day) { return dayRecordJs(tallyfold::dayRecord(day)); }

val solarDayInfoJs(double year, double month, double day) {
  const std::optional<SolarDay> solarDay = solarDayOf(year, month, day);
  return solarDay ? dayRecordJs(*solarDay) : val::null();
}

// The code of the reason a typed date is not a day of the calendar, or null when it is one.
val validateSolarDayJs(double year, double month, double day) {
  const Result<SolarDay> solarDay = SolarDay::fromNumbers(year, month, day);
  return solarDay ? val::null() : errorCodeJs(solarDay.error());
}

// {weekCount, cells}: the rows of a month from Sunday, 7 cells a row, each the day
// record with `inMonth` and what `addFields(cell, record)` adds; a day outside the years
// 1..9999 is null. Null for an invalid month.
template <class AddFields>
val monthCellsWith(double year, double month, AddFields addFields) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidSolarYear);
  const std::optional<int> m = wholeArgument(month, ErrorCode::invalidSolarMonth);
  if (!y || !m) return val::null();
  const Result<tallyfold::MonthGrid> grid = tallyfold::monthGrid(*y, *m);
  if (!grid) return val::null();
  const val inMonth = keys().inMonth;
  val out = val::object();
  out.set("weekCount", grid->weekCount);
  out.set("cells", arrayJs(grid->cells, [&](const std::optional<tallyfold::MonthCell>& cell) {
            if (!cell) return val::null();
            val record = dayRecordJs(cell->record);
            record.set(inMonth, cell->inMonth);
            addFields(record, cell->record);
            return record;
          }));
  return out;
}

val monthCellsJs(double year, double month) {
  return monthCellsWith(year, month, [](val&, const tallyfold::DayRecord&) {});
}

val lunarMonthRecordJs(const LunarMonth& month) {
  const PropertyKeys& keys = ::keys();
  val out = val::object();
  out.set(keys.year, month.getYear());
  out.set(keys.month, month.getMonthWithLeap());
  out.set(keys.isLeap, month.isLeap());
  out.set("name", month.getName());
  out.set("fullName", month.toString());
  out.set("indexInYear", month.getIndexInYear());
  out.set("dayCount", month.getDayCount());
  const Result<SolarDay> first = month.getFirstJulianDay().getSolarDay();
  out.set("firstDay", first ? dayRecordJs(*first) : val::null());
  return out;
}

// A lunar month by year and signed month (negative for a leap month), or null.
val lunarMonthInfoJs(double year, double month) {
  const std::optional<LunarMonth> lunarMonth = lunarMonthOf(year, month);
  return lunarMonth ? lunarMonthRecordJs(*lunarMonth) : val::null();
}

// The lunar month n months after (year, month), leap months counted, or null.
val lunarMonthNextJs(double year, double month, double n) {
  const std::optional<LunarMonth> lunarMonth = lunarMonthOf(year, month);
  const std::optional<int> steps = wholeArgument(n, ErrorCode::invalidMonths);
  if (!lunarMonth || !steps) return val::null();
  const Result<LunarMonth> next = lunarMonth->next(*steps);
  return next ? lunarMonthRecordJs(*next) : val::null();
}

// {year, name, leapMonth, monthCount, months}: months as signed numbers in order.
val lunarYearInfoJs(double year) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidLunarYear);
  if (!y) return val::null();
  const Result<tallyfold::LunarYear> lunarYear = tallyfold::LunarYear::fromYear(*y);
  if (!lunarYear) return val::null();
  val out = val::object();
  out.set("year", lunarYear->getYear());
  out.set("name", lunarYear->getName());
  out.set("leapMonth", lunarYear->getLeapMonth());
  out.set("monthCount", lunarYear->getMonthCount());
  out.set("months", arrayJs(lunarYear->getMonths(),
                            [](const LunarMonth& month) { return val(month.getMonthWithLeap()); }));
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(calendar) {
  function("solarDayInfo", &solarDayInfoJs);
  function("validateSolarDay", &validateSolarDayJs);
  function("monthCells", &monthCellsJs);
  function("lunarMonthInfo", &lunarMonthInfoJs);
  function("lunarMonthNext", &lunarMonthNextJs);
  function("lunarYearInfo", &lunarYearInfoJs);
}

namespace {

// "2026年6月" for the month grids' title, or null outside the years 1..9999.
val solarMonthTitleJs(double year, double month) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidSolarYear);
  const std::optional<int> m = wholeArgument(month, ErrorCode::invalidSolarMonth);
  if (!y || !m) return val::null();
  const Result<tallyfold::SolarMonth> solarMonth = tallyfold::SolarMonth::fromYm(*y, *m);
  return solarMonth ? val(solarMonth->toString()) : val::null();
}

// {year, month} n months after (year, month), or null outside the years 1..9999.
val solarMonthNextJs(double year, double month, double n) {
  const std::optional<int> y = wholeArgument(year, ErrorCode::invalidSolarYear);
  const std::optional<int> m = wholeArgument(month, ErrorCode::invalidSolarMonth);
  const std::optional<int> steps = wholeArgument(n, ErrorCode::invalidMonths);
  if (!y || !m || !steps) return val::null();
  const Result<tallyfold::SolarMonth> solarMonth = tallyfold::SolarMonth::fromYm(*y, *m);
  if (!solarMonth) return val::null();
  const Result<tallyfold::SolarMonth> next = solarMonth->next(*steps);
  if (!next) return val::null();
  val out = val::object();
  out.set(keys().year, next->getYear());
  out.set(keys().month, next->getMonth());
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(calendar_ui) {
  function("solarMonthTitle", &solarMonthTitleJs);
  function("solarMonthNext", &solarMonthNextJs);
}

namespace {

// {year, month, day} of the day a key moves a month grid's focus to, or null: `move` is
// "day", "week", "month", "weekStart" or "weekEnd", `n` the count (negative back).
val solarDayStepJs(double year, double month, double day, const std::string& move, double n) {
  const std::optional<SolarDay> from = solarDayOf(year, month, day);
  const std::optional<tallyfold::GridMove> gridMove = tallyfold::gridMoveFromName(move);
  const std::optional<int> steps = wholeArgument(n, ErrorCode::invalidDays);
  if (!from || !gridMove || !steps) return val::null();
  const std::optional<SolarDay> to = tallyfold::gridStep(*from, *gridMove, *steps);
  return to ? dateJs(to->getYear(), to->getMonth(), to->getDay()) : val::null();
}

}  // namespace

EMSCRIPTEN_BINDINGS(month_grid_keys) { function("solarDayStep", &solarDayStepJs); }

namespace {

using tallyfold::HolidayStore;

// A stored text as localStorage gives it: a string, or null when nothing is stored.
std::optional<std::string> storedText(const val& value) {
  if (!value.isString()) return std::nullopt;
  return value.as<std::string>();
}

HolidayStore* loadHolidayStore(const val& storedTable, const val& storedOverrides) {
  const std::optional<std::string> table = storedText(storedTable);
  const std::optional<std::string> overrides = storedText(storedOverrides);
  return new HolidayStore(
      HolidayStore::load(table ? std::optional<std::string_view>(*table) : std::nullopt,
                         overrides ? std::optional<std::string_view>(*overrides) : std::nullopt));
}

val holidayInfoJs(const std::optional<tallyfold::HolidayInfo>& info) {
  if (!info) return val::null();
  val out = val::object();
  out.set("name", info->name ? val(std::string(*info->name)) : val::null());
  out.set("isWork", info->isWork);
  out.set("custom", info->custom);
  return out;
}

val overrideJs(std::optional<tallyfold::OverrideMode> mode) {
  return mode ? val(std::string(tallyfold::overrideModeName(*mode))) : val::null();
}

// The month grid's cells, each with its holiday, override and date key: what it shows of
// the day it names (see holidayCell).
val monthGridJs(const HolidayStore& store, double year, double month) {
  const PropertyKeys& keys = ::keys();
  return monthCellsWith(year, month, [&](val& cell, const tallyfold::DayRecord& day) {
    const tallyfold::HolidayCell shown = tallyfold::holidayCell(store, {day.year, day.month, day.day});
    cell.set(keys.holiday, holidayInfoJs(shown.holiday));
    cell.set(keys.override, overrideJs(shown.override));
    cell.set(keys.ymd, shown.ymd);
  });
}

val getHolidayInfoJs(const HolidayStore& store, int year, int month, int day) {
  return holidayInfoJs(tallyfold::getHolidayInfo(store, year, month, day));
}

bool isWorkdayJs(const HolidayStore& store, int year, int month, int day) {
  return tallyfold::isWorkday(store, {year, month, day});
}

val getOverrideJs(const HolidayStore& store, const val& ymd) {
  return overrideJs(tallyfold::getOverride(store, textArgument(ymd)));
}

// {ok: true, storedText} with the overrides for the page to store, or a failure.
val setOverrideJs(HolidayStore& store, const val& ymd, const val& mode) {
  return resultJs(tallyfold::setOverride(store, textArgument(ymd), textArgument(mode)),
                  [](val& out, const std::string& storedText) { out.set("storedText", storedText); });
}

void resetOverridesJs(HolidayStore& store) { tallyfold::resetOverrides(store); }
bool hasOverridesJs(const HolidayStore& store) { return tallyfold::hasOverrides(store); }
std::string getHolidaySourceJs(const HolidayStore& store) {
  return std::string(tallyfold::getHolidaySource(store));
}
bool usesReplacementTableJs(const HolidayStore& store) { return store.usesReplacementTable(); }

std::string storedOverridesStateJs(const HolidayStore& store) {
  return std::string(tallyfold::storedOverridesStateName(store.storedOverridesState()));
}

val getUpcomingHolidaysJs(const HolidayStore& store, int count, int year, int month, int day) {
  const PropertyKeys& keys = ::keys();
  return arrayJs(tallyfold::getUpcomingHolidays(store, {year, month, day}, count), [&](const auto& holiday) {
    val entry = val::object();
    entry.set(keys.name, std::string(holiday.name));
    entry.set(keys.daysUntil, holiday.daysUntil);
    entry.set(keys.duration, holiday.duration);
    entry.set(keys.startYmd, holiday.startYmd);
    return entry;
  });
}

// What the month grids and the override editor show of count days from the given one,
// in one call: {ymd, weekday (0 = Sunday), holiday, override, isWorkday} each.
val getHolidayDaysJs(const HolidayStore& store, int year, int month, int day, int count) {
  const PropertyKeys& keys = ::keys();
  return arrayJs(tallyfold::holidayDays(store, {year, month, day}, count),
                 [&](const tallyfold::HolidayDay& described) {
                   val entry = val::object();
                   entry.set(keys.ymd, described.ymd);
                   entry.set(keys.weekday, described.weekday);
                   entry.set(keys.holiday, holidayInfoJs(described.holiday));
                   entry.set(keys.override, overrideJs(described.override));
                   entry.set(keys.isWorkday, described.isWorkday);
                   return entry;
                 });
}

val parseYmdJs(const val& text) {
  const auto date = tallyfold::parseYmd(textArgument(text));
  return date ? dateJs(date->year, date->month, date->day) : val::null();
}

std::string formatYmdJs(int year, int month, int day) { return tallyfold::formatYmd(year, month, day); }

std::string builtinHolidayYearsJs() { return std::string(tallyfold::builtinHolidayYears); }

// {year, month, day, serial}; the page makes the calendar-day value from the fields.
val parseDateTextJs(const val& text) {
  const auto parsed = tallyfold::parseDateText(textArgument(text));
  if (!parsed) return val::null();
  val out = dateJs(parsed->year, parsed->month, parsed->day);
  out.set("serial", parsed->date);
  return out;
}

val dayDiffJs(const val& start, const val& end) {
  return resultJs(tallyfold::dayDiff(textArgument(start), textArgument(end)),
                  [](val& out, const tallyfold::DayDiff& diff) {
                    out.set("start", diff.start);
                    out.set("end", diff.end);
                    out.set("diff", diff.diff);
                    out.set("inclusive", diff.inclusive);
                  });
}

val countWorkdaysJs(const HolidayStore& store, const val& start, const val& end) {
  return resultJs(tallyfold::countWorkdays(store, textArgument(start), textArgument(end)),
                  [](val& out, int workdays) { out.set("workdays", workdays); });
}

val dateDiffSummaryJs(const HolidayStore& store, const val& start, const val& end) {
  return resultJs(tallyfold::dateDiffSummary(store, textArgument(start), textArgument(end)),
                  [](val& out, const tallyfold::DateDiffSummary& summary) {
                    out.set("start", summary.start);
                    out.set("end", summary.end);
                    out.set("naturalDays", summary.naturalDays);
                    out.set("inclusiveDays", summary.inclusiveDays);
                    out.set("workdays", summary.workdays);
                  });
}

// `mode` comes back as passed; the page puts back a mode that was not a string.
val dueDateJs(const HolidayStore& store, const val& start, const val& days, const val& mode) {
  return resultJs(tallyfold::dueDate(store, textArgument(start), textArgument(days), textArgument(mode)),
                  [](val& out, const tallyfold::DueDate& due) {
                    out.set("start", due.start);
                    out.set("days", due.days);
                    out.set("mode", due.mode);
                    out.set("due", due.due);
                  });
}

val chequeDateTextJs(const val& text) {
  return resultJs(tallyfold::chequeDateText(textArgument(text)),
                  [](val& out, const std::string& written) { out.set("text", written); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(holidays_and_dates) {
  emscripten::class_<HolidayStore>("HolidayStore")
      .constructor(&loadHolidayStore, emscripten::allow_raw_pointers())
      .function("getHolidayInfo", &getHolidayInfoJs)
      .function("isWorkday", &isWorkdayJs)
      .function("getOverride", &getOverrideJs)
      .function("setOverride", &setOverrideJs)
      .function("resetOverrides", &resetOverridesJs)
      .function("hasOverrides", &hasOverridesJs)
      .function("getHolidaySource", &getHolidaySourceJs)
      .function("usesReplacementTable", &usesReplacementTableJs)
      .function("storedOverridesState", &storedOverridesStateJs)
      .function("getUpcomingHolidays", &getUpcomingHolidaysJs)
      .function("getHolidayDays", &getHolidayDaysJs)
      .function("monthGrid", &monthGridJs)
      .function("countWorkdays", &countWorkdaysJs)
      .function("dateDiffSummary", &dateDiffSummaryJs)
      .function("dueDate", &dueDateJs);
  function("parseYmd", &parseYmdJs);
  function("formatYmd", &formatYmdJs);
  function("builtinHolidayYears", &builtinHolidayYearsJs);
  function("parseDateText", &parseDateTextJs);
  function("dayDiff", &dayDiffJs);
  function("chequeDateText", &chequeDateTextJs);
}

namespace {

val importedDayJs(const tallyfold::ImportedDay& day) {
  val out = val::object();
  out.set("ymd", tallyfold::formatYmd(day.record.day));
  out.set("weekday", day.weekday);
  out.set("isWork", day.record.isWork);
  out.set("name", std::string(day.record.name()));
  out.set("warnings", arrayJs(day.warnings, [](std::string_view code) { return val(std::string(code)); }));
  return out;
}

val noticeWarningJs(const tallyfold::NoticeLineWarning& warning) {
  val out = val::object();
  out.set("line", warning.line);
  out.set("text", warning.text);
  out.set("code", std::string(warning.code));
  out.set("ymd", tallyfold::formatYmd(warning.day));
  out.set("weekday", warning.weekday);
  out.set("writtenWeekday", warning.writtenWeekday);
  return out;
}

// {ok: true, year, yearFromTitle, replacesYear, days: [{ymd, weekday, isWork, name,
// warnings}], lineWarnings: [{line, text, code, ymd, weekday, writtenWeekday}],
// storedText}, or {ok: false, error, lines: [{line, text, reason}]}.
val prepareHolidayImportJs(const HolidayStore& store, const val& text, const val& yearField) {
  const tallyfold::HolidayImport import = tallyfold::prepareHolidayImport(
      store.table(), textArgument(text), tallyfold::readNoticeYearField(textArgument(yearField)));
  val out = val::object();
  if (!import.notice.error.empty()) {
    out.set("ok", false);
    out.set("error", std::string(import.notice.error));
    out.set("lines", arrayJs(import.notice.errors, [](const tallyfold::NoticeLineError& error) {
              val line = val::object();
              line.set("line", error.line);
              line.set("text", error.text);
              line.set("reason", std::string(error.reason));
              return line;
            }));
    return out;
  }
  out.set("ok", true);
  out.set("year", import.notice.year);
  out.set("yearFromTitle", import.notice.yearFromTitle);
  out.set("replacesYear", import.replacesYear);
  out.set("days", arrayJs(import.days, importedDayJs));
  out.set("lineWarnings", arrayJs(import.notice.warnings, noticeWarningJs));
  out.set("storedText", import.tableText);
  return out;
}

// True when the text is a table of whole records and is now in force.
bool replaceHolidayTableJs(HolidayStore& store, const val& text) {
  auto table = tallyfold::HolidayTable::fromReplacement(textArgument(text));
  if (!table) return false;
  store.replaceTable(std::move(*table));
  return true;
}

void restoreBuiltinHolidayTableJs(HolidayStore& store) { store.restoreBuiltinTable(); }

// The years the table in force holds beyond (or instead of) the built-in table's, as runs.
val importedHolidayYearsJs(const HolidayStore& store) {
  return arrayJs(tallyfold::yearRuns(tallyfold::importedYears(store.table())));
}

// The years from one date key to the other that no table covers, as runs; [] when
// either key is not a date.
val uncoveredHolidayYearsJs(const HolidayStore& store, const val& from, const val& to) {
  const auto a = tallyfold::parseYmd(textArgument(from));
  const auto b = tallyfold::parseYmd(textArgument(to));
  if (!a || !b) return val::array();
  return arrayJs(tallyfold::yearRuns(tallyfold::uncoveredYears(store.table(), *a, *b)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(holiday_import) {
  function("prepareHolidayImport", &prepareHolidayImportJs);
  function("replaceHolidayTable", &replaceHolidayTableJs);
  function("restoreBuiltinHolidayTable", &restoreBuiltinHolidayTableJs);
  function("importedHolidayYears", &importedHolidayYearsJs);
  function("uncoveredHolidayYears", &uncoveredHolidayYearsJs);
}

namespace {

// Whether the calendar should say that a year's arrangement is missing.
bool holidayYearMissingJs(const tallyfold::HolidayStore& store, int year) {
  return tallyfold::awaitsHolidayData(store.table(), year);
}

// Of today's year and the next, those no table covers, as runs: ["2027"], or [].
val uncoveredHolidayYearsAheadJs(const tallyfold::HolidayStore& store, int year, int month, int day) {
  return arrayJs(tallyfold::yearRuns(tallyfold::uncoveredYearsAhead(store.table(), {year, month, day})));
}

// The days the user has marked, for the settings to name what clearing them removes.
int holidayMarkCountJs(const tallyfold::HolidayStore& store) {
  return static_cast<int>(store.overrides().markedDayCount());
}

}  // namespace

EMSCRIPTEN_BINDINGS(holiday_coverage) {
  function("holidayMarkCount", &holidayMarkCountJs);
  function("holidayYearMissing", &holidayYearMissingJs);
  function("uncoveredHolidayYearsAhead", &uncoveredHolidayYearsAheadJs);
}
