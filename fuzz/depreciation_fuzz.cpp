// The useful-life reader and the monthly straight-line schedule with its cell texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.hpp"
#include "tools/interest/depreciation.hpp"
#include "tools/interest/depreciation_text.hpp"

using tallyfold::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  tallyfold::DepreciationInput asset;
  asset.cost = input.ConsumeRandomLengthString();
  asset.salvage = input.ConsumeRandomLengthString();
  asset.years = input.ConsumeRemainingBytesAsString();

  if (const auto years = tallyfold::parseUsefulYears(asset.years)) {
    require(*years >= 1 && *years <= tallyfold::maxUsefulYears, "a read life is 1 to 100 years");
  }
  const tallyfold::Result<tallyfold::Depreciation> result = tallyfold::computeDepreciation(asset);
  if (!result) return 0;
  require(result->schedule.size() == static_cast<std::size_t>(result->years) * 12, "one row per month");
  // Below about 7e13 a double still holds every cent.
  if (result->cost < 7e13) {
    require(result->schedule.back().accumulated == result->depreciable,
            "the months add up to the depreciable amount");
  }
  const std::string text = tallyfold::depreciationScheduleText(result->schedule);
  require(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1 == result->schedule.size(),
          "one text line per month");

  // The same asset by the declining methods: as many months, none below zero, and
  // the months add up to the depreciable amount.
  for (const char* method : {"doubleDeclining", "sumOfYearsDigits"}) {
    asset.method = method;
    const tallyfold::Result<tallyfold::Depreciation> declining = tallyfold::computeDepreciation(asset);
    require(declining.ok(), "a method never fails an asset straight line accepts");
    require(declining->schedule.size() == result->schedule.size(), "one row per month by every method");
    if (declining->cost < 7e13) {
      for (const tallyfold::DepreciationRow& row : declining->schedule)
        require(row.amount >= 0, "no month adds value");
      require(declining->schedule.back().accumulated == declining->depreciable,
              "the months add up to the depreciable amount");
    }
  }
  return 0;
}
