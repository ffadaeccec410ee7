/*
 * Tests the identity number check against a second implementation of MOD 11-2, worked from the
 * right with running powers of two instead of the weight table. That helper also completes
 * 17-digit bodies, so a table row can aim at one rule while its check character holds. Random
 * samples cover the checksum; fixed rows cover the parsed fields, the order of failures, the facts
 * for a given day, and the two smaller functions for normalising text and testing dates.
 */
#include "tools/validate/id_card.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// The eleven characters stand for 0 to 10, one for each remainder mod 11.
constexpr std::string_view candidateChars = "0123456789X";

// ISO 7064 MOD 11-2 as defined: with the check character worth 10 for X, the sum of
// each character times 2^(its position from the right, counted from 0) is 1 mod 11.
bool satisfiesMod11_2(std::string_view body, char check) {
  // The check character itself has weight 1, so it starts the sum.
  int sum = check == 'X' ? 10 : check - '0';
  int weight = 1;
  for (auto it = body.rbegin(); it != body.rend(); ++it) {
    // Doubled before use, so the last body digit gets weight 2. For "00000019991231002" the digits
    // add 156; with X the sum is 166, and 166 mod 11 is 1.
    weight = weight * 2 % 11;
    sum += (*it - '0') * weight;
  }
  return sum % 11 == 1;
}

// The 17 digits completed with the character the definition demands.
std::string withCheckChar(const std::string& body) {
  for (const char c : candidateChars) {
    // Exactly one candidate fits, because their values cover each remainder mod 11 once.
    if (satisfiesMod11_2(body, c)) return body + c;
  }
  // Neither a digit nor X, so the layout check would refuse it and the test using it would fail.
  return body + '?';
}

TEST(IdCheckWeights, AreTwoToTheSeventeenMinusPositionModEleven) {
  int power = 1;  // 2^(17 - i) mod 11, built from the right
  // The index is unsigned, so it is tested before it is decremented; a test for i >= 0 would never
  // end the loop.
  for (std::size_t i = idCheckWeights.size(); i-- > 0;) {
    // From the right this gives 2, 4, 8, then 16 mod 11 = 5, the last four weights read backwards.
    power = power * 2 % 11;
    EXPECT_EQ(idCheckWeights[i], power) << "position " << i;
  }
}

TEST(ValidateIdCard, AcceptsExactlyTheCheckCharacterOfMod11_2ForSampledNumbers) {
  // The fixed seed lets a failing sample be reproduced.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> year(1900, 2100);
  std::uniform_int_distribution<int> month(1, 12);
  // Stopping at 28 makes the date valid in every month, so a refusal can only come from the check
  // character.
  std::uniform_int_distribution<int> day(1, 28);
  for (int sample = 0; sample < 2000; ++sample) {
    std::string body;
    for (int i = 0; i < 6; ++i) body += static_cast<char>('0' + digit(random));
    // Eight digits and the terminating zero.
    char date[9];
    std::snprintf(date, sizeof date, "%04d%02d%02d", year(random), month(random), day(random));
    body += date;
    for (int i = 0; i < 3; ++i) body += static_cast<char>('0' + digit(random));

    int passing = 0;
    for (const char c : candidateChars) {
      const bool ok = validateIdCard(body + c).ok();
      EXPECT_EQ(ok, satisfiesMod11_2(body, c)) << body << c;
      passing += ok ? 1 : 0;
    }
    // Comparing with the definition checks each candidate; the count also shows that one and only
    // one is accepted.
    EXPECT_EQ(passing, 1) << body;
  }
}

