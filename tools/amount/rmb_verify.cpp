#include "tools/amount/rmb_verify.hpp"

#include <utility>

#include "tools/amount/rmb_reader.hpp"
#include "tools/amount/rmb_uppercase.hpp"

namespace tallyfold {

namespace {

RmbCheckResult failure(std::string error) {
  return {.ok = false, .match = false, .amount = 0, .rmb = {}, .parsedAmount = 0,
          .error = std::move(error)};
}

}  // namespace

RmbCheckResult rmbVerify(std::string_view amountText, std::string_view uppercaseText) {
  RmbUppercaseResult typed = rmbToUppercase(amountText);
  if (!typed.ok) return failure(std::move(typed.error));
  RmbReaderResult read = rmbParseUppercase(uppercaseText);
  if (!read.ok) return failure(std::move(read.error));
  // Both are cent values made by roundTo, so equal cents compare equal (and -0 == 0).
  return {.ok = true,
          .match = typed.amount == read.amount,
          .amount = typed.amount,
          .rmb = std::move(typed.text),
          .parsedAmount = read.amount,
          .error = {}};
}

}  // namespace tallyfold
