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

// Tests the writer and the reader against each other from both ends. A typed amount is written in
// uppercase and must read back unchanged; a free uppercase text is read, and its standard writing
// must read back in turn. Last, rmbVerify gets the two unrelated texts, and its success or error
// must follow from the two earlier results.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string amountText = input.ConsumeRandomLengthString();
  const std::string uppercaseText = input.ConsumeRemainingBytesAsString();

  const tallyfold::Result<tallyfold::AmountText> written = tallyfold::rmbToUppercase(amountText);
  if (written) {
    const tallyfold::Result<tallyfold::UppercaseReading> back = tallyfold::rmbParseUppercase(written->text);
    require(back && back->amount == written->amount, "written uppercase reads back as its amount");
    require(back->wellFormed, "written uppercase is the standard writing");
    const tallyfold::Result<tallyfold::RmbCheck> self = tallyfold::rmbVerify(amountText, written->text);
    require(self && self->match && self->wellFormed, "an amount matches its own uppercase");
  }

  const tallyfold::Result<tallyfold::UppercaseReading> read = tallyfold::rmbParseUppercase(uppercaseText);
  if (read) {
    require(std::isfinite(read->amount), "the reader gives a finite amount");
    // This works both ways: an amount of 10^16 or more can still be read, but must then have no
    // standard writing.
    require(read->standard.has_value() == (std::fabs(read->amount) < 1e16),
            "every amount below 10^16 has a standard writing");
    if (read->standard) {
      const tallyfold::Result<tallyfold::UppercaseReading> again =
          tallyfold::rmbParseUppercase(*read->standard);
      // The standard writing leaves out the sign, so a text read as -5 has a standard writing that
      // reads back as 5.
      require(again && again->wellFormed && again->amount == std::fabs(read->amount),
              "the standard writing reads back as the amount, well formed");
    }
    // The sign is put before the formatted size, so -12.5 must give "-12.50". Negative zero is not
    // below zero and gets no sign.
    const std::string sign = read->amount < 0 ? "-" : "";
    require(read->text == sign + tallyfold::formatFixed(std::fabs(read->amount), 2),
            "the reader's text is its amount");
  }
  const tallyfold::Result<tallyfold::RmbCheck> checked = tallyfold::rmbVerify(amountText, uppercaseText);
  require(checked.ok() == (written.ok() && read.ok()), "the check fails exactly when a side is unreadable");
  if (!checked) {
    // When both sides are unreadable, the typed amount's error is the one reported.
    require(checked.error() == (written ? read.error() : written.error()),
            "the check fails as the typed amount, else the uppercase text, fails");
  }
  return 0;
}
