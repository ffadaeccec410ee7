#include "calendar/holidays/holiday_notice.hpp"

#include <gtest/gtest.h>

#include "calendar/holidays/date_key.hpp"

namespace tallyfold {
namespace {

std::vector<std::string> keys(const std::vector<CivilDate>& days) {
  std::vector<std::string> out;
  for (const CivilDate day : days) out.push_back(formatYmd(day));
  return out;
}

TEST(HolidayNotice, ReadsTheYearFromTheTitleOrThePreambleBeforeTheField) {
  EXPECT_EQ(noticeTitleYear("国务院办公厅关于2026年部分节假日安排的通知"), 2026);
  EXPECT_EQ(noticeTitleYear("经国务院批准，现将 2027 年元旦、春节……通知如下。"), 2027);
  EXPECT_EQ(noticeTitleYear("一、元旦：1月1日放假。"), std::nullopt);
  EXPECT_EQ(noticeTitleYear("国务院办公厅\n2025年11月4日"), std::nullopt);

  const HolidayNotice titled =
      parseHolidayNotice("关于2026年部分节假日安排的通知\n一、元旦：1月1日放假。", 2030);
  EXPECT_EQ(titled.year, 2026);
  EXPECT_TRUE(titled.yearFromTitle);
  const HolidayNotice untitled = parseHolidayNotice("一、元旦：1月1日放假。", 2030);
  EXPECT_EQ(untitled.year, 2030);
  EXPECT_FALSE(untitled.yearFromTitle);
  EXPECT_EQ(keys(untitled.holidays.at(0).restDays), std::vector<std::string>{"2030-01-01"});
  EXPECT_EQ(parseHolidayNotice("一、元旦：1月1日放假。", std::nullopt).error, "noYear");
  EXPECT_EQ(parseHolidayNotice("经国务院批准，现将2027年安排通知如下。", std::nullopt).error, "noHolidays");
}

TEST(HolidayNotice, ReadsTheYearField) {
  EXPECT_EQ(parseNoticeYear(" 2027 "), 2027);
  for (const char* text : {"", "27", "２０２７", "2027年", "1899", "9999", "20 27"}) {
    EXPECT_EQ(parseNoticeYear(text), std::nullopt) << text;
  }
}

TEST(HolidayNotice, ReadsTheWaysALineIsWritten) {
  struct Case {
    const char* line;
    int digit;
    std::vector<std::string> rest;
    std::vector<std::string> work;
  };
  const Case cases[] = {
      // Month carried to the range's end and to later days; remarks in parentheses left out.
      {"二、春节：2月15日（农历腊月二十八、周日）至23日（农历正月初七、周一）放假调休，共9天。2月14日（周六）"
       "、28日（周六）上班。",
       1,
       {"2027-02-15", "2027-02-16", "2027-02-17", "2027-02-18", "2027-02-19", "2027-02-20", "2027-02-21",
        "2027-02-22", "2027-02-23"},
       {"2027-02-14", "2027-02-28"}},
      // Half-width punctuation, spaces, a range across a month.
      {"5. 端午节: 5月31日 (周一) 至 6月2日 (周三) 放假, 共3天.",
       4,
       {"2027-05-31", "2027-06-01", "2027-06-02"},
       {}},
      // 元旦's December days belong to the year before, written with or without the year.
      {"一、元旦：12月30日（星期四）至1月1日（星期六）放假调休，共3天。12月26日（星期日）上班。",
       0,
       {"2026-12-30", "2026-12-31", "2027-01-01"},
       {"2026-12-26"}},
      {"一、元旦：2026年12月31日至2027年1月2日放假调休，共3天。2026年12月26日（星期六）上班。",
       0,
       {"2026-12-31", "2027-01-01", "2027-01-02"},
       {"2026-12-26"}},
      {"六、国庆节、中秋节：10月1日至8日放假调休，共8天。9月26日（星期日）、10月9日（星期六）上班。",
       7,
       {"2027-10-01", "2027-10-02", "2027-10-03", "2027-10-04", "2027-10-05", "2027-10-06", "2027-10-07",
        "2027-10-08"},
       {"2027-09-26", "2027-10-09"}},
      {"九、中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日：9月3日至5日调休放假，共3天。9月6日（星期日）"
       "上班。",
       8,
       {"2027-09-03", "2027-09-04", "2027-09-05"},
       {"2027-09-06"}},
      // A single day joined to the weekend before it, an advice sentence with a date in
      // it, full-width digits.
      {"三、清明节：４月５日放假，与周末连休。鼓励各单位安排职工在4月6日（星期二）休息。",
       2,
       {"2027-04-03", "2027-04-04", "2027-04-05"},
       {}},
      // A make-up day off after a holiday on a Sunday takes in that weekend.
      {"四、劳动节：5月2日放假，5月3日（星期一）补休。", 3, {"2027-05-01", "2027-05-02", "2027-05-03"}, {}},
      // A holiday on a Wednesday has no weekend to join.
      {"一、元旦：2025年1月1日（周三）放假，与周末连休。", 0, {"2025-01-01"}, {}},
  };
  for (const Case& c : cases) {
    const HolidayNotice notice = parseHolidayNotice(c.line, 2027);
    ASSERT_EQ(notice.error, "") << c.line;
    ASSERT_EQ(notice.holidays.size(), 1u);
    EXPECT_EQ(notice.holidays[0].nameDigit, c.digit) << c.line;
    EXPECT_EQ(keys(notice.holidays[0].restDays), c.rest) << c.line;
    EXPECT_EQ(keys(notice.holidays[0].workDays), c.work) << c.line;
  }
}

// The notices of 2001–2007 say the same in more words: the statutory days, the weekend
// days moved into the break, the weekend days inside it, and the weekend days worked.
TEST(HolidayNotice, ReadsTheWordingOfTheNoticesBefore2008) {
  struct Case {
    int year;
    const char* line;
    int digit;
    std::vector<std::string> rest;
    std::vector<std::string> work;
  };
  const Case cases[] = {
      // 2001: the name ends with a full stop, the statutory days are only counted, and
      // the break is restated in the end.
      {2001,
       "二、“五一”。按规定放假3天(5月1、2、3),同时将4月28日(星期六)、29日(星期日)的公休调至5月4日(星期五)、"
       "5月7日(星期一),5月5日(星期六)、6日(星期日)照常公休。这样,“五一”放假时间从5月1日至7日,共7天。"
       "4月28日、29日上班。",
       3,
       {"2001-05-01", "2001-05-02", "2001-05-03", "2001-05-04", "2001-05-05", "2001-05-06", "2001-05-07"},
       {"2001-04-28", "2001-04-29"}},
      // 2006: a second sentence names January's days without their month.
      {2006,
       "二、春节:1月29日—2月4日(即农历大年初一至初七)放假,共7天。其中,29日、30日、31日为法定假日,"
       "将1月28日(星期六)、29日(星期日)、2月5日(星期日)三个公休日调至2月1日(星期三)、2日(星期四)、"
       "3日(星期五),2月4日(星期六)照常公休,1月28日、2月5日上班。",
       1,
       {"2006-01-29", "2006-01-30", "2006-01-31", "2006-02-01", "2006-02-02", "2006-02-03", "2006-02-04"},
       {"2006-01-28", "2006-02-05"}},
      // 2006: 元旦's December days without their year belong to 2005.
      {2006,
       "一、元旦:1月1日—3日放假,共3天。其中1月1日为法定假日,将12月31日(星期六)、1月1日(星期日)两个公休日"
       "调至1月2日(星期一)、3日(星期二),12月31日(星期六)上班。",
       0,
       {"2006-01-01", "2006-01-02", "2006-01-03"},
       {"2005-12-31"}},
      // 2007: the years written out, the days moved "分别".
      {2007,
       "一、元旦:1月1日—3日放假,共3天。其中1月1日为法定假日,将2006年12月30日(星期六)、31日(星期日)两个公休日"
       "分别调至2007年1月2日、3日,2006年12月30日(星期六)、31日(星期日)上班。",
       0,
       {"2007-01-01", "2007-01-02", "2007-01-03"},
       {"2006-12-30", "2006-12-31"}},
      // 2003: the statutory days, a Saturday's rest moved to Monday, the Sunday between.
      {2003,
       "三、劳动节:5月1日-3日为法定假日,5月3日(星期六)的公休调至5月5日(星期一)休息,5月4日(星期日)照常公休。",
       3,
       {"2003-05-01", "2003-05-02", "2003-05-03", "2003-05-04", "2003-05-05"},
       {}},
  };
  for (const Case& c : cases) {
    const HolidayNotice notice = parseHolidayNotice(c.line, c.year);
    ASSERT_EQ(notice.error, "") << c.line;
    ASSERT_EQ(notice.holidays.size(), 1u);
    EXPECT_EQ(notice.holidays[0].nameDigit, c.digit) << c.line;
    EXPECT_EQ(keys(notice.holidays[0].restDays), c.rest) << c.line;
    EXPECT_EQ(keys(notice.holidays[0].workDays), c.work) << c.line;
    EXPECT_TRUE(notice.warnings.empty()) << c.line;
  }
}

TEST(HolidayNotice, PassesOverUnnumberedLinesAndJoinsAWrappedLine) {
  const char* text =
      "关于2027年部分节假日安排的通知\r\n"
      "各省、自治区、直辖市人民政府：\r\n"
      "  一、元旦：1月1日（周五）至3日（周日）放假，\r\n"
      "共3天。\r\n"
      "\r\n"
      "二、春节：2月5日至13日放假调休，共9天。\n"
      "1月31日（周日）、2月20日（周六）上班。\n"
      "三、清明节：4月3日（周六）至5日（周一）放假，共3天\n"
      "节假日期间，各地区、各部门要妥善安排好值班工作。\n"
      "国务院办公厅\n"
      "2026年11月4日";
  const HolidayNotice notice = parseHolidayNotice(text, std::nullopt);
  ASSERT_EQ(notice.error, "");
  ASSERT_EQ(notice.holidays.size(), 3u);
  EXPECT_EQ(notice.holidays[0].line, 3);
  EXPECT_EQ(notice.holidays[0].restDays.size(), 3u);
  EXPECT_EQ(notice.holidays[1].line, 6);
  EXPECT_EQ(keys(notice.holidays[1].workDays), (std::vector<std::string>{"2027-01-31", "2027-02-20"}));
  // A line left without its full stop does not take in the closing paragraph.
  EXPECT_EQ(notice.holidays[2].text, "三、清明节：4月3日（周六）至5日（周一）放假，共3天");
}

TEST(HolidayNotice, ReportsEveryLineThatDoesNotReadAndKeepsNoDays) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"二、春节：2月5日至放假调休，共9天。", "unreadable"},  // the range's end is missing
      {"二、春节：2月30日放假。", "invalidDate"},
      {"二、春节：2月13日至5日放假。", "invalidRange"},
      {"二、春节：2月1日至3月15日放假。", "invalidRange"},
      {"二、腊八节：1月15日放假。", "unknownHoliday"},
      {"二、春节：2月5日至13日放假调休，共8天。", "dayCount"},
      {"二、春节：大概二月初放假。", "unreadable"},
      {"二、春节（2月5日至13日放假。", "unreadable"},
      {"二、春节2月5日至13日放假。", "unreadable"},
      {"二、春节：2月5日至13日调休。", "unreadable"},  // no rest clause
      {"二、春节：5日至13日放假。", "unreadable"},     // no month to carry
      {"二、%$#@!", "unreadable"},
      // The older wording, with the same reasons.
      {"二、“五一”：5月1日—7日放假，共7天。将4月24日、25日两个公休日调至5月32日。", "invalidDate"},
      {"二、“五一”：5月1日—7日放假，共7天。将4月24日、25日两个公休日调至。", "unreadable"},
      {"二、“五一”。按规定放假3天。这样，“五一”放假时间从5月1日至7日，共6天。", "dayCount"},
      {"二、“五一”：5月8日至5月1日放假。5月1日、2日、3日为法定假日。", "invalidRange"},
      {"二、“六一”：6月1日放假。", "unknownHoliday"},
      {"二、春节：大年初一照常公休。", "unreadable"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("一、元旦：1月1日放假。\n") + c.line + "\n三、清明节：4月5日放假。";
    const HolidayNotice notice = parseHolidayNotice(text, 2027);
    EXPECT_EQ(notice.error, "lines") << c.line;
    ASSERT_EQ(notice.errors.size(), 1u) << c.line;
    EXPECT_EQ(notice.errors[0].line, 2);
    EXPECT_EQ(notice.errors[0].text, c.line);
    EXPECT_EQ(notice.errors[0].reason, c.reason) << c.line;
    EXPECT_TRUE(notice.holidays.empty());
  }
}

