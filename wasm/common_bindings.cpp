// The number readers and writers every view shares.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "wasm/js_values.hpp"

// val, ErrorCode and Result come with the conversions.
using emscripten::function;
using namespace tallyfold::js;

namespace {

// Taking std::string leaves the type check to embind: null or a number from the page throws there,
// before the parser runs, so callers must pass text.
val parseAmountJs(const std::string& text) { return optionalNumber(tallyfold::parseAmount(text)); }
val leadingNumberJs(const std::string& text) { return optionalNumber(tallyfold::leadingNumber(text)); }
val leadingIntegerJs(const std::string& text) { return optionalNumber(tallyfold::leadingInteger(text)); }
// Embind passes n as a 32-bit int, so a fraction is cut toward zero: 2.7 arrives as 2.
double roundToJs(double x, int n) { return tallyfold::roundTo(x, n); }
std::string formatFixedJs(double x, int n) { return tallyfold::formatFixed(x, n); }

}  // namespace

EMSCRIPTEN_BINDINGS(common) {
  function("parseAmount", &parseAmountJs);
  function("leadingNumber", &leadingNumberJs);
  function("leadingInteger", &leadingIntegerJs);
  function("roundTo", &roundToJs);
  function("formatFixed", &formatFixedJs);
  // Bound with no wrapper, so a change to its C++ parameter or return types changes what the page
  // passes or gets.
  function("plainNumberText", &tallyfold::plainNumberText);
}
