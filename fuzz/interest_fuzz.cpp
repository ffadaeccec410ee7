// Annual rates and simple interest over typed days or between two typed dates.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_check.hpp"
#include "tools/interest/annual_rate.hpp"
#include "tools/interest/interest.hpp"

using tallyfold::fuzz::require;

// Fills an interest request from the input, checks the rate text alone through parseAnnualRate,
// then computes the interest and checks the basis and day count. A refused rate or request is an
// accepted outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool daysTyped = input.ConsumeBool();
  // The page passes 360 or 365; any other number counts as 365.
  const double basis = input.PickValueInArray({360.0, 365.0, 0.0, -360.0});
  tallyfold::InterestInput interest;
  interest.principal = input.ConsumeRandomLengthString();
  interest.rate = input.ConsumeRandomLengthString();
  interest.basis = basis;
  // Without the flag, days keeps its default. The two dates are filled either way, so typed days
  // also meet date texts that may be unreadable.
  if (daysTyped) interest.days = input.ConsumeRandomLengthString();
  interest.startDate = input.ConsumeRandomLengthString();
  interest.endDate = input.ConsumeRemainingBytesAsString();

  if (const auto rate = tallyfold::parseAnnualRate(interest.rate)) {
    require(std::isfinite(*rate) && *rate >= 0, "a read rate is finite and not negative");
  }
  const tallyfold::Result<tallyfold::SimpleInterest> result = tallyfold::computeInterest(interest);
  if (result) {
    // Of the four bases picked, 360 must stay as it is, while 365, 0 and -360 must all come out as
    // 365.
    require(result->basis == (basis == 360 ? 360 : 365), "the basis is 360 or 365");
    require(result->days >= 0, "the day count is not negative");
  }
  return 0;
}
