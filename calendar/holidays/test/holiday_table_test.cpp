/*
 * Checks how a thirteen-character holiday record is decoded, and how a table of such records is
 * searched and walked. The decoding tests take single records. The table tests look up a day with
 * find, then pass the position it returns to at and step. Tables come from the built-in text, from
 * a literal, or from fromReplacement, which can refuse a text.
 */
#include "calendar/holidays/holiday_table.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tallyfold {
namespace {

TEST(HolidayRecord, DecodesEachFieldOfTheLayout) {
  // The layout is eight digits of date, a work flag (0 is work), a name digit and a signed
  // two-digit offset, here 20011229, 0, 0, +03. The offset leads from the day to the holiday's own
  // day: 29 December plus 3 is 1 January 2002.
  const auto workday = decodeHolidayRecord("2001122900+03");
  ASSERT_TRUE(workday);
  EXPECT_EQ(workday->day, (CivilDate{2001, 12, 29}));
  EXPECT_TRUE(workday->isWork);
  EXPECT_EQ(workday->name(), "元旦");
  EXPECT_EQ(workday->offset, 3);

  const auto rest = decodeHolidayRecord("2015090318-00");
  ASSERT_TRUE(rest);
  EXPECT_FALSE(rest->isWork);
  EXPECT_EQ(rest->name(), "抗战胜利日");
  EXPECT_EQ(rest->offset, 0);
  EXPECT_EQ(decodeHolidayRecord("2002010210-01")->offset, -1);
}

TEST(HolidayRecord, RejectsARecordWithAnyFieldMalformed) {
  const char* cases[] = {
      "2026130110+00",  // month 13
      "2026022910+00",  // no such day
      "2026010119+00",  // name digit 9
      "2026010120+00",  // work flag 2
      "2026010110*00",  // sign
      "2026010110+0a",  // offset
      "2026-10110+00",  // year
      "20260101 0+00",
      "2026010110+0",  // too short
      "2026010110+000",
  };
  for (const char* text : cases) EXPECT_FALSE(decodeHolidayRecord(text)) << text;
}

TEST(HolidayTable, FindsTheRecordOfADayOrNone) {
  const HolidayTable table;
  const auto found = table.find({2026, 1, 4});
  ASSERT_TRUE(found);
  EXPECT_EQ(table.at(*found).name(), "元旦");
  EXPECT_TRUE(table.at(*found).isWork);
  EXPECT_FALSE(table.find({2027, 10, 1}));
  EXPECT_FALSE(table.find({2000, 12, 31}));
  EXPECT_FALSE(table.find({2026, 2, 30}));
}

TEST(HolidayTable, StepsRecordByRecordAcrossYears) {
  const HolidayTable table;
  const auto lastOf2001 = table.find({2001, 12, 30});
  const auto first2002 = table.find({2002, 1, 1});
  ASSERT_TRUE(lastOf2001 && first2002);
  EXPECT_EQ(table.step(*lastOf2001, 1), first2002);
  EXPECT_EQ(table.step(*first2002, -1), lastOf2001);
  EXPECT_EQ(table.step(*first2002, 0), first2002);
  // 2001 fills indexes 0 to 29, so 2002-01-01 is record 30, and 30 + 852 = 882 is the last of the
  // 883. One step more, or 31 back, leaves the table and gives no position.
  EXPECT_EQ(table.at(*table.step(*first2002, 852)).day, (CivilDate{2026, 10, 10}));
  EXPECT_EQ(table.at(*table.step(*table.find({2026, 10, 10}), -852)).day, (CivilDate{2002, 1, 1}));
  EXPECT_EQ(table.at(*table.step(*first2002, -30)).day, (CivilDate{2001, 1, 1}));
  EXPECT_FALSE(table.step(*first2002, 853));
  EXPECT_FALSE(table.step(*first2002, -31));
}

TEST(HolidayTable, StoppingAtAYearWithoutRecords) {
  const HolidayTable table(
      "2024010110+00"
      "2026010110+00");
  const auto first = table.find({2024, 1, 1});
  ASSERT_TRUE(first);
  // 2025 has no records, so a step does not reach across it in either direction. A caller that
  // wants the next year with records has to look it up with find.
  EXPECT_FALSE(table.step(*first, 1));
  EXPECT_FALSE(table.step(*table.find({2026, 1, 1}), -1));
}

TEST(HolidayTable, AcceptsAReplacementOnlyOfWholeRecordsInPageCharacters) {
  EXPECT_FALSE(HolidayTable::fromReplacement(""));
  EXPECT_FALSE(HolidayTable::fromReplacement("2026010110+0"));
  EXPECT_FALSE(HolidayTable::fromReplacement("2026010110+00X"));
  EXPECT_TRUE(HolidayTable::fromReplacement("2026010110+00"));
  EXPECT_TRUE(
      HolidayTable::fromReplacement("2026010110+00"
                                    "2026010210-01"));
  // "元" is one UTF-16 unit though three UTF-8 bytes; an emoji is two units.
  const auto cjk = HolidayTable::fromReplacement("2026010110+0元");
  ASSERT_TRUE(cjk);
  // Acceptance does not depend on decoding: twelve ASCII characters and one 元 make 13 units, yet
  // no record comes out.
  EXPECT_TRUE(cjk->records().empty());
  EXPECT_TRUE(HolidayTable::fromReplacement("20260101\xF0\x9F\x98\x80+00"));
  // Nine digits, two units for the emoji and three more characters make 14, which is not whole
  // records.
  EXPECT_FALSE(HolidayTable::fromReplacement("202601010\xF0\x9F\x98\x80+00"));
}

TEST(HolidayTable, LeavesOutUndecodableRecordsWithoutShiftingTheOthers) {
  const auto table = HolidayTable::fromReplacement(
      "2026010110+00"
      "garbage!!!!!!"
      "2026010210-01");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->records().size(), 2u);
  EXPECT_EQ(table->at(*table->step(*table->find({2026, 1, 1}), 1)).day, (CivilDate{2026, 1, 2}));
}

TEST(HolidayTable, KeepsTableOrderWhenDatesAreOutOfOrderOrRepeated) {
  const HolidayTable table(
      "2026010210-01"
      "2026010110+00"
      "2026010210+00");
  const auto second = table.find({2026, 1, 2});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->index, 0);  // the first of the two records of that day
  // Steps follow the order of the text, not the calendar, so going forward from 2 January lands on
  // 1 January.
  EXPECT_EQ(table.at(*table.step(*second, 1)).day, (CivilDate{2026, 1, 1}));
  EXPECT_EQ(table.at(*table.step(*second, 2)).offset, 0);
}

}  // namespace
}  // namespace tallyfold
