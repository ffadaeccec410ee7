/*
 * Exercises the holiday store, which decides whether a date is worked from the user's overrides
 * first, then the table in force, then the weekday. A store starts with the built-in table, or
 * HolidayStore::load builds it from stored table text and override JSON. Free functions query and
 * change the overrides, and setOverride also returns the JSON to be stored. Workday counts over a
 * range have to agree with the day-by-day answers after each change of overrides or table, so
 * several tests compare a count before and after one.
 */
#include "calendar/holidays/holiday_store.hpp"

#include <gtest/gtest.h>

#include "calendar/holidays/date_key.hpp"
#include "calendar/holidays/holiday_coverage.hpp"
#include "calendar/holidays/holiday_import.hpp"
#include "calendar/holidays/statutory_table.hpp"
#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

using Info = std::optional<HolidayInfo>;

// Passing no table text leaves the built-in table in force, so only the overrides differ from a
// default store.
HolidayStore storeWithOverrides(std::string_view json) { return HolidayStore::load(std::nullopt, json); }

TEST(HolidayStore, AnswersFromTheTableThenTheWeekday) {
  const HolidayStore store;
  struct Case {
    CivilDate date;
    bool workday;
    // The two flags in HolidayInfo are "worked" and "set by the user", in that order. An empty
    // value means that neither an override nor a record applies and the weekday alone decides.
    Info info;
  };
  // 30 February would count on to 2 March 2026, a Monday, so the expected false shows that an
  // impossible date is not carried over into a real one.
  const Case cases[] = {
      {{2026, 1, 4}, true, HolidayInfo{"元旦", true, false}},         // a Sunday worked
      {{2025, 10, 8}, false, HolidayInfo{"国庆中秋", false, false}},  // a Wednesday off
      {{2027, 10, 1}, true, std::nullopt},                            // a Friday past the table
      {{2027, 10, 2}, false, std::nullopt},                           // a Saturday
      {{2001, 1, 1}, false, HolidayInfo{"元旦", false, false}},       // 2001's one statutory 元旦
      {{2000, 12, 29}, true, std::nullopt},                           // a Friday before the table
      {{2026, 2, 30}, false, std::nullopt},                           // no day (counted on, a Monday)
      {{2026, 13, 1}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isWorkday(store, c.date), c.workday) << formatYmd(c.date);
    EXPECT_EQ(getHolidayInfo(store, c.date.year, c.date.month, c.date.day), c.info) << formatYmd(c.date);
  }
}

TEST(HolidayStore, UserOverridesDecideBeforeTheTable) {
  HolidayStore store;
  ASSERT_TRUE(setOverride(store, "2026-06-16", "rest").ok());  // an ordinary Tuesday
  ASSERT_TRUE(setOverride(store, "2026-10-01", "work").ok());  // a statutory rest day
  EXPECT_FALSE(isWorkday(store, {2026, 6, 16}));
  EXPECT_EQ(getHolidayInfo(store, 2026, 6, 16), (HolidayInfo{std::nullopt, false, true}));
  EXPECT_TRUE(isWorkday(store, {2026, 10, 1}));
  // The override hides the whole record: the day loses its holiday name as well as its rest flag.
  EXPECT_EQ(getHolidayInfo(store, 2026, 10, 1), (HolidayInfo{std::nullopt, true, true}));
  EXPECT_EQ(getOverride(store, "2026-06-16"), OverrideMode::rest);
  EXPECT_EQ(getOverride(store, "2026-10-01"), OverrideMode::work);
  EXPECT_EQ(getOverride(store, "2026-10-02"), std::nullopt);
}

// setOverride moves a mark from one set to the other, so a day in both sets is made here from
// stored JSON. The two readers check the sets in opposite order, and this test fixes both results.
TEST(HolidayStore, ADayInBothStoredSetsIsAWorkdayYetReadsAsARestOverride) {
  const HolidayStore store = storeWithOverrides(R"({"rest":["2026-06-16"],"work":["2026-06-16"]})");
  EXPECT_EQ(getHolidayInfo(store, 2026, 6, 16), (HolidayInfo{std::nullopt, true, true}));
  EXPECT_TRUE(isWorkday(store, {2026, 6, 16}));
  EXPECT_EQ(getOverride(store, "2026-06-16"), OverrideMode::rest);
}

