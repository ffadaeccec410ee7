// The engine's face to the page: every function the views call, with results as
// plain JavaScript objects named as the views read them. The only file that knows
// Emscripten; each subsystem has its own block below.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "tools/amount/rmb_reader.hpp"
#include "tools/amount/rmb_uppercase.hpp"
#include "tools/amount/rmb_verify.hpp"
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
