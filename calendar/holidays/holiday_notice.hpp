#pragma once
// Reading the State Council's yearly notice on holiday arrangements as published:
// numbered lines such as "二、春节：2月15日（农历腊月二十八、周日）至23日（农历正月初七、
// 周一）放假调休，共9天。2月14日（周六）、2月28日（周六）上班。" Lines that are not
// numbered (title, preamble, closing paragraph, signature) are passed over; a numbered
// line that does not read is an error naming its line.
//
// The notices of 2001–2007 word the same arrangement differently, and read alike:
// "三、“五一”：5月1日—7日放假，共7天。其中，1日、2日、3日为法定假日，将4月29日（星期六）、
// 30日（星期日）两个公休日调至5月4日（星期四）、5日（星期五），5月6日（星期六）、7日（星期日）
// 照常公休，4月29日、30日上班。" Every day a line names as off (放假, 为法定假日, 调至,
// 照常公休, 补休) is a rest day of its holiday; "与周末连休" and "补休" take in the weekend
// next to the days off.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holidays/civil_day.hpp"

namespace tallyfold {

// The years a notice may be for: the festival days and their records stay in range.
inline constexpr int minNoticeYear = 1900;
inline constexpr int maxNoticeYear = 9998;

// A date written with its weekday: "1月1日（周五）" gives weekday 5 (0 for Sunday).
struct WrittenWeekday {
  CivilDate day;
  int weekday;
};

// One numbered line: its holiday, rest days and adjusted workdays, each in date order
// and each day once.
struct NoticeHoliday {
  int line;          // 1-based line of the pasted text
  std::string text;  // the line as pasted, trimmed
  int nameDigit;
  std::vector<CivilDate> restDays;
  std::vector<CivilDate> workDays;
  std::vector<WrittenWeekday> writtenWeekdays;  // in the order written
};

struct NoticeLineError {
  int line;
  std::string text;         // the line as pasted, trimmed
  std::string_view reason;  // "unknownHoliday", "invalidDate", "invalidRange", "dayCount",
                            // "duplicateDay", "farFromFestival" or "unreadable"
};

// A line that reads but does not fit the calendar: "weekdayMismatch", a day written
// with a weekday that is not its own in the notice's year (a notice pasted under
// another year's title or field). Only the line's first such day is named.
struct NoticeLineWarning {
  int line;
  std::string text;  // the line as pasted, trimmed
  std::string_view code;
  CivilDate day;
  int weekday;         // the day's own, 0 for Sunday
  int writtenWeekday;  // 0 for Sunday
};

struct HolidayNotice {
  int year = 0;  // the year the dates were read in; 0 when error is a year's
  bool yearFromTitle = false;
  std::vector<NoticeHoliday> holidays;
  std::vector<NoticeLineError> errors;
  std::vector<NoticeLineWarning> warnings;  // only when the whole notice read
  // "emptyText" (nothing pasted), "noYear" (neither the title nor the field gives one),
  // "yearUnreadable" (the field is not four digits), "yearOutOfRange" (the title's or the
  // field's year lies outside minNoticeYear…maxNoticeYear), "noHolidays" (no numbered
  // line), "lines" (see errors), or empty when the whole notice read.
  std::string_view error;
};

// A year as written in the title or the year field: a year, nothing (empty field, no
// year in the title), or why it cannot be used ("yearUnreadable", "yearOutOfRange").
struct NoticeYear {
  std::optional<int> year;
  std::string_view error;
};

// The year of the notice's title ("关于2026年部分节假日安排的通知") or of its preamble
// ("现将2026年元旦、…"), when either is present and in range.
std::optional<int> noticeTitleYear(std::string_view text);

// The year field: four ASCII digits, white space around them allowed, in range.
NoticeYear readNoticeYearField(std::string_view text);
std::optional<int> parseNoticeYear(std::string_view text);  // the year only

// The title's year wins over the field's.
HolidayNotice parseHolidayNotice(std::string_view text, const NoticeYear& field);
HolidayNotice parseHolidayNotice(std::string_view text, std::optional<int> fieldYear);

}  // namespace tallyfold