TEST(HolidayStore, SetOverrideRejectsATextThatIsNoDateAndChangesNothing) {
  HolidayStore store;
  ASSERT_TRUE(setOverride(store, "2026-06-16", "rest").ok());
  // The last text fails for its three-digit year; the same day is accepted as "0100-01-01" in a
  // later test.
  for (const char* text : {"2026-13-01", "", "garbage", "100-01-01"}) {
    EXPECT_EQ(errorOf(setOverride(store, text, "work")), "invalidDate") << text;
  }
  EXPECT_EQ(store.overrides().rest.keys(), std::vector<std::string>{"2026-06-16"});
  EXPECT_TRUE(store.overrides().work.empty());
}

TEST(HolidayStore, SetOverrideMovesAndClearsMarksAndGivesTheTextToStore) {
  HolidayStore store;
  setOverride(store, "2026-06-15", "rest");
  setOverride(store, "2026-06-16", "rest");
  const Result<std::string> moved = setOverride(store, "2026-06-15", "work");
  ASSERT_TRUE(moved.ok());
  EXPECT_EQ(*moved, R"({"rest":["2026-06-16"],"work":["2026-06-15"]})");
  // Only the exact texts "rest" and "work" set a mark here; "Rest" clears like the empty text. The
  // second and third rounds clear a day that has no mark left, which still succeeds and returns
  // the same JSON.
  for (const char* mode : {"", "clear", "Rest"}) {
    const Result<std::string> cleared = setOverride(store, "2026-06-15", mode);
    ASSERT_TRUE(cleared.ok()) << mode;
    EXPECT_EQ(*cleared, R"({"rest":["2026-06-16"],"work":[]})") << mode;
  }
}

TEST(HolidayStore, SetOverrideKeepsTheKeyInDateKeyForm) {
  HolidayStore store;
  // Surrounding spaces are dropped and slashes and single digits become the padded key, because
  // lookups by date compare against that form.
  const Result<std::string> stored = setOverride(store, " 2026/6/1 ", "rest");
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(*stored, R"({"rest":["2026-06-01"],"work":[]})");
  // 1 June 2026 is a Monday, so only the override can make it a rest day.
  EXPECT_FALSE(isWorkday(store, {2026, 6, 1}));
  EXPECT_EQ(getOverride(store, "2026/6/1"), OverrideMode::rest);
  // A four-digit year below 1000 is written without its leading zero.
  setOverride(store, "0100-01-01", "work");
  EXPECT_EQ(getHolidayInfo(store, 100, 1, 1), (HolidayInfo{std::nullopt, true, true}));
  // getOverride finds the key by this text although setOverride refuses it as a date.
  EXPECT_EQ(getOverride(store, "100-01-01"), OverrideMode::work);
  // Clearing in another notation removes the stored key.
  setOverride(store, "2026.06.01", "");
  EXPECT_EQ(getOverride(store, "2026-06-01"), std::nullopt);
}

// Loading keeps a key as it was written, even one that matches no date. Such a key still counts as
// an override, so clearing has to remove the text as given too, or the store would go on reporting
// overrides.
TEST(HolidayStore, ClearingRemovesAStoredKeyInTheNotationGiven) {
  HolidayStore store = storeWithOverrides(R"({"rest":["2026/6/1"],"work":[]})");
  EXPECT_TRUE(isWorkday(store, {2026, 6, 1}));  // not a date key: it names no day
  EXPECT_TRUE(hasOverrides(store));
  setOverride(store, "2026/6/1", "");
  EXPECT_FALSE(hasOverrides(store));
}

TEST(HolidayStore, ResetEmptiesBothSetsAndTheSourceFollows) {
  HolidayStore store;
  EXPECT_EQ(getHolidaySource(store), "builtin");
  setOverride(store, "2026-06-16", "rest");
  EXPECT_TRUE(hasOverrides(store));
  EXPECT_EQ(getHolidaySource(store), "custom");
  resetOverrides(store);
  EXPECT_FALSE(hasOverrides(store));
  EXPECT_EQ(getHolidaySource(store), "builtin");
  EXPECT_TRUE(isWorkday(store, {2026, 6, 16}));
}

