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

// Reads the year field, then passes it with the notice text to prepareHolidayImport, which gives
// both the reading and the merged table text. What must hold depends on whether the notice carries
// an error: a good one needs a loadable table and ordered days, a bad one must leave both table
// and warnings empty. The table in force is const and shared by all runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tallyfold::HolidayTable inForce;
  FuzzedDataProvider input(data, size);
  const std::string yearField = input.ConsumeRandomLengthString();
  const std::string notice = input.ConsumeRemainingBytesAsString();

  const tallyfold::NoticeYear field = tallyfold::readNoticeYearField(yearField);
  if (field.year) {
    require(*field.year >= tallyfold::minNoticeYear && *field.year <= tallyfold::maxNoticeYear,
            "a read year is in range");
    require(field.error.empty(), "a read year has no error");
  }
  // The field is passed on even when it holds an error, so the import has to cope with an unread
  // year too.
  const tallyfold::HolidayImport import = tallyfold::prepareHolidayImport(inForce, notice, field);
  if (import.notice.error.empty()) {
    require(import.notice.errors.empty(), "a notice that read has no line errors");
    require(tallyfold::HolidayTable::fromReplacement(import.tableText).has_value(),
            "the merged table can be stored and loaded again");
    for (const tallyfold::NoticeHoliday& holiday : import.notice.holidays) {
      for (const auto* days : {&holiday.restDays, &holiday.workDays}) {
        // Starting at 1 compares each day with the one before it, so lists of no days or one day
        // pass. The strict comparison rejects a repeated day as well as a day out of order.
        for (std::size_t i = 1; i < days->size(); ++i) {
          require(tallyfold::daysFromCivil((*days)[i - 1]) < tallyfold::daysFromCivil((*days)[i]),
                  "a line's days are in date order, each once");
        }
      }
    }
    for (const tallyfold::NoticeLineWarning& warning : import.notice.warnings) {
      // The weekday is recalculated from the date, so a warning must carry the true weekday and
      // also differ from the written one.
      require(tallyfold::weekdayFromDays(tallyfold::daysFromCivil(warning.day)) == warning.weekday &&
                  warning.weekday != warning.writtenWeekday,
              "a weekday warning names a day whose weekday is not the written one");
    }
  } else {
    require(import.notice.warnings.empty(), "a notice that did not read has no warnings");
    require(import.tableText.empty(), "a notice that did not read gives no table");
  }
  return 0;
}
