/*
 * Fixes how the user's rest and work overrides are read from JSON text and written back. Reading
 * yields the two sets together with a state: read, partlyRead, unreadable or absent. The tests go
 * from text taken whole, through text of which only a part is usable, to text that gives nothing,
 * and end with writing and a round trip.
 */
#include "calendar/holidays/stored_overrides.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tallyfold {
namespace {

using Keys = std::vector<std::string>;

struct ReadCase {
  std::string text;
  Keys rest;
  Keys work;
  StoredOverridesState state;
};

TEST(StoredOverrides, ReadsTheSetsAsTheyWereStored) {
  const ReadCase cases[] = {
      {R"({"rest":["2026-06-16","2026-06-17"],"work":["2026-06-20"]})",
       {"2026-06-16", "2026-06-17"},
       {"2026-06-20"},
       StoredOverridesState::read},
      {" {\n\t\"work\" : [ \"a\" ] ,\r\"rest\":[] } ", {}, {"a"}, StoredOverridesState::read},
      {"{}", {}, {}, StoredOverridesState::read},
      {R"({"rest":["x","y","x"]})", {"x", "y"}, {}, StoredOverridesState::read},
      {R"({"rest":["\u0032026-01-01","\ud83d\ude00","\ud800x","a\"b\\c\/"]})",
       {"2026-01-01", "\xF0\x9F\x98\x80", "\xEF\xBF\xBDx", "a\"b\\c/"},
       {},
       StoredOverridesState::read},
  };
  for (const ReadCase& c : cases) {
    const StoredOverrides stored = readStoredOverrides(c.text);
    EXPECT_EQ(stored.overrides.rest.keys(), c.rest) << c.text;
    EXPECT_EQ(stored.overrides.work.keys(), c.work) << c.text;
    EXPECT_EQ(stored.state, c.state) << c.text;
  }
}

TEST(markedDayCount, countsEachMarkedDayOnce) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"{}", 0},
      {R"({"rest":["2026-06-16","2026-06-17"],"work":["2026-06-20"]})", 3},
      // Only a hand-edited text puts a day in both sets; it is still one marked day.
      {R"({"rest":["2026-06-16"],"work":["2026-06-16","2026-06-20"]})", 2},
  };
  // The count is of distinct days over both sets: in the last case 16 June is in rest and work, so
  // three entries count as 2.
  for (const auto& [text, count] : cases) {
    EXPECT_EQ(readStoredOverrides(text).overrides.markedDayCount(), count) << text;
  }
}

TEST(StoredOverrides, TakesWhatItCanAndSaysSomethingWasLeftOut) {
  // The JSON here is well formed but holds something the sets can't take. Strings beside a wrong
  // value are kept, an unknown key is passed over, and of two "rest" arrays the later one wins;
  // each of these gives partlyRead.
  const ReadCase cases[] = {
      {R"({"rest":"2026-06-16","work":["w"]})", {}, {"w"}, StoredOverridesState::partlyRead},
      {R"({"rest":["2026-06-16",5,null,true,{"a":[1,[2]]},[],"2026-06-16"],"work":[]})",
       {"2026-06-16"},
       {},
       StoredOverridesState::partlyRead},
      {R"({"rest":["a"],"rest":["b"]})", {"b"}, {}, StoredOverridesState::partlyRead},
      {R"({"rest":[],"work":[],"version":2})", {}, {}, StoredOverridesState::partlyRead},
      {R"({"rest":{"0":"2026-06-16"}})", {}, {}, StoredOverridesState::partlyRead},
  };
  for (const ReadCase& c : cases) {
    const StoredOverrides stored = readStoredOverrides(c.text);
    EXPECT_EQ(stored.overrides.rest.keys(), c.rest) << c.text;
    EXPECT_EQ(stored.overrides.work.keys(), c.work) << c.text;
    EXPECT_EQ(stored.state, c.state) << c.text;
  }
}

TEST(StoredOverrides, TreatsTextThatIsNotAJsonObjectAsNoOverrides) {
  // The grammar is strict JSON, so trailing commas, single quotes, 01, a byte order mark and a
  // no-break space all fail. An error after a good entry, as in {"rest":["a"]} x, discards that
  // entry too.
  const char* cases[] = {
      "",
      "not json",
      "[]",
      "null",
      "\"x\"",
      "5",
      R"({"rest":["a"])",
      R"({"rest":["a"]} x)",
      "{'rest':[]}",
      R"({"rest":[01]})",
      R"({"rest":[1.]})",
      R"({"rest":[.5]})",
      R"({"rest":["\q"]})",
      "{\"rest\":[\"a\x01\"]}",
      R"({"rest":["\u12"]})",
      R"({"rest":[tru]})",
      R"({"rest":[1,]})",
      R"({"rest":[],})",
      "\xEF\xBB\xBF{}",
      "{\"rest\":[]}\xC2\xA0",
      R"({rest:[]})",
  };
  for (const char* text : cases) {
    const StoredOverrides stored = readStoredOverrides(std::string_view(text));
    EXPECT_EQ(stored.state, StoredOverridesState::unreadable) << text;
    EXPECT_TRUE(stored.overrides.empty()) << text;
  }
  // No stored text at all is a state of its own, distinct from the empty string, which is
  // unreadable.
  EXPECT_EQ(readStoredOverrides(std::nullopt).state, StoredOverridesState::absent);
}

TEST(StoredOverrides, SkipsDeeplyNestedValuesWithoutRecursion) {
  // With 200,000 levels, a reader that called itself once per bracket could exhaust the stack. The
  // value is skipped and "a" before it survives.
  const std::string depth(200000, '[');
  const std::string closing(200000, ']');
  const StoredOverrides nested = readStoredOverrides(R"({"rest":["a",)" + depth + closing + "]}");
  EXPECT_EQ(nested.state, StoredOverridesState::partlyRead);
  EXPECT_EQ(nested.overrides.rest.keys(), Keys{"a"});
  // Here the brackets are left open, so the whole text is unreadable instead of partly read.
  EXPECT_EQ(readStoredOverrides(R"({"rest":[)" + depth + "]}").state, StoredOverridesState::unreadable);
}

TEST(StoredOverrides, WritesBothArraysInSetOrderAsJsonStringifyWould) {
  HolidayOverrides overrides;
  // Added out of date order on purpose: the text must keep the order of insertion, the 17th before
  // the 16th.
  overrides.rest.add("2026-06-17");
  overrides.rest.add("2026-06-16");
  overrides.work.add("q\"\\\n\x1f元");
  EXPECT_EQ(storedOverridesText(overrides),
            "{\"rest\":[\"2026-06-17\",\"2026-06-16\"],\"work\":[\"q\\\"\\\\\\n\\u001f元\"]}");
  // Empty sets are still written as arrays, not left out.
  EXPECT_EQ(storedOverridesText({}), R"({"rest":[],"work":[]})");

  const StoredOverrides back = readStoredOverrides(storedOverridesText(overrides));
  EXPECT_EQ(back.state, StoredOverridesState::read);
  EXPECT_EQ(back.overrides.rest.keys(), overrides.rest.keys());
  EXPECT_EQ(back.overrides.work.keys(), overrides.work.keys());
}

}  // namespace
}  // namespace tallyfold
