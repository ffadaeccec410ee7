#include "calendar/holidays/workday_index.hpp"

#include <algorithm>

namespace tallyfold {
namespace {

// Weekdays from Monday 1970-01-05 up to the day, the day itself not counted; negative
// for earlier days, so that the difference of two counts is the weekdays between them.
long long weekdaysBefore(DayNumber day) {
  const long long sinceMonday = static_cast<long long>(day) - 4;
  const long long weeks = sinceMonday >= 0 ? sinceMonday / 7 : (sinceMonday - 6) / 7;
  const long long rest = sinceMonday - weeks * 7;  // [0, 6]
  return weeks * 5 + std::min(rest, 5LL);
}

}  // namespace

WorkdayIndex::WorkdayIndex(std::vector<Exception> days) {
  std::sort(days.begin(), days.end(), [](const Exception& a, const Exception& b) { return a.day < b.day; });
  long long running = 0;
  for (const Exception& entry : days) {
    const bool weekday = !isWeekendDay(entry.day);
    if (entry.isWorkday == weekday) continue;
    running += entry.isWorkday ? 1 : -1;
    days_.push_back(entry.day);
    runningCorrection_.push_back(running);
  }
}

long long WorkdayIndex::correctionThrough(DayNumber day) const {
  const auto end = std::upper_bound(days_.begin(), days_.end(), day);
  return end == days_.begin() ? 0 : runningCorrection_[static_cast<std::size_t>(end - days_.begin() - 1)];
}

long long WorkdayIndex::countAfter(DayNumber after, DayNumber through) const {
  if (through <= after) return 0;
  return weekdaysBefore(through + 1) - weekdaysBefore(after + 1) + correctionThrough(through) -
         correctionThrough(after);
}

std::optional<DayNumber> WorkdayIndex::nthWorkdayAfter(DayNumber start, long long n, DayNumber last) const {
  if (n < 1 || countAfter(start, last) < n) return std::nullopt;
  // The count grows by one exactly on each workday, so the first day reaching n is one.
  DayNumber low = start + 1;
  DayNumber high = last;
  while (low < high) {
    const DayNumber middle = low + (high - low) / 2;
    if (countAfter(start, middle) >= n) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

}  // namespace tallyfold