TEST(ValidateIdCard, ReadsRegionBirthAndGenderOfValidNumbers) {
  struct Case {
    std::string text;
    std::string id;
    std::string region;
    std::string birth;
    std::string gender;
  };
  // The rows with white space all reduce to the same number, including a no-break space, an
  // ideographic space and a line separator. The completed rows cover both ends of the year range
  // and 29 February in 2000, a leap year because 400 divides it.
  const Case cases[] = {
      {"000000200001010013", "000000200001010013", "000000", "2000-01-01", "male"},
      {"00000019991231002X", "00000019991231002X", "000000", "1999-12-31", "female"},
      {"00000019991231002x", "00000019991231002X", "000000", "1999-12-31", "female"},
      {"000000 19991231 002x", "00000019991231002X", "000000", "1999-12-31", "female"},
      {"\t 000000\u00A019991231\u3000002X\u2028\n", "00000019991231002X", "000000", "1999-12-31", "female"},
      {withCheckChar("11010519000101000"), withCheckChar("11010519000101000"), "110105", "1900-01-01",
       "female"},
      {withCheckChar("44030421001231999"), withCheckChar("44030421001231999"), "440304", "2100-12-31",
       "male"},
      {withCheckChar("32010220000229010"), withCheckChar("32010220000229010"), "320102", "2000-02-29",
       "female"},
      {withCheckChar("32010220240229997"), withCheckChar("32010220240229997"), "320102", "2024-02-29",
       "male"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<IdCheck> result = validateIdCard(c.text);
    // Must stop the test on failure, as the fields are read through the result next.
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->id, c.id);
    EXPECT_EQ(result->region, c.region);
    EXPECT_EQ(result->birth, c.birth);
    EXPECT_EQ(result->gender, c.gender);
  }
}

