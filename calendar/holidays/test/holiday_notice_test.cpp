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

  const HolidayNotice titled = parseHolidayNotice("关于2026年部分节假日安排的通知\n一、元旦：1月1日放假。", 2030);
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
      {"二、春节：2月15日（农历腊月二十八、周日）至23日（农历正月初七、周一）放假调休，共9天。2月14日（周六）、28日（周六）上班。",
       1,
       {"2027-02-15", "2027-02-16", "2027-02-17", "2027-02-18", "2027-02-19", "2027-02-20", "2027-02-21",
        "2027-02-22", "2027-02-23"},
       {"2027-02-14", "2027-02-28"}},
      // Half-width punctuation, spaces, a range across a month.
      {"5. 端午节: 5月31日 (周一) 至 6月2日 (周三) 放假, 共3天.", 4, {"2027-05-31", "2027-06-01", "2027-06-02"}, {}},
      // 元旦's December days belong to the year before, written with or without the year.
      {"一、元旦：12月30日（星期四）至1月1日（星期六）放假调休，共3天。12月26日（星期日）上班。",
       0,
       {"2026-12-30", "2026-12-31", "2027-01-01"},
       {"2026-12-26"}},
      {"一、元旦：2026年12月31日至2027年1月2日放假调休，共3天。2026年12月26日（星期六）上班。", 0,
       {"2026-12-31", "2027-01-01", "2027-01-02"}, {"2026-12-26"}},
      {"六、国庆节、中秋节：10月1日至8日放假调休，共8天。9月26日（星期日）、10月9日（星期六）上班。", 7,
       {"2027-10-01", "2027-10-02", "2027-10-03", "2027-10-04", "2027-10-05", "2027-10-06", "2027-10-07",
        "2027-10-08"},
       {"2027-09-26", "2027-10-09"}},
      {"九、中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日：9月3日至5日调休放假，共3天。9月6日（星期日）上班。", 8,
       {"2027-09-03", "2027-09-04", "2027-09-05"}, {"2027-09-06"}},
      // A single day, an advice sentence with a date in it, full-width digits.
      {"三、清明节：４月５日放假，与周末连休。鼓励各单位安排职工在4月6日（星期二）休息。", 2, {"2027-04-05"}, {}},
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
      {"二、春节：5日至13日放假。", "unreadable"},      // no month to carry
      {"二、%$#@!", "unreadable"},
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

TEST(HolidayNotice, ADayNamedTwiceIsAnError) {
  const HolidayNotice notice =
      parseHolidayNotice("一、中秋节：10月1日放假。\n二、国庆节：10月1日至7日放假。\n三、国庆节：10月8日至7日放假。", 2027);
  ASSERT_EQ(notice.errors.size(), 2u);
  EXPECT_EQ(notice.errors[0].line, 2);
  EXPECT_EQ(notice.errors[0].reason, "duplicateDay");
  EXPECT_EQ(notice.errors[1].reason, "invalidRange");
}

}  // namespace
}  // namespace tallyfold