TEST(HolidayNotice, SaysWhyNoYearCanBeUsed) {
  struct Case {
    const char* text;
    const char* field;
    const char* error;
  };
  const Case cases[] = {
      {"", "2027", "emptyText"},
      {" \n\t　\r\n", "", "emptyText"},
      {"一、元旦：1月1日放假。", "", "noYear"},
      {"一、元旦：1月1日放假。", "二〇二七", "yearUnreadable"},
      {"一、元旦：1月1日放假。", "2027年", "yearUnreadable"},
      {"一、元旦：1月1日放假。", "１９９９", "yearUnreadable"},
      {"一、元旦：1月1日放假。", "1899", "yearOutOfRange"},
      {"一、元旦：1月1日放假。", " 9999 ", "yearOutOfRange"},
      {"关于1899年部分节假日安排的通知\n一、元旦：1月1日放假。", "2027", "yearOutOfRange"},
      // The title's year is the notice's, whatever the field holds.
      {"关于2027年部分节假日安排的通知\n一、元旦：1月1日放假。", "abc", ""},
  };
  for (const Case& c : cases) {
    const HolidayNotice notice = parseHolidayNotice(c.text, readNoticeYearField(c.field));
    EXPECT_EQ(notice.error, c.error) << c.text << " / " << c.field;
    EXPECT_TRUE(notice.holidays.empty() == (*c.error != '\0')) << c.text;
  }
}

