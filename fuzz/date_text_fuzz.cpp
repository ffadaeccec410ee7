// Typed dates: reading them, day differences, workday counts, due dates and the
// cheque date, over the built-in holiday table.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calendar/holidays/civil_day.hpp"
#include "calendar/holidays/date_key.hpp"
#include "calendar/holidays/holiday_store.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tools/dates/cheque_date.hpp"
#include "tools/dates/date_text.hpp"
#include "tools/dates/day_arithmetic.hpp"

using tallyfold::fuzz::require;

// Takes two typed dates and a typed day count through the date tools and compares their answers
// with each other. The start date is first checked alone, then with the end date for a difference,
// then with the day count for a due date. The holiday store is built once and shared by all runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tallyfold::HolidayStore store;
  FuzzedDataProvider input(data, size);
  const bool workdays = input.ConsumeBool();
  const std::string start = input.ConsumeRandomLengthString();
  const std::string end = input.ConsumeRandomLengthString();
  const std::string days = input.ConsumeRemainingBytesAsString();

  if (const auto parsed = tallyfold::parseDateText(start)) {
    const tallyfold::CivilDate date{parsed->year, parsed->month, parsed->day};
    require(parsed->year >= 100 && parsed->year <= 9999 && tallyfold::isValidCivilDate(date),
            "a read date exists in years 100 to 9999");
    require(parsed->date == tallyfold::daysFromCivil(date), "the serial day is the date's");
    require(tallyfold::chequeDateText(start).ok(), "a readable date has a cheque date");
  }

  const auto diff = tallyfold::dayDiff(start, end);
  const auto summary = tallyfold::dateDiffSummary(store, start, end);
  // Both calls get the same two texts, so one accepting a date that the other refuses breaks this.
  require(diff.ok() == summary.ok(), "the summary reads the dates as the difference does");
  if (summary.ok()) {
    // The difference may be negative, so its size is used: -10 must give 11 inclusive days, and
    // the same date twice must give 1.
    require(summary.value().inclusiveDays == std::abs(summary.value().naturalDays) + 1,
            "the inclusive count is one more than the distance");
    // The bound is the distance, not the inclusive count, so two equal dates must give no
    // workdays.
    require(
        summary.value().workdays >= 0 && summary.value().workdays <= std::abs(summary.value().naturalDays),
        "workdays are among the days counted");
  }

  const auto due = tallyfold::dueDate(store, start, days, workdays ? "work" : "natural");
  if (due.ok()) {
    // A date key writes years below 1000 without padding, so it is read as a key.
    const auto dueDay = tallyfold::civilDateFromKey(due.value().due);
    const auto startDay = tallyfold::parseDateText(start);
    // Natural days reach this bound exactly, while workdays may pass it because rest days are
    // skipped without being counted. The start is parsed again here, so a due date computed from
    // an unreadable start also fails.
    require(dueDay && startDay && tallyfold::daysFromCivil(*dueDay) - startDay->date >= due.value().days,
            "the due date lies at least the days counted after the start");
  }
  return 0;
}
