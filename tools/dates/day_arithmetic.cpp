/*
 * Answers questions about typed dates by turning them into serial day numbers, so that differences
 * and calendar due dates are plain integer sums, and by asking the holiday store where workdays
 * count. Unreadable texts end in an error code before any arithmetic. Results that carry dates
 * hold them as formatYmd writes them, not as typed.
 */
#include "tools/dates/day_arithmetic.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "calendar/holidays/date_key.hpp"
#include "common/amount_helpers.hpp"
#include "common/count_text.hpp"
#include "common/white_space.hpp"
#include "tools/dates/date_text.hpp"

namespace tallyfold {

Result<DayDiff> dayDiff(std::string_view start, std::string_view end) {
  const auto from = parseDateText(start);
  const auto to = parseDateText(end);
  if (!from || !to) return ErrorCode::invalidDate;
  const int diff = to->date - from->date;  // within ±3615899, the span of years 100..9999
  return DayDiff{formatYmd(from->year, from->month, from->day), formatYmd(to->year, to->month, to->day), diff,
                 std::abs(diff) + 1};
}

Result<int> countWorkdays(const HolidayStore& store, std::string_view start, std::string_view end) {
  const auto from = parseDateText(start);
  const auto to = parseDateText(end);
  if (!from || !to) return ErrorCode::invalidDate;
  // Putting the two days in order drops the sign, so swapped dates give the same count.
  const auto [earlier, later] = std::minmax(from->date, to->date);
  return static_cast<int>(store.workdays().countAfter(earlier, later));
}

Result<DateDiffSummary> dateDiffSummary(const HolidayStore& store, std::string_view start,
                                        std::string_view end) {
  const Result<DayDiff> diff = dayDiff(start, end);
  if (!diff.ok()) return diff.error();
  const Result<int> workdays = countWorkdays(store, start, end);
  if (!workdays.ok()) return workdays.error();
  const DayDiff& days = diff.value();
  return DateDiffSummary{days.start, days.end, days.diff, days.inclusive, workdays.value()};
}

Result<DueDate> dueDate(const HolidayStore& store, std::string_view start, std::string_view days,
                        std::string_view mode) {
  const auto from = parseDateText(start);
  if (!from) return ErrorCode::invalidDate;
  // A word after the count is ignored ("30天"), a fraction is refused: 7.9 workdays
  // is no term, and cutting it to 7 would move the due date unseen.
  const auto typed = readCount(days);
  const std::optional<double> count = typed ? std::optional<double>(typed->value) : std::nullopt;
  if (!count || !std::isfinite(*count) || *count < 0) return ErrorCode::invalidDays;
  const DayNumber last = daysFromCivil(lastDueDate);
  std::optional<DayNumber> due;
  // Tested before the casts below, so they stay in range: from 9999-12-30 one day is left, and a
  // count of 2 is refused in either mode.
  if (*count > last - from->date) {
    due = std::nullopt;
  } else if (mode == "work") {
    // A count of 0 is the start itself, workday or not, without asking the store.
    due = *count == 0 ? std::optional<DayNumber>(from->date)
                      : store.workdays().nthWorkdayAfter(from->date, static_cast<long long>(*count), last);
  } else {
    due = from->date + static_cast<int>(*count);
  }
  // Empty when the count was too large above or the store gave no workday for it.
  if (!due) return ErrorCode::invalidDays;
  return DueDate{formatYmd(from->year, from->month, from->day), static_cast<int>(*count), std::string(mode),
                 formatYmd(civilFromDays(*due))};
}

}  // namespace tallyfold
