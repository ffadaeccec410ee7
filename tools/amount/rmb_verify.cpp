#include "tools/amount/rmb_verify.hpp"

#include <utility>

#include "tools/amount/rmb_reader.hpp"
#include "tools/amount/rmb_uppercase.hpp"

namespace tallyfold {

Result<RmbCheck> rmbVerify(std::string_view amountText, std::string_view uppercaseText) {
  Result<AmountText> typed = rmbToUppercase(amountText);
  if (!typed) return typed.error();
  const Result<UppercaseReading> read = rmbParseUppercase(uppercaseText);
  if (!read) return read.error();
  // Both are cent values made by roundTo, so equal cents compare equal (and -0 == 0).
  return RmbCheck{.match = typed->amount == read->amount,
                  .amount = typed->amount,
                  .rmb = std::move(typed).value().text,
                  .parsedAmount = read->amount,
                  .wellFormed = read->wellFormed};
}

}  // namespace tallyfold
