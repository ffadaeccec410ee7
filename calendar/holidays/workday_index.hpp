#pragma once
// Counts workdays over any span without visiting its days: Monday to Friday are
// counted by whole weeks, then each listed day whose answer differs from its weekday's
// (a rest day on a weekday, a workday at a weekend) corrects the count.
#include <optional>
#include <vector>

#include "calendar/holidays/civil_day.hpp"

namespace tallyfold {

class WorkdayIndex {
 public:
  struct Exception {
    DayNumber day;
    bool isWorkday;
  };

  WorkdayIndex() = default;
  // Days in any order, each at most once; days agreeing with their weekday may be included.
  explicit WorkdayIndex(std::vector<Exception> days);

  // Workdays in (after, through]; 0 when through <= after.
  long long countAfter(DayNumber after, DayNumber through) const;

  // The n-th workday after the start (n >= 1) when it lies on or before last.
  std::optional<DayNumber> nthWorkdayAfter(DayNumber start, long long n, DayNumber last) const;

 private:
  // The sum of all corrections on days up to and including the given one.
  long long correctionThrough(DayNumber day) const;

  std::vector<DayNumber> days_;               // ascending
  std::vector<long long> runningCorrection_;  // correction sum through days_[i], each step in [-1, 1]
};

}  // namespace tallyfold
