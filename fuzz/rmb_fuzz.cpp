// The uppercase writer, its reader and the check of one against the other.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/amount_helpers.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tools/amount/rmb_reader.hpp"
#include "tools/amount/rmb_uppercase.hpp"
#include "tools/amount/rmb_verify.hpp"

using tallyfold::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string amountText = input.ConsumeRandomLengthString();
  const std::string uppercaseText = input.ConsumeRemainingBytesAsString();

  const tallyfold::RmbUppercaseResult written = tallyfold::rmbToUppercase(amountText);
  if (written.ok) {
    const tallyfold::RmbReaderResult back = tallyfold::rmbParseUppercase(written.text);
    require(back.ok && back.amount == written.amount, "written uppercase reads back as its amount");
    const tallyfold::RmbCheckResult self = tallyfold::rmbVerify(amountText, written.text);
    require(self.ok && self.match, "an amount matches its own uppercase");
  }

  const tallyfold::RmbReaderResult read = tallyfold::rmbParseUppercase(uppercaseText);
  if (read.ok) {
    require(std::isfinite(read.amount), "the reader gives a finite amount");
    require(read.text == tallyfold::formatFixed(read.amount, 2), "the reader's text is its amount");
  }
  const tallyfold::RmbCheckResult checked = tallyfold::rmbVerify(amountText, uppercaseText);
  require(checked.ok == (written.ok && read.ok), "the check fails exactly when a side is unreadable");
  return 0;
}