TEST(ValidateIdCard, ReportsTheFirstFailureInOrder) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Completed rows carry a correct check character, so birthDate is the one rule they break.
  // Others break two rules to pin the order: 1899 with a final A reports format, and 1899 with a
  // wrong 0 reports birthDate. The cut U+3000 is a separate literal from the "2" after it, which
  // the hex escape would otherwise take in.
  const Case cases[] = {
      {"", "empty"},
      {" \t\u3000\uFEFF ", "empty"},
      {"110105491231002", "format"},  // the old 15-digit kind
      {"00000019991231002A", "format"},
      {"0000001999123100XX", "format"},
      {"0000001999123100200", "format"},  // 19 characters
      {"000000-19991231-002X", "format"},
      {"\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10199912310020", "format"},  // full-width digits
      {"+00000019991231002X", "format"},
      {std::string("00000019991231002") + "\xFF", "format"},  // a stray byte
      {std::string("0000001999123100") + "\xE3\x80"
                                         "2",
       "format"},                        // a cut U+3000
      {"00000018991231002A", "format"},  // layout before birth date
      {withCheckChar("00000018991231002"), "birthDate"},
      {withCheckChar("00000021010101002"), "birthDate"},
      {withCheckChar("00000020001301002"), "birthDate"},
      {withCheckChar("00000020000230002"), "birthDate"},
      {withCheckChar("00000020000001002"), "birthDate"},
      {withCheckChar("00000020000100002"), "birthDate"},
      {withCheckChar("00000020000431002"), "birthDate"},
      {withCheckChar("00000019000229002"), "birthDate"},
      {withCheckChar("00000021000229002"), "birthDate"},
      {withCheckChar("00000020230229002"), "birthDate"},
      {"000000189912310020", "birthDate"},  // birth date before check character
      {"000000199912310020", "checksum"},
      {"000000200001010010", "checksum"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<IdCheck> result = validateIdCard(c.text);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

TEST(ValidateIdCard, TakesGenderFromTheParityOfTheSequenceNumber) {
  // The last of the three digits settles the parity: 010 is even although it contains a 1, and 998
  // is even despite its nines.
  const std::pair<std::string, std::string> cases[] = {
      {"000", "female"}, {"001", "male"}, {"010", "female"}, {"998", "female"}, {"999", "male"}};
  for (const auto& [sequence, gender] : cases) {
    SCOPED_TRACE(sequence);
    EXPECT_EQ(validateIdCard(withCheckChar("11010519800101" + sequence))->gender, gender);
  }
}

TEST(IdCardFacts, GiveTheAgeOnTodayAndTheProvinceLevelRegion) {
  struct Case {
    // Stored without the check character, which withCheckChar adds before validation.
    std::string body;  // the first 17 digits
    CivilDate today;
    std::optional<int> age;
    std::string provinceKey;
    std::vector<std::string_view> warnings;
  };
  // Age is the difference in years, less one before the birthday: for 16 December 2000 on 15
  // December 2026, 1215 < 1216 gives 26 - 1 = 25. For 29 February, 228 < 229 still subtracts one,
  // while 301 does not. A birth after today empties the age but keeps the region.
  const Case cases[] = {
      {"11010520001216001", {2026, 12, 15}, 25, "valProvinceBeijing", {}},   // the day before the birthday
      {"11010520001215001", {2026, 12, 15}, 26, "valProvinceBeijing", {}},   // on it
      {"44030420261215001", {2026, 12, 15}, 0, "valProvinceGuangdong", {}},  // born today
      {"82000020000229002", {2027, 2, 28}, 26, "valProvinceMacao", {}},      // 29 February, a common year
      {"82000020000229002", {2027, 3, 1}, 27, "valProvinceMacao", {}},
      {"65010220261216001", {2026, 12, 15}, std::nullopt, "valProvinceXinjiang", {"birthAfterToday"}},
      {"71000021000101001", {2026, 12, 15}, std::nullopt, "valProvinceTaiwan", {"birthAfterToday"}},
      {"99010519800101001", {2026, 12, 15}, 46, "", {"unknownRegion"}},
      {"16010520270101001", {2026, 12, 15}, std::nullopt, "", {"birthAfterToday", "unknownRegion"}},
      {"99010519800101001", {2026, 2, 30}, std::nullopt, "", {}},  // no today: no facts at all
  };
  for (const Case& c : cases) {
    const Result<IdCheck> check = validateIdCard(withCheckChar(c.body));
    ASSERT_TRUE(check.ok()) << c.body << " " << errorOf(check);
    const IdFacts facts = idCardFacts(*check, c.today);
    SCOPED_TRACE(c.body + " on " + std::to_string(c.today.year) + "-" + std::to_string(c.today.month) + "-" +
                 std::to_string(c.today.day));
    EXPECT_EQ(facts.age, c.age);
    EXPECT_EQ(facts.provinceKey, c.provinceKey);
    // Vectors compare in order, so birthAfterToday has to come before unknownRegion when both
    // apply.
    EXPECT_EQ(facts.warnings, c.warnings);
  }
}

TEST(NormalizeIdText, TrimsUpperCasesAndDropsInnerWhiteSpace) {
  EXPECT_EQ(normalizeIdText(" 1101 0519 9x "), "110105199X");
  // The hyphen stays, which is why a hyphenated identity number fails the layout check.
  EXPECT_EQ(normalizeIdText("\u3000ab-c\u00A0d\u205F"), "AB-CD");
  // A full-width x and an accented letter keep their bytes, as case changes for ASCII letters
  // alone.
  EXPECT_EQ(normalizeIdText("\uFF58\u00E9"), "\uFF58\u00E9");
  EXPECT_EQ(normalizeIdText("\u2000\u200A"), "");
}

TEST(IsValidBirthDate, KeepsTheYearRangeAndTheGregorianMonthLengths) {
  struct Case {
    int year, month, day;
    bool valid;
  };
  // Rows stand on both sides of each limit. Months 0 and 13 also show that the month is tested
  // before it indexes the table of month lengths.
  const Case cases[] = {
      {1900, 1, 1, true},   {1899, 12, 31, false}, {2100, 12, 31, true}, {2101, 1, 1, false},
      {2000, 2, 29, true},  {2024, 2, 29, true},   {2023, 2, 29, false}, {1900, 2, 29, false},
      {2100, 2, 29, false}, {2000, 2, 30, false},  {2001, 4, 30, true},  {2001, 4, 31, false},
      {2001, 12, 31, true}, {2001, 13, 1, false},  {2001, 0, 1, false},  {2001, 1, 0, false},
      {2001, 1, 32, false}, {-2000, 1, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isValidBirthDate(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
  }
}

}  // namespace
}  // namespace tallyfold
