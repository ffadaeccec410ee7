/*
 * Tests the credit code check from the whole result down to its tables. Hand-made valid codes pin
 * each derived part, a sweep of single-character changes pins the strength of the check character,
 * and a failure table pins the order of the errors. The weights and the organisation code's check
 * character are then tested on their own, so a fault there can be told apart from one in the
 * parsing.
 */
#include "tools/validate/credit_code.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// Codes made by hand from the rule: chosen first 17 characters (the organisation codes'
// check characters computed as GB 11714 defines them), then the check character.
struct ValidCase {
  // Plain pointers suffice, as each expected text is compared with a std::string or
  // std::string_view, which compares content and not addresses.
  const char* typed;
  const char* code;
  const char* authority;
  const char* category;  // "" for none
  const char* division;
  const char* region;  // "" for none
  const char* organization;
  bool organizationCheckHolds;
};

TEST(ValidateCreditCode, ReadsTheAuthorityCategoryRegionAndOrganisationCode) {
  // In the first row the weighted sum of the 17 characters is 1640; adding the check character's
  // value 3 gives 1643 = 53 * 31, a multiple of 31 as the standard demands. In the row with the
  // failing organisation check, 71092146 sums to 164, 164 mod 11 is 10, and 11 - 10 = 1 is
  // expected where the code has 0. Division 100000 is no province-level code, yet it yields the
  // national key, whereas 99 yields no region.
  const ValidCase cases[] = {
      {"91350100M000100Y43", "91350100M000100Y43", "valCreditAuthority9", "valCreditCategory91", "350100",
       "valProvinceFujian", "M000100Y-4", true},
      {"91110108710921461N", "91110108710921461N", "valCreditAuthority9", "valCreditCategory91", "110108",
       "valProvinceBeijing", "71092146-1", true},
      {"92440300MA5F2K3L65", "92440300MA5F2K3L65", "valCreditAuthority9", "valCreditCategory92", "440300",
       "valProvinceGuangdong", "MA5F2K3L-6", true},
      {"93650100MA7788QQXJ", "93650100MA7788QQXJ", "valCreditAuthority9", "valCreditCategory93", "650100",
       "valProvinceXinjiang", "MA7788QQ-X", true},
      {"513100005000070651", "513100005000070651", "valCreditAuthority5", "valCreditCategory51", "310000",
       "valProvinceShanghai", "50000706-5", true},
      {"523702001234567X2A", "523702001234567X2A", "valCreditAuthority5", "valCreditCategory52", "370200",
       "valProvinceShandong", "1234567X-2", true},
      {"121000004000041150", "121000004000041150", "valCreditAuthority1", "valCreditCategory12", "100000",
       "valCreditNational", "40000411-5", true},
      {"Y1330106MA27WX9A0K", "Y1330106MA27WX9A0K", "valCreditAuthorityY", "", "330106", "valProvinceZhejiang",
       "MA27WX9A-0", true},
      {"81320583MA1N0R0B3D", "81320583MA1N0R0B3D", "valCreditAuthorityOther", "", "320583",
       "valProvinceJiangsu", "MA1N0R0B-3", true},
      // Characters 3-4 that name no region.
      {"91990000123456788C", "91990000123456788C", "valCreditAuthority9", "valCreditCategory91", "990000", "",
       "12345678-8", true},
      // The code's own check holds, the organisation code's does not: a warning, not a failure.
      {"91110108710921460K", "91110108710921460K", "valCreditAuthority9", "valCreditCategory91", "110108",
       "valProvinceBeijing", "71092146-0", false},
      // As typed or pasted: lower case, spaces, hyphens of every kind, a tab.
      {" 9135 0100-m000 100y 43\t", "91350100M000100Y43", "valCreditAuthority9", "valCreditCategory91",
       "350100", "valProvinceFujian", "M000100Y-4", true},
      {"91350100\u2010M000100Y\u2011-4\uFF0D3", "91350100M000100Y43", "valCreditAuthority9",
       "valCreditCategory91", "350100", "valProvinceFujian", "M000100Y-4", true},
  };
  for (const ValidCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const Result<CreditCodeCheck> result = validateCreditCode(c.typed);
    // Ends the whole test on a failure, because the checks below dereference the result.
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->code, c.code);
    EXPECT_EQ(result->authorityKey, c.authority);
    // An absent key is compared as "", matching the table's marker for none.
    EXPECT_EQ(result->categoryKey.value_or(""), c.category);
    EXPECT_EQ(result->division, c.division);
    EXPECT_EQ(result->regionKey.value_or(""), c.region);
    EXPECT_EQ(result->organizationCode, c.organization);
    EXPECT_EQ(result->organizationCheckHolds, c.organizationCheckHolds);
  }
}

