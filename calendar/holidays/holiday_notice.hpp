#pragma once
// Reading the State Council's yearly notice on holiday arrangements as published:
// numbered lines such as "二、春节：2月15日（农历腊月二十八、周日）至23日（农历正月初七、
// 周一）放假调休，共9天。2月14日（周六）、2月28日（周六）上班。" Lines that are not
// numbered (title, preamble, closing paragraph, signature) are passed over; a numbered
// line that does not read is an error naming its line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holidays/civil_day.hpp"

namespace tallyfold {

// The years a notice may be for: the festival days and their records stay in range.
inline constexpr int minNoticeYear = 1900;
inline constexpr int maxNoticeYear = 9998;

// One numbered line: its holiday, rest days and adjusted workdays, each in date order.
struct NoticeHoliday {
  int line;         // 1-based line of the pasted text
  std::string text;  // the line as pasted, trimmed
  int nameDigit;
  std::vector<CivilDate> restDays;
  std::vector<CivilDate> workDays;
};

struct NoticeLineError {
  int line;
  std::string text;         // the line as pasted, trimmed
  std::string_view reason;  // "unknownHoliday", "invalidDate", "invalidRange", "dayCount",
                            // "duplicateDay", "farFromFestival" or "unreadable"
};

struct HolidayNotice {
  int year = 0;  // the year the dates were read in; 0 with "noYear"
  bool yearFromTitle = false;
  std::vector<NoticeHoliday> holidays;
  std::vector<NoticeLineError> errors;
  // "noYear" (neither the title nor the field gives one), "noHolidays" (no numbered
  // line), "lines" (see errors), or empty when the whole notice read.
  std::string_view error;
};

// The year of the notice's title ("关于2026年部分节假日安排的通知") or of its preamble
// ("现将2026年元旦、…"), when either is present and in range.
std::optional<int> noticeTitleYear(std::string_view text);

// The year field: four ASCII digits, white space around them allowed, in range.
std::optional<int> parseNoticeYear(std::string_view text);

// The title's year wins over the field's.
HolidayNotice parseHolidayNotice(std::string_view text, std::optional<int> fieldYear);

}  // namespace tallyfold
