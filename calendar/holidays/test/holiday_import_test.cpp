/*
 * Checks how the text of a holiday notice turns into dated records and a merged table text. Each
 * test hands prepareHolidayImport a table, the notice and an optional year, checks notice.error
 * first, and then looks at the days or at tableText. Several tests load that text into a new
 * HolidayTable, so the merge is judged by what the resulting table answers. Records are mostly
 * compared in their encoded form. A notice with a bad line must give neither days nor a table.
 */
#include "calendar/holidays/holiday_import.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "calendar/holidays/date_key.hpp"
#include "calendar/holidays/holiday_coverage.hpp"
#include "calendar/holidays/statutory_table.hpp"

namespace tallyfold {
namespace {

// A file that cannot be opened gives an empty string here rather than an error, so the calling
// test has to notice it through its own checks.
std::string fixture(const std::string& name) {
  std::ifstream file(std::filesystem::path(TALLYFOLD_HOLIDAY_FIXTURES) / name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The encoded form covers date, flag, name digit and offset at once, and a mismatch prints as
// readable text.
std::vector<std::string> recordTexts(const std::vector<LegalHoliday>& records) {
  std::vector<std::string> out;
  for (const LegalHoliday& record : records) out.push_back(encodeHolidayRecord(record));
  return out;
}

// Selects by holidayYear, not by the calendar year of record.day: a December day can belong to the
// next January's holiday, as 2026-12-26 with offset +06 reaches 2027-01-01.
std::vector<LegalHoliday> builtinYear(int year) {
  std::vector<LegalHoliday> out;
  const HolidayTable table;
  for (const LegalHoliday& record : table.records()) {
    if (holidayYear(record) == year) out.push_back(record);
  }
  return out;
}

std::vector<LegalHoliday> importedRecords(const HolidayImport& import) {
  std::vector<LegalHoliday> out;
  for (const ImportedDay& day : import.days) out.push_back(day.record);
  return out;
}

// The published notices of 2024–2026 give back the built-in records of those years:
// dates, flags, names and offsets alike.
TEST(HolidayImport, ThePublishedNoticesGiveTheBuiltInRecords) {
  const HolidayTable builtin;
  for (const int year : {2024, 2025, 2026}) {
    const HolidayImport import =
        prepareHolidayImport(builtin, fixture("notice-" + std::to_string(year) + ".txt"), std::nullopt);
    ASSERT_EQ(import.notice.error, "") << year;
    EXPECT_EQ(import.notice.year, year);
    EXPECT_EQ(recordTexts(importedRecords(import)), recordTexts(builtinYear(year))) << year;
    EXPECT_TRUE(import.replacesYear);
    // Putting a year's own records back must rebuild the table text exactly.
    EXPECT_EQ(import.tableText, builtinHolidayTable) << year;
    EXPECT_EQ(importedYears(HolidayTable(import.tableText)), std::vector<int>{}) << year;
  }
}

TEST(HolidayImport, ANewYearIsAddedToTheTableInForce) {
  const HolidayImport import = prepareHolidayImport(HolidayTable(), fixture("notice-2027.txt"), std::nullopt);
  ASSERT_EQ(import.notice.error, "");
  EXPECT_FALSE(import.replacesYear);
  const HolidayTable merged(import.tableText);
  // The sizes add up only if the merge drops no built-in record.
  EXPECT_EQ(merged.records().size(), HolidayTable().records().size() + import.days.size());
  EXPECT_EQ(importedYears(merged), std::vector<int>{2027});
  const auto springFestival = merged.find({2027, 2, 6});
  ASSERT_TRUE(springFestival);
  // The date is followed by 1 for rest or 0 for work, the name digit, and the signed number of
  // days from this day to the festival. Here 1, 1 and +00 mean a rest day, 春节, on the festival
  // itself.
  EXPECT_EQ(encodeHolidayRecord(merged.at(*springFestival)), "2027020611+00");
  // The table stays in date order across the join.
  for (std::size_t i = 1; i < merged.records().size(); ++i) {
    // Strictly less, so a day recorded twice fails as well.
    EXPECT_LT(daysFromCivil(merged.records()[i - 1].day), daysFromCivil(merged.records()[i].day));
  }
}

TEST(HolidayImport, PreviewWarnsOfDaysThatChangeNothingOrAreAlreadyRecorded) {
  const char* text =
      "一、元旦：12月31日（周四）至1月2日（周六）放假调休，共3天。1月4日（周一）、12月26日（周六）上班。";
  const HolidayImport import = prepareHolidayImport(HolidayTable(), text, 2027);
  ASSERT_EQ(import.notice.error, "");
  struct Expect {
    const char* record;
    // Sunday is 0, so 6 is a Saturday.
    int weekday;
    std::vector<std::string_view> warnings;
  };
  // In date order, although the notice names its workdays last. 2026-12-31 has +01 because New
  // Year's Day is one day later, and 2027-01-02 has -01 because it is one day earlier.
  const Expect expected[] = {
      {"2026122600+06", 6, {}},
      {"2026123110+01", 4, {}},
      {"2027010110+00", 5, {}},
      {"2027010210-01", 6, {"restOnWeekend"}},
      {"2027010400-03", 1, {"workOnWeekday"}},
  };
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(import.days.size(), std::size(expected));
  for (std::size_t i = 0; i < import.days.size(); ++i) {
    const ImportedDay& day = import.days[i];
    EXPECT_EQ(encodeHolidayRecord(day.record), expected[i].record);
    EXPECT_EQ(day.weekday, expected[i].weekday) << expected[i].record;
    EXPECT_EQ(day.warnings, expected[i].warnings) << expected[i].record;
  }
  // Imported again, every day is already recorded: "hasRecord" follows the day's other warnings.
  const HolidayImport again = prepareHolidayImport(HolidayTable(import.tableText), text, 2027);
  EXPECT_TRUE(again.replacesYear);
  ASSERT_EQ(again.days.size(), std::size(expected));
  EXPECT_EQ(again.days[0].warnings, std::vector<std::string_view>{"hasRecord"});
  EXPECT_EQ(again.days[3].warnings, (std::vector<std::string_view>{"restOnWeekend", "hasRecord"}));
  EXPECT_EQ(again.tableText, import.tableText);
}

// A covered year is replaced as a whole: a day the new notice drops loses its record.
TEST(HolidayImport, ReplacesAYearAsAWhole) {
  const HolidayImport import = prepareHolidayImport(
      HolidayTable(), "关于2026年部分节假日安排的通知\n一、元旦：1月1日放假。", std::nullopt);
  ASSERT_EQ(import.notice.error, "");
  const HolidayTable merged(import.tableText);
  EXPECT_TRUE(merged.find({2026, 1, 1}));
  EXPECT_FALSE(merged.find({2026, 1, 2}));
  // This day is 春节 in the built-in table. It goes although the notice does not mention that
  // holiday.
  EXPECT_FALSE(merged.find({2026, 2, 17}));
  EXPECT_TRUE(merged.find({2025, 10, 8}));
  EXPECT_EQ(importedYears(merged), std::vector<int>{2026});
}

TEST(HolidayImport, AMalformedNoticeNamesItsLinesAndGivesNoTable) {
  const HolidayImport import =
      prepareHolidayImport(HolidayTable(), fixture("notice-2027-malformed.txt"), std::nullopt);
  EXPECT_EQ(import.notice.error, "lines");
  std::vector<std::pair<int, std::string_view>> lines;
  for (const NoticeLineError& error : import.notice.errors) lines.emplace_back(error.line, error.reason);
  EXPECT_EQ(lines, (std::vector<std::pair<int, std::string_view>>{
                       {5, "unreadable"}, {6, "invalidDate"}, {8, "unknownHoliday"}, {9, "unreadable"}}));
  EXPECT_TRUE(import.days.empty());
  EXPECT_TRUE(import.tableText.empty());
}

// 春节 is 2027-02-06, so 1 October lies 237 days after it, more than the sign and two digits of a
// record's offset can hold.
TEST(HolidayImport, ADayTooFarFromItsFestivalCannotBeARecord) {
  const HolidayImport import =
      prepareHolidayImport(HolidayTable(), "一、元旦：1月1日放假。\n二、春节：10月1日放假。", 2027);
  EXPECT_EQ(import.notice.error, "lines");
  ASSERT_EQ(import.notice.errors.size(), 1u);
  EXPECT_EQ(import.notice.errors[0].line, 2);
  EXPECT_EQ(import.notice.errors[0].reason, "farFromFestival");
  EXPECT_TRUE(import.tableText.empty());
}

}  // namespace
}  // namespace tallyfold