// No single change can slip through: 31 is prime, no weight is a multiple of it, and two different
// character values differ by less than 31, so the weighted sum always moves to another remainder.
TEST(ValidateCreditCode, RefusesEveryCodeWithOneCharacterChanged) {
  const std::string valid = "91350100M000100Y43";
  for (std::size_t position = 0; position < valid.size(); ++position) {
    // Replacements come from the permitted characters, so the format rule still holds and the
    // error has to be checksum.
    for (const char c : creditCodeChars) {
      // Putting the same character back would leave the valid code.
      if (c == valid[position]) continue;
      std::string changed = valid;
      changed[position] = c;
      EXPECT_EQ(errorOf(validateCreditCode(changed)), "checksum") << changed;
    }
  }
}

struct FailureCase {
  const char* typed;
  const char* error;
};

TEST(ValidateCreditCode, NamesTheFirstRuleTheTextBreaks) {
  // Text made up of separators alone counts as empty, since normalising comes first. In the row
  // ending in "43 1" the space is dropped and 19 characters remain, hence format. The last row
  // swaps the final two characters of a valid code, which the check character catches.
  const FailureCase cases[] = {
      {"", "empty"},
      {" \t\u3000 ", "empty"},
      {"-", "empty"},
      // The five letters the code leaves out, where a check character would otherwise fit.
      {"91350100I000100Y43", "format"},
      {"91350100O000100Y43", "format"},
      {"91350100S000100Y43", "format"},
      {"91350100V000100Y43", "format"},
      {"91350100Z000100Y43", "format"},
      {"91350100M000100Y4I", "format"},
      {"91350100M000100Y4O", "format"},
      // One character short or over.
      {"91350100M000100Y4", "format"},
      {"91350100M000100Y433", "format"},
      {"91350100M000100Y43 1", "format"},
      // Full-width characters are not read as their ASCII forms.
      {"\uFF19\uFF11350100M000100Y43", "format"},
      {"91350100M000100Y4_3", "format"},
      {"<b>91350100M000100Y43</b>", "format"},
      {"91350100M000100Y44", "checksum"},
      {"91350100M000100Y34", "checksum"},
  };
  for (const FailureCase& c : cases) {
    EXPECT_EQ(errorOf(validateCreditCode(c.typed)), c.error) << c.typed;
  }
}

TEST(CreditCodeWeights, AreThreeToThePowerOfThePositionModThirtyOne) {
  int power = 1;
  for (const int weight : creditCodeWeights) {
    EXPECT_EQ(weight, power);
    // Reducing at each step keeps the numbers small: 27 * 3 = 81, and 81 mod 31 = 19, the fifth
    // weight.
    power = power * 3 % 31;
  }
}

TEST(OrganizationCodeCheckChar, GivesADigitOrXFromTheFirstEightCharacters) {
  // Letters count from A = 10. D2143569 sums to 199, 199 mod 11 is 1, and 11 - 1 = 10 is written
  // 'X'. All zeros leave 11 - 0 = 11, written '0'. A0000000 gives 30, remainder 8, so '3'.
  const std::pair<const char*, char> cases[] = {
      {"D2143569", 'X'},  // GB 11714's example
      {"M000100Y", '4'}, {"00000000", '0'}, {"00000001", '9'}, {"A0000000", '3'},
  };
  for (const auto& [body, check] : cases) EXPECT_EQ(organizationCodeCheckChar(body), check) << body;
  // Lower case is refused here, as this function does not normalise its input.
  EXPECT_EQ(organizationCodeCheckChar("1234567a"), std::nullopt);
}

}  // namespace
}  // namespace tallyfold
