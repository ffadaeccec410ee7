// The built-in table against the State Council's own notices (test/notices/), day by
// day: each year's notice is read by the import's reader, the later notices that
// changed a year are applied after it, and every record that comes out must be the
// built-in table's record of that day (rest or work, holiday name, offset), and the
// other way round. A difference is either mended in the table or explained below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/holidays/date_key.hpp"
#include "calendar/holidays/holiday_coverage.hpp"
#include "calendar/holidays/holiday_import.hpp"

namespace tallyfold {
namespace {

const std::filesystem::path noticeFolder = TALLYFOLD_HOLIDAY_NOTICES;

// A later notice that changed one holiday of a year. The reader reads `line` (the
// holiday's heading and the amendment's own wording, or a restatement where the
// amendment gives no days of its own) in place of that holiday's line of the year's
// notice; `quote` must stand in the amendment's file.
struct Amendment {
  int year;
  const char* line;
  const char* quote;
};

const Amendment amendments[] = {
    {2003,
     "三、劳动节:5月1日-3日为法定假日,5月3日(星期六)的公休调至5月5日(星期一)休息,5月4日(星期日)照常公休。",
     "5月1日-3日为法定假日,5月3日(星期六)的公休调至5月5日(星期一)休息,5月4日(星期日)照常公休。"},
    {2015,
     "八、抗战胜利日:9月3日至5日调休放假,共3天。其中9月3日(星期四)放假,9月4日(星期五)调休,9月6日(星期日)"
     "上班。",
     "9月3日至5日调休放假,共3天。其中9月3日(星期四)放假,9月4日(星期五)调休,9月6日(星期日)上班。"},
    {2019, "四、劳动节:2019年5月1日至4日放假调休,共4天。4月28日(星期日)、5月5日(星期日)上班。",
     "2019年5月1日至4日放假调休,共4天。4月28日(星期日)、5月5日(星期日)上班。"},
    // The extension runs the break on to 2 February, so the year's notice's workday of
    // 1 February (a Saturday inside it) is gone; the amendment does not say so in words.
    {2020, "二、春节:1月24日至2月2日放假调休,共10天。1月19日(星期日)上班。",
     "延长2020年春节假期至2月2日(农历正月初九,星期日),2月3日(星期一)起正常上班。"},
};

// Holidays of the table that no notice in the folder speaks of: a whole year (holiday
// empty) or one holiday of a year.
struct Unchecked {
  int year;
  const char* holiday;
  const char* reason;
};

const Unchecked unchecked[] = {
    {2001, "元旦", "the 2001 notice covers 春节, “五一” and “十一” only; 元旦 is its one statutory day"},
    {2002, "", "no 2002 notice was found"},
    {2003, "元旦", "the 2003 notice was not found, only the later one that changed “五一”"},
    {2003, "春节", "the 2003 notice was not found, only the later one that changed “五一”"},
    {2003, "国庆节", "the 2003 notice was not found, only the later one that changed “五一”"},
    {2004, "", "no 2004 notice was found"},
    {2005, "", "no 2005 notice was found"},
    {2008, "", "no 2008 notice was found, only news rewrites of it"},
    {2009, "", "no complete 2009 notice was found"},
};

// Differences kept on purpose, each with its reason.
struct Explained {
  const char* difference;
  const char* reason;
};

// The table counts the offsets of 春节 2008–2010 from 除夕, their first rest day, where
// the reader counts from 正月初一; the days, flags and names agree. Only 2010 has a
// notice here.
constexpr const char* countedFromEve =
    "春节 2010's offsets count from 除夕 (2月13日); offsets only, not days";

const Explained explained[] = {
    {"2010-02-13: rest 春节 +01 in the notice, rest 春节 +00 in the table", countedFromEve},
    {"2010-02-14: rest 春节 +00 in the notice, rest 春节 -01 in the table", countedFromEve},
    {"2010-02-15: rest 春节 -01 in the notice, rest 春节 -02 in the table", countedFromEve},
    {"2010-02-16: rest 春节 -02 in the notice, rest 春节 -03 in the table", countedFromEve},
    {"2010-02-17: rest 春节 -03 in the notice, rest 春节 -04 in the table", countedFromEve},
    {"2010-02-18: rest 春节 -04 in the notice, rest 春节 -05 in the table", countedFromEve},
    {"2010-02-19: rest 春节 -05 in the notice, rest 春节 -06 in the table", countedFromEve},
    {"2010-02-20: work 春节 -06 in the notice, work 春节 -07 in the table", countedFromEve},
    {"2010-02-21: work 春节 -07 in the notice, work 春节 -08 in the table", countedFromEve},
};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The year's own notice: YYYY.txt, or YYYY.partial.txt where only part of it was found.
std::map<int, std::filesystem::path> yearNotices() {
  std::map<int, std::filesystem::path> notices;
  for (const auto& entry : std::filesystem::directory_iterator(noticeFolder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() >= 8 && (name.substr(4) == ".txt" || name.substr(4) == ".partial.txt")) {
      notices[std::stoi(name.substr(0, 4))] = entry.path();
    }
  }
  return notices;
}

std::string recordText(const LegalHoliday& record) {
  const std::string offset = std::string(record.offset < 0 ? "-" : "+") +
                             (std::abs(record.offset) < 10 ? "0" : "") +
                             std::to_string(std::abs(record.offset));
  return std::string(record.isWork ? "work " : "rest ") + std::string(record.name()) + " " + offset;
}

// What one day's records say in the notice and in the table, when they differ.
std::string difference(CivilDate day, const LegalHoliday* notice, const LegalHoliday* table) {
  const std::string key = formatYmd(day);
  if (!table) return key + " " + recordText(*notice) + ": in the notice, not in the table";
  if (!notice) return key + " " + recordText(*table) + ": in the table, not in the notice";
  return key + ": " + recordText(*notice) + " in the notice, " + recordText(*table) + " in the table";
}

bool sameRecord(const LegalHoliday& a, const LegalHoliday& b) {
  return a.isWork == b.isWork && a.nameDigit == b.nameDigit && a.offset == b.offset;
}

bool isUnchecked(int year, std::string_view holiday) {
  return std::any_of(std::begin(unchecked), std::end(unchecked), [&](const Unchecked& entry) {
    return entry.year == year && (std::string_view(entry.holiday).empty() || entry.holiday == holiday);
  });
}

// The records the notices give for the year: its own notice, if any, with each
// amendment's holiday in place of the notice's holiday of the same name.
std::vector<LegalHoliday> noticeRecords(int year, const std::filesystem::path* notice) {
  std::vector<LegalHoliday> records;
  std::set<int> amended;
  for (const Amendment& amendment : amendments) {
    if (amendment.year != year) continue;
    const std::string file = readFile(noticeFolder / (std::to_string(year) + "-amendment.txt"));
    EXPECT_NE(file.find(amendment.quote), std::string::npos)
        << year << " amendment does not say: " << amendment.quote;
    const HolidayImport read = prepareHolidayImport(HolidayTable(), amendment.line, year);
    EXPECT_EQ(read.notice.error, "") << amendment.line;
    EXPECT_TRUE(read.notice.warnings.empty()) << amendment.line;
    for (const ImportedDay& day : read.days) {
      records.push_back(day.record);
      amended.insert(day.record.nameDigit);
    }
  }
  if (notice) {
    const HolidayImport read = prepareHolidayImport(HolidayTable(), readFile(*notice), std::nullopt);
    EXPECT_EQ(read.notice.error, "") << notice->filename();
    for (const NoticeLineError& error : read.notice.errors) {
      ADD_FAILURE() << notice->filename() << " line " << error.line << " (" << error.reason
                    << "): " << error.text;
    }
    EXPECT_EQ(read.notice.year, year) << notice->filename();
    EXPECT_TRUE(read.notice.yearFromTitle) << notice->filename();
    // Every weekday the notices write was checked against the calendar when they were collected.
    for (const NoticeLineWarning& warning : read.notice.warnings) {
      ADD_FAILURE() << notice->filename() << " line " << warning.line << " (" << warning.code
                    << "): " << warning.text;
    }
    for (const ImportedDay& day : read.days) {
      if (!amended.contains(day.record.nameDigit)) records.push_back(day.record);
    }
  }
  return records;
}

TEST(NoticeComparison, EveryNoticeGivesTheBuiltInTableDayByDay) {
  const auto notices = yearNotices();
  ASSERT_FALSE(notices.empty()) << noticeFolder;
  std::set<int> years;
  for (const auto& [year, path] : notices) years.insert(year);
  for (const Amendment& amendment : amendments) years.insert(amendment.year);

  const HolidayTable builtin;
  std::set<std::string> found;
  for (const int year : years) {
    const auto notice = notices.find(year);
    std::map<DayNumber, LegalHoliday> fromNotice;
    for (const LegalHoliday& record :
         noticeRecords(year, notice == notices.end() ? nullptr : &notice->second)) {
      fromNotice.emplace(daysFromCivil(record.day), record);
    }
    std::map<DayNumber, LegalHoliday> fromTable;
    for (const LegalHoliday& record : builtin.records()) {
      if (holidayYear(record) == year && !isUnchecked(year, record.name())) {
        fromTable.emplace(daysFromCivil(record.day), record);
      }
    }
    std::set<DayNumber> days;
    for (const auto& [day, record] : fromNotice) days.insert(day);
    for (const auto& [day, record] : fromTable) days.insert(day);
    for (const DayNumber day : days) {
      const auto n = fromNotice.find(day);
      const auto t = fromTable.find(day);
      const LegalHoliday* inNotice = n == fromNotice.end() ? nullptr : &n->second;
      const LegalHoliday* inTable = t == fromTable.end() ? nullptr : &t->second;
      if (inNotice && inTable && sameRecord(*inNotice, *inTable)) continue;
      found.insert(difference(civilFromDays(day), inNotice, inTable));
    }
  }

  std::set<std::string> listed;
  for (const Explained& entry : explained) listed.insert(entry.difference);
  for (const std::string& text : found) {
    EXPECT_TRUE(listed.contains(text)) << "unexplained difference: " << text;
  }
  for (const std::string& text : listed) {
    EXPECT_TRUE(found.contains(text)) << "listed difference no longer found: " << text;
  }
}

// Every year of the built-in table is compared with a notice, or listed as unchecked.
TEST(NoticeComparison, EveryYearOfTheTableIsCheckedOrListedAsUnchecked) {
  const auto notices = yearNotices();
  for (const int year : coveredYears(HolidayTable())) {
    const bool wholeYearUnchecked = isUnchecked(year, "");
    const bool hasNotice = notices.contains(year) ||
                           std::any_of(std::begin(amendments), std::end(amendments),
                                       [&](const Amendment& amendment) { return amendment.year == year; });
    EXPECT_NE(hasNotice, wholeYearUnchecked) << year;
  }
}

}  // namespace
}  // namespace tallyfold
