// The engine's face to the page: every function the views call, with results as
// plain JavaScript objects named as the views read them. The only file that knows
// Emscripten; each subsystem has its own block below.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "tools/amount/amount_format.hpp"
#include "tools/amount/format_batch.hpp"
#include "tools/amount/rmb_reader.hpp"
#include "tools/amount/rmb_uppercase.hpp"
#include "tools/amount/rmb_verify.hpp"
#include "tools/tax/iit_rates.hpp"
#include "tools/tax/price_tax.hpp"
#include "tools/tax/price_tax_batch.hpp"
#include "tools/tax/salary_tax.hpp"
#include "tools/tax/vat_rates.hpp"
#include "tools/validate/bank_card.hpp"
#include "tools/validate/id_card.hpp"

using emscripten::function;
using emscripten::val;

namespace {

val optionalNumber(std::optional<double> value) {
  return value ? val(*value) : val::null();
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

val validateIdCardJs(const std::string& text) {
  const tallyfold::IdCheckResult result = tallyfold::validateIdCard(text);
  val out = val::object();
  out.set("ok", result.ok);
  if (!result.ok) {
    out.set("error", result.error);
    return out;
  }
  out.set("id", result.id);
  out.set("region", result.region);
  out.set("birth", result.birth);
  out.set("gender", result.gender);
  return out;
}

val validateBankCardJs(const std::string& text) {
  const tallyfold::CardCheckResult result = tallyfold::validateBankCard(text);
  val out = val::object();
  out.set("ok", result.ok);
  if (!result.ok) {
    out.set("error", result.error);
    return out;
  }
  out.set("number", result.number);
  out.set("length", result.length);
  out.set("masked", result.masked);
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(validation) {
  function("validateIdCard", &validateIdCardJs);
  function("validateBankCard", &validateBankCardJs);
}

namespace {

val rmbToUppercaseJs(const std::string& amountText) {
  const tallyfold::RmbUppercaseResult result = tallyfold::rmbToUppercase(amountText);
  val out = val::object();
  out.set("ok", result.ok);
  if (!result.ok) {
    out.set("error", result.error);
    return out;
  }
  out.set("text", result.text);
  out.set("amount", result.amount);
  return out;
}

val rmbParseUppercaseJs(const std::string& uppercaseText) {
  const tallyfold::RmbReaderResult result = tallyfold::rmbParseUppercase(uppercaseText);
  val out = val::object();
  out.set("ok", result.ok);
  if (!result.ok) {
    out.set("error", result.error);
    return out;
  }
  out.set("amount", result.amount);
  out.set("text", result.text);
  return out;
}

val rmbVerifyJs(const std::string& amountText, const std::string& uppercaseText) {
  const tallyfold::RmbCheckResult result = tallyfold::rmbVerify(amountText, uppercaseText);
  val out = val::object();
  out.set("ok", result.ok);
  if (!result.ok) {
    out.set("error", result.error);
    return out;
  }
  out.set("match", result.match);
  out.set("amount", result.amount);
  out.set("rmb", result.rmb);
  out.set("parsedAmount", result.parsedAmount);
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(amount_tools) {
  function("rmbToUppercase", &rmbToUppercaseJs);
  function("rmbParseUppercase", &rmbParseUppercaseJs);
  function("rmbVerify", &rmbVerifyJs);
}

namespace {

val formatResultJs(const tallyfold::FormatResult& result) {
  val out = val::object();
  out.set("ok", result.ok);
  if (!result.ok) {
    out.set("error", result.error);
    return out;
  }
  out.set("text", result.text);
  out.set("amount", result.amount);
  return out;
}

val formatThousandsJs(const std::string& text, int digits) {
  return formatResultJs(tallyfold::formatThousands(text, digits));
}

val stripThousandsJs(const std::string& text) {
  return formatResultJs(tallyfold::stripThousands(text));
}

// The whole column in one call: `convert` "rmb" writes uppercase, anything else groups
// thousands with `digits` decimals.
val runBatchJs(const std::string& text, const std::string& convert, int digits) {
  const std::vector<tallyfold::FormatBatchRow> rows =
      convert == "rmb" ? tallyfold::runBatch(text, tallyfold::rmbToUppercase)
                       : tallyfold::runBatch(text, [digits](std::string_view line) {
                           return tallyfold::formatThousands(line, digits);
                         });
  // Each key is made once: a key given as C text would be decoded again on every set.
  const val line("line"), input("input"), output("output"), error("error");
  val out = val::array();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    val row = val::object();
    row.set(line, rows[i].line);
    row.set(input, rows[i].input);
    row.set(output, rows[i].output);
    row.set(error, rows[i].error ? val(*rows[i].error) : val::null());
    out.set(i, row);
  }
  return out;
}

// A missing text (undefined or null) is empty; a number is taken as JavaScript writes it.
std::string textOf(const val& value) {
  if (value.isUndefined() || value.isNull()) return {};
  if (value.isString()) return value.as<std::string>();
  return val::global("String")(value).as<std::string>();
}

tallyfold::TaxMode taxModeOf(const val& mode) {
  return mode.isUndefined() ? tallyfold::TaxMode::inclusive : tallyfold::taxModeFromText(textOf(mode));
}

val vatRateTableJs() {
  val rates = val::array();
  for (const tallyfold::VatRate& rate : tallyfold::vatRateTable.rates) {
    val entry = val::object();
    entry.set("id", std::string(rate.id));
    entry.set("label", std::string(rate.label));
    entry.set("value", rate.value);
    entry.set("descriptionKey", std::string(rate.descriptionKey));
    rates.call<void>("push", entry);
  }
  val table = val::object();
  table.set("version", std::string(tallyfold::vatRateTable.version));
  table.set("rates", rates);
  return table;
}

val parseTaxRateJs(const val& text) { return optionalNumber(tallyfold::parseTaxRate(textOf(text))); }

// `rate` is a fraction (a number) or a rate text.
val splitPriceTaxJs(const std::string& amountText, const val& rate, const val& mode) {
  const std::string rateText = rate.isNumber() ? std::string() : textOf(rate);
  const tallyfold::PriceTaxSplit result =
      rate.isNumber() ? tallyfold::splitPriceTax(amountText, rate.as<double>(), taxModeOf(mode))
                      : tallyfold::splitPriceTax(amountText, std::string_view(rateText), taxModeOf(mode));
  val out = val::object();
  out.set("ok", result.ok);
  if (!result.ok) {
    out.set("error", result.error);
    return out;
  }
  val lines = val::object();
  lines.set("excl", result.lines.excl);
  lines.set("tax", result.lines.tax);
  lines.set("incl", result.lines.incl);
  out.set("mode", std::string(tallyfold::taxModeText(result.mode)));
  out.set("rate", result.rate);
  out.set("rateText", result.rateText);
  out.set("excl", result.excl);
  out.set("tax", result.tax);
  out.set("incl", result.incl);
  out.set("lines", lines);
  return out;
}

val splitPriceTaxInclusiveJs(const std::string& amountText, const val& rate) {
  return splitPriceTaxJs(amountText, rate, val::undefined());
}

val splitPriceTaxBatchJs(const std::string& text, double defaultRate, const val& mode) {
  const std::vector<tallyfold::PriceTaxBatchRow> rows =
      tallyfold::splitPriceTaxBatch(text, defaultRate, taxModeOf(mode));
  // Each key is made once: a key given as C text would be decoded again on every set.
  const val line("line"), input("input"), error("error"), excl("excl"), tax("tax"),
      incl("incl"), rateText("rateText");
  val out = val::array();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    val row = val::object();
    row.set(line, rows[i].line);
    row.set(input, rows[i].input);
    if (rows[i].error) {
      row.set(error, *rows[i].error);
    } else {
      row.set(excl, rows[i].excl);
      row.set(tax, rows[i].tax);
      row.set(incl, rows[i].incl);
      row.set(rateText, rows[i].rateText);
    }
    out.set(i, row);
  }
  return out;
}

// The rows as splitPriceTaxBatch gave them to the page; a row with an `error` is a failed one.
std::string priceTaxBatchTsvJs(const val& rows) {
  std::vector<tallyfold::PriceTaxBatchRow> engineRows;
  if (!rows.isArray()) return tallyfold::priceTaxBatchTsv(engineRows);
  const auto count = rows["length"].as<std::size_t>();
  engineRows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const val row = rows[i];
    tallyfold::PriceTaxBatchRow& engineRow = engineRows.emplace_back();
    engineRow.input = textOf(row["input"]);
    const val error = row["error"];
    if (!error.isUndefined() && !error.isNull()) {
      engineRow.error = textOf(error);
      continue;
    }
    engineRow.excl = textOf(row["excl"]);
    engineRow.tax = textOf(row["tax"]);
    engineRow.incl = textOf(row["incl"]);
    engineRow.rateText = textOf(row["rateText"]);
  }
  return tallyfold::priceTaxBatchTsv(engineRows);
}

val iitRateTableJs() {
  val brackets = val::array();
  for (const tallyfold::IitBracket& bracket : tallyfold::iitRateTable.brackets) {
    val entry = val::object();
    entry.set("max", optionalNumber(bracket.max));
    entry.set("rate", bracket.rate);
    entry.set("quickDeduction", bracket.quickDeduction);
    brackets.call<void>("push", entry);
  }
  val table = val::object();
  table.set("version", std::string(tallyfold::iitRateTable.version));
  table.set("basicDeductionMonthly", tallyfold::iitRateTable.basicDeductionMonthly);
  table.set("brackets", brackets);
  return table;
}

// `input` is {month, gross, social, additional}; social and additional may be left out.
val computeSalaryTaxJs(const val& input) {
  const bool isObject = input.typeOf().as<std::string>() == "object" && !input.isNull();
  const auto field = [&](const char* name) { return isObject ? textOf(input[name]) : std::string(); };
  const std::string month = field("month");
  const std::string gross = field("gross");
  const std::string social = field("social");
  const std::string additional = field("additional");
  const tallyfold::SalaryTaxResult result =
      tallyfold::computeSalaryTax({month, gross, social, additional});
  val out = val::object();
  out.set("ok", result.ok);
  if (!result.ok) {
    out.set("error", result.error);
    return out;
  }
  out.set("gross", result.gross);
  out.set("social", result.social);
  out.set("additional", result.additional);
  out.set("cumulativeTaxable", result.cumulativeTaxable);
  out.set("cumulativeTax", result.cumulativeTax);
  out.set("monthTax", result.monthTax);
  out.set("netPay", result.netPay);
  out.set("ratePercent", result.ratePercent);
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(format_and_tax) {
  function("formatThousands", &formatThousandsJs);
  function("stripThousands", &stripThousandsJs);
  function("runBatch", &runBatchJs);
  function("vatRateTable", &vatRateTableJs);
  function("parseTaxRate", &parseTaxRateJs);
  function("splitPriceTax", &splitPriceTaxJs);
  function("splitPriceTax", &splitPriceTaxInclusiveJs);
  function("splitPriceTaxBatch", &splitPriceTaxBatchJs);
  function("priceTaxBatchTsv", &priceTaxBatchTsvJs);
  function("iitRateTable", &iitRateTableJs);
  function("taxOnCumulative", &tallyfold::taxOnCumulative);
  function("computeSalaryTax", &computeSalaryTaxJs);
}
