/*
 * Tests the bank card check against a separate Luhn implementation, so that an error in one shows
 * up as a disagreement with the other. Random prefixes cover the checksum, while fixed tables
 * cover the normalised output, the masked form and the order in which failures are reported. The
 * Luhn helper also completes prefixes whose last digit the tables do not spell out.
 */
#include "tools/validate/bank_card.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// Luhn as defined: from the right, every second digit is doubled and the digits of
// every product are summed; the number is valid when the total ends in 0.
bool satisfiesLuhn(std::string_view digits) {
  int total = 0;
  int weight = 1;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int product = (*it - '0') * weight;
    // Adds the two digits of a product: 7 doubled is 14, which gives 1 + 4 = 5.
    total += product / 10 + product % 10;
    // Switches between 1 and 2. For "000000000018" the total is 8 * 1 + 1 * 2 = 10, so it passes.
    weight = 3 - weight;
  }
  return total % 10 == 0;
}

std::string withCheckDigit(const std::string& prefix) {
  for (char c = '0'; c <= '9'; ++c) {
    // The last digit has weight 1, so trying all ten reaches each remainder mod 10 once and
    // exactly one fits.
    if (satisfiesLuhn(prefix + c)) return prefix + c;
  }
  // Not a digit, so a broken helper makes the case fail instead of passing unnoticed.
  return prefix + '?';
}

TEST(ValidateBankCard, AcceptsExactlyOneFinalDigitForAnyPrefix) {
  // A fixed seed makes a failing sample repeatable.
  std::mt19937 random(20240612);
  std::uniform_int_distribution<int> digit(0, 9);
  // With the final digit added, the numbers have 12 to 19 digits.
  std::uniform_int_distribution<int> prefixLength(11, 18);
  for (int sample = 0; sample < 2000; ++sample) {
    std::string prefix;
    for (int i = prefixLength(random); i > 0; --i) prefix += static_cast<char>('0' + digit(random));

    int passing = 0;
    for (char c = '0'; c <= '9'; ++c) {
      const bool ok = validateBankCard(prefix + c).ok();
      EXPECT_EQ(ok, satisfiesLuhn(prefix + c)) << prefix << c;
      passing += ok ? 1 : 0;
    }
    EXPECT_EQ(passing, 1) << prefix;
  }
}

TEST(ValidateBankCard, GivesTheDigitsTheirCountAndTheMaskedForm) {
  struct Case {
    std::string text;
    std::string number;
    int length;
    std::string masked;
  };
  // Separators may stand anywhere, even at the ends. The mask shows four groups whatever the
  // length: 12 and 19 digits give the same shape as 16.
  const Case cases[] = {
      {"1234 5678 9012 3452", "1234567890123452", 16, "1234 **** **** 3452"},
      {"1234-5678-9012-3452", "1234567890123452", 16, "1234 **** **** 3452"},
      {"\t1234\u00A05678-9012\u30003452 \n", "1234567890123452", 16, "1234 **** **** 3452"},
      {"-1234567890123452-", "1234567890123452", 16, "1234 **** **** 3452"},
      {"000000000018", "000000000018", 12, "0000 **** **** 0018"},
      {withCheckDigit("622202100011223"), withCheckDigit("622202100011223"), 16,
       "6222 **** **** " + withCheckDigit("622202100011223").substr(12)},
      {withCheckDigit("621700123456789012"), withCheckDigit("621700123456789012"), 19,
       "6217 **** **** " + withCheckDigit("621700123456789012").substr(15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<CardCheck> result = validateBankCard(c.text);
    // Stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->number, c.number);
    EXPECT_EQ(result->length, c.length);
    EXPECT_EQ(result->masked, c.masked);
  }
}

TEST(ValidateBankCard, ReportsTheFirstFailureInOrder) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Rows that break several rules pin the order empty, format, repeatedDigit, luhn. The cut U+3000
  // literal is split in two because a hex escape takes in every hex digit that follows and would
  // swallow the 9.
  const Case cases[] = {
      {"", "empty"},
      {" - \u3000-\t", "empty"},
      {"00000000000", "format"},           // 11 digits
      {"00000000000000000000", "format"},  // 20 digits
      {"1234abcd90123452", "format"},
      {"1234\u22125678\u22129012\u22123452", "format"},    // minus signs are not hyphens
      {"\uFF11\uFF12\uFF13\uFF14567890123452", "format"},  // full-width digits
      {"+1234567890123452", "format"},
      {"1234567890123452\xFF", "format"},  // a stray byte
      {"12345678\xE3\x80"
       "90123452",
       "format"},                                // a cut U+3000
      {"0000 0000 0000 0000", "repeatedDigit"},  // passes Luhn
      {"000000000000", "repeatedDigit"},
      {"5555555555555555555", "repeatedDigit"},
      {"99999999999999999", "repeatedDigit"},  // fails Luhn too: the first failure counts
      {"0000 0000 0000 00", "repeatedDigit"},
      {"1234567890123453", "luhn"},
      {"1234 5678 9012 3453", "luhn"},
      {"000000000001", "luhn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<CardCheck> result = validateBankCard(c.text);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

TEST(NormalizeCardText, DropsWhiteSpaceAndAsciiHyphensOnly) {
  // The thin space U+2009 goes, but the zero-width space U+200B and the full-width hyphen U+FF0D
  // stay, so the layout check can still refuse them.
  EXPECT_EQ(normalizeCardText(" 12-34\u200B\u2009ab\uFF0D- "), "1234\u200Bab\uFF0D");
  EXPECT_EQ(normalizeCardText("\u3000--\u00A0"), "");
}

}  // namespace
}  // namespace tallyfold