TEST(HolidayStore, AReplacementTableTakesThePlaceOfTheBuiltInOneButIsNoOverride) {
  // The two literals join into one text without a separator; each record is 13 characters long.
  // The first makes a Tuesday a rest day, the second makes a Saturday a workday.
  const HolidayStore store = HolidayStore::load(
      "2026061611+00"
      "2026062001+00",
      std::nullopt);
  EXPECT_TRUE(store.usesReplacementTable());
  EXPECT_EQ(getHolidaySource(store), "builtin");
  EXPECT_FALSE(hasOverrides(store));
  EXPECT_EQ(getHolidayInfo(store, 2026, 6, 16), (HolidayInfo{"春节", false, false}));
  EXPECT_FALSE(isWorkday(store, {2026, 6, 16}));
  EXPECT_TRUE(isWorkday(store, {2026, 6, 20}));
  EXPECT_TRUE(isWorkday(store, {2026, 1, 1}));  // the built-in 元旦 is gone
  // countAfter leaves out its first day and includes its last, so this covers Monday 15 to Sunday
  // 21 June: five weekdays, less the 16th, plus the 20th. The built-in rest day on the 19th no
  // longer counts.
  EXPECT_EQ(store.workdays().countAfter(daysFromCivil({2026, 6, 14}), daysFromCivil({2026, 6, 21})), 5);
}

// A table stored when a notice was imported holds the built-in years of that day; a year
// exactly as an earlier built-in table had it reads as today's, any other as stored.
TEST(HolidayStore, AStoredTableGetsTheMendedBuiltInYears) {
  // The built-in table as it was before its years were mended, with an imported 2027
  // and a 2012 of the user's own.
  const HolidayTable superseded(supersededHolidayYears);
  std::string text(builtinHolidayTable);
  // Each round puts one year back to its older records and feeds the merged text into the next, so
  // the changes add up.
  for (const int year : coveredYears(superseded)) {
    std::vector<LegalHoliday> old;
    for (const LegalHoliday& record : superseded.records()) {
      if (holidayYear(record) == year) old.push_back(record);
    }
    text = mergeHolidayYear(HolidayTable(text), year, old);
  }
  // Makes sure the day is really missing before loading; otherwise the check after loading would
  // prove nothing.
  ASSERT_FALSE(HolidayTable(text).find({2013, 4, 7}));
  text = mergeHolidayYear(HolidayTable(text), 2027, {{{2027, 1, 1}, 0, false, 0}});
  // The fields are day, name digit, isWork and offset; -1 points back to 1 January.
  text = mergeHolidayYear(HolidayTable(text), 2012, {{{2012, 1, 2}, 0, false, -1}});

  const HolidayStore store = HolidayStore::load(text, std::nullopt);
  // This day and 2013-10-12 fall on a weekend, so they are workdays only if the loaded table has a
  // work record for them.
  EXPECT_TRUE(isWorkday(store, {2013, 4, 7}));
  EXPECT_TRUE(isWorkday(store, {2013, 10, 12}));
  EXPECT_TRUE(isWorkday(store, {2003, 5, 6}));
  EXPECT_EQ(getHolidayInfo(store, 2017, 10, 4), (HolidayInfo{"国庆中秋", false, false}));
  // The mended years match the built-in table again and are not listed; the two that came from
  // elsewhere are.
  EXPECT_EQ(importedYears(store.table()), (std::vector<int>{2012, 2027}));
  EXPECT_FALSE(isWorkday(store, {2012, 1, 2}));
  // 2012 stays exactly as stored, with no built-in day mixed into it.
  EXPECT_FALSE(store.table().find({2012, 1, 1}));
  EXPECT_FALSE(isWorkday(store, {2027, 1, 1}));
}

TEST(HolidayStore, IgnoresAReplacementTableOfTheWrongLength) {
  // One character too many spoils the whole text, not just its last record. New Year's Day 2026 is
  // a Thursday, so its being off shows that the built-in table is used instead.
  const HolidayStore store = HolidayStore::load("2026061611+00X", std::nullopt);
  EXPECT_FALSE(store.usesReplacementTable());
  EXPECT_FALSE(isWorkday(store, {2026, 1, 1}));
}

TEST(HolidayStore, LoadsStoredOverridesAndTellsHowTheyWereRead) {
  // The number 7 and the text "x" are passed over, while the valid date beside them is kept.
  const HolidayStore store = storeWithOverrides(R"({"rest":["2026-06-16",7],"work":"x"})");
  EXPECT_EQ(store.storedOverridesState(), StoredOverridesState::partlyRead);
  EXPECT_FALSE(isWorkday(store, {2026, 6, 16}));
  EXPECT_EQ(storeWithOverrides("{oops").storedOverridesState(), StoredOverridesState::unreadable);
  EXPECT_FALSE(hasOverrides(storeWithOverrides("{oops")));
  EXPECT_EQ(HolidayStore::load(std::nullopt, std::nullopt).storedOverridesState(),
            StoredOverridesState::absent);
}

