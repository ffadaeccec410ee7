// A pasted holiday notice with its year field, read and merged into the table in force.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/holidays/holiday_import.hpp"
#include "calendar/holidays/holiday_notice.hpp"
#include "calendar/holidays/holiday_table.hpp"
#include "fuzz/fuzz_check.hpp"

using tallyfold::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tallyfold::HolidayTable inForce;
  FuzzedDataProvider input(data, size);
  const std::string yearField = input.ConsumeRandomLengthString();
  const std::string notice = input.ConsumeRemainingBytesAsString();

  const auto fieldYear = tallyfold::parseNoticeYear(yearField);
  if (fieldYear) {
    require(*fieldYear >= tallyfold::minNoticeYear && *fieldYear <= tallyfold::maxNoticeYear,
            "a read year is in range");
  }
  const tallyfold::HolidayImport import = tallyfold::prepareHolidayImport(inForce, notice, fieldYear);
  if (import.notice.error.empty()) {
    require(import.notice.errors.empty(), "a notice that read has no line errors");
    require(tallyfold::HolidayTable::fromReplacement(import.tableText).has_value(),
            "the merged table can be stored and loaded again");
  }
  return 0;
}