// A notice pasted under the wrong year still reads, but its weekdays give it away.
TEST(HolidayNotice, WarnsOfEachLineWhoseWeekdaysAreNotTheYears) {
  const char* text =
      "一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n"
      "二、春节：2月6日（农历正月初一、星期六）至12日放假，共7天。1月31日（星期日）上班。\n"
      "三、清明节：4月5日（礼拜一）放假。";
  // 1 January 2027 is a Friday; all of it fits 2027.
  EXPECT_TRUE(parseHolidayNotice(text, 2027).warnings.empty());
  // In 2026 each line's first written day is one weekday off.
  const HolidayNotice notice = parseHolidayNotice(text, 2026);
  ASSERT_EQ(notice.error, "");
  ASSERT_EQ(notice.warnings.size(), 3u);
  const int lines[] = {1, 2, 3};
  const char* days[] = {"2026-01-01", "2026-02-06", "2026-04-05"};
  const int own[] = {4, 5, 0};
  const int written[] = {5, 6, 1};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(notice.warnings[i].line, lines[i]);
    EXPECT_EQ(notice.warnings[i].code, "weekdayMismatch");
    EXPECT_EQ(formatYmd(notice.warnings[i].day), days[i]);
    EXPECT_EQ(notice.warnings[i].weekday, own[i]);
    EXPECT_EQ(notice.warnings[i].writtenWeekday, written[i]);
  }
  EXPECT_EQ(notice.warnings[1].text,
            "二、春节：2月6日（农历正月初一、星期六）至12日放假，共7天。1月31日（星期日）上班。");
  // A remark without a weekday ("农历除夕") checks nothing; one wrong day in the middle
  // of a line is found.
  const HolidayNotice middle = parseHolidayNotice(
      "二、春节：2月5日（农历除夕）至11日放假，共7天。1月31日（星期日）、2月20日（星期日）上班。", 2027);
  ASSERT_EQ(middle.warnings.size(), 1u);
  EXPECT_EQ(formatYmd(middle.warnings[0].day), "2027-02-20");
  EXPECT_EQ(middle.warnings[0].writtenWeekday, 0);
  // A notice with a line that does not read has no warnings to show.
  EXPECT_TRUE(parseHolidayNotice(std::string(text) + "\n四、腊八节：1月15日放假。", 2026).warnings.empty());
}

TEST(HolidayNotice, ADayNamedTwiceIsAnError) {
  const HolidayNotice notice = parseHolidayNotice(
      "一、中秋节：10月1日放假。\n二、国庆节：10月1日至7日放假。\n三、国庆节：10月8日至7日放假。", 2027);
  ASSERT_EQ(notice.errors.size(), 2u);
  EXPECT_EQ(notice.errors[0].line, 2);
  EXPECT_EQ(notice.errors[0].reason, "duplicateDay");
  EXPECT_EQ(notice.errors[1].reason, "invalidRange");
}

}  // namespace
}  // namespace tallyfold