TEST(HolidayStore, CountsWorkdaysOverTheTablesYearsAsAnIndependentTallyDoes) {
  const HolidayStore store;
  // Weekdays, less statutory rest days on weekdays, plus adjusted workdays.
  const DayNumber first = daysFromCivil({2001, 1, 1});
  const DayNumber last = daysFromCivil({2026, 12, 31});
  long long tally = 0;
  for (DayNumber day = first; day <= last; ++day) tally += isWeekendDay(day) ? 0 : 1;
  // Records that agree with the weekday, such as rest on a Sunday, change nothing. The loop takes
  // in the whole table while the count stops at `last`, so a built-in table reaching past 2026
  // needs a later `last`.
  for (const LegalHoliday& record : store.table().records()) {
    const bool weekend = isWeekendDay(daysFromCivil(record.day));
    if (!record.isWork && !weekend) --tally;
    if (record.isWork && weekend) ++tally;
  }
  EXPECT_EQ(store.workdays().countAfter(first - 1, last), tally);
  long long stepped = 0;
  // Asks day by day, so that the range count and the single answers are both held to the tally.
  for (DayNumber day = first; day <= last; ++day) stepped += isWorkday(store, civilFromDays(day)) ? 1 : 0;
  EXPECT_EQ(stepped, tally);
}

TEST(HolidayStore, WorkdayCountsFollowEveryOverrideChange) {
  HolidayStore store;
  const DayNumber first = daysFromCivil({2026, 6, 1});
  const DayNumber last = daysFromCivil({2026, 6, 30});
  // Asks the store for its workdays on each call, so no earlier result is reused after a change.
  const auto counted = [&] { return store.workdays().countAfter(first - 1, last); };
  const long long before = counted();
  setOverride(store, "2026-06-16", "rest");
  EXPECT_EQ(counted(), before - 1);
  setOverride(store, "2026-06-20", "work");  // a Saturday
  EXPECT_EQ(counted(), before);
  // The table has this Friday off, so marking it as worked adds a day.
  setOverride(store, "2026-06-19", "work");  // 端午节, a Friday
  EXPECT_EQ(counted(), before + 1);
  resetOverrides(store);
  EXPECT_EQ(counted(), before);
}

// An imported table takes effect at once, workday index included, and leaves the
// overrides alone; restoring the built-in table undoes it at once as well.
TEST(HolidayStore, ReplacesItsTableAtRunTime) {
  HolidayStore store;
  ASSERT_TRUE(setOverride(store, "2027-02-10", "work").ok());
  const DayNumber first = daysFromCivil({2027, 2, 1});
  const DayNumber last = daysFromCivil({2027, 2, 28});
  const auto counted = [&] { return store.workdays().countAfter(first - 1, last); };
  // Taken after the override is set, so later differences come from the table alone.
  const long long before = counted();
  store.replaceTable(
      HolidayTable("2027020811+02"
                   "2027020911+01"
                   "2027021011+00"
                   "2027022000-10"));
  EXPECT_TRUE(store.usesReplacementTable());
  EXPECT_EQ(getHolidayInfo(store, 2027, 2, 8), (HolidayInfo{"春节", false, false}));
  EXPECT_TRUE(isWorkday(store, {2027, 2, 10}));  // the user's override still decides
  // The 8th and 9th, a Monday and a Tuesday, are lost and Saturday the 20th is gained. The rest
  // record on the 10th has no effect because of the override.
  EXPECT_EQ(counted(), before - 2 + 1);
  // The new table is not merged with the built-in one, so 2026 has no records while it is in
  // force.
  EXPECT_FALSE(getHolidayInfo(store, 2026, 2, 17));
  store.restoreBuiltinTable();
  EXPECT_FALSE(store.usesReplacementTable());
  EXPECT_FALSE(getHolidayInfo(store, 2027, 2, 8));
  EXPECT_EQ(getHolidayInfo(store, 2026, 2, 17), (HolidayInfo{"春节", false, false}));
  EXPECT_EQ(counted(), before);
  EXPECT_EQ(getOverride(store, "2027-02-10"), OverrideMode::work);
}

}  // namespace
}  // namespace tallyfold
