#pragma once
// Day differences, workday counts and due dates between dates typed by the user.
// Workdays are the holiday store's answers at the moment of the call.
#include <string>
#include <string_view>

#include "calendar/holidays/holiday_store.hpp"
#include "common/result.hpp"

namespace tallyfold {

// The last day a due date may fall on.
inline constexpr CivilDate lastDueDate{9999, 12, 31};

struct DayDiff {
  std::string start;  // formatYmd, in the order given
  std::string end;
  int diff;       // signed days from start to end
  int inclusive;  // |diff| + 1
  friend bool operator==(const DayDiff&, const DayDiff&) = default;
};

struct DateDiffSummary {
  std::string start;
  std::string end;
  int naturalDays;
  int inclusiveDays;
  int workdays;
  friend bool operator==(const DateDiffSummary&, const DateDiffSummary&) = default;
};

struct DueDate {
  std::string start;
  int days;
  std::string mode;  // as passed
  std::string due;
  friend bool operator==(const DueDate&, const DueDate&) = default;
};

// dayDiff("2026-06-12", "2026-06-11") == {"2026-06-12", "2026-06-11", -1, 2}.
Result<DayDiff> dayDiff(std::string_view start, std::string_view end);

// Workdays after the earlier date up to and including the later one.
Result<int> countWorkdays(const HolidayStore& store, std::string_view start, std::string_view end);

Result<DateDiffSummary> dateDiffSummary(const HolidayStore& store, std::string_view start,
                                        std::string_view end);

// The start moved on by the leading whole number of the day text ("30天" is 30): in
// workdays for mode "work", in calendar days for any other mode. A due date past
// 9999-12-31 is "invalidDays".
Result<DueDate> dueDate(const HolidayStore& store, std::string_view start, std::string_view days,
                        std::string_view mode = "natural");

}  // namespace tallyfold
