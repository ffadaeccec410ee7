// Identity card, credit code and bank card checks.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>

#include "calendar/holidays/civil_day.hpp"
#include "common/result.hpp"
#include "tools/validate/bank_card.hpp"
#include "tools/validate/credit_code.hpp"
#include "tools/validate/id_card.hpp"
#include "wasm/js_values.hpp"

// val, ErrorCode and Result come with the conversions.
using emscripten::function;
using namespace tallyfold::js;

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
