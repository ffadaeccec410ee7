/*
 * Checks how an amount is written in Chinese uppercase, at three depths: the typed text with its
 * sign, rounding and cents, the whole number joined from groups of four digits, and one such
 * group. The typed text fails with an error code, while the two inner levels answer a number
 * outside their range, 0 included, with an empty string. The 零 of 零圆整 therefore belongs to the
 * amount level.
 */
#include "tools/amount/rmb_uppercase.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

TEST(RmbToUppercase, WritesAmountsToTheCent) {
  struct Case {
    const char* input;
    const char* text;
    double amount;
  };
  // Doubles between 2^46 and 2^47 step by 1/64, so the amount ending in .69 is held as .6875 and
  // written with 69 cents; between 2^50 and 2^51 the step is 1/4, so .78 is held as .75 and
  // written 柒角伍分.
  const Case cases[] = {
      {"0", "零圆整", 0},
      {"-0", "零圆整", 0},
      {"0.004", "零圆整", 0},
      {"-0.004", "负零圆整", -0.0},  // the sign is taken before rounding
      {"0.05", "伍分", 0.05},
      {"0.10", "壹角", 0.1},
      {"0.005", "壹分", 0.01},
      {"0.35", "叁角伍分", 0.35},
      {"10", "壹拾圆整", 10},
      {"15", "壹拾伍圆整", 15},
      {"110", "壹佰壹拾圆整", 110},
      {"1001", "壹仟零壹圆整", 1001},
      {"100000", "壹拾万圆整", 100000},
      {"1000001", "壹佰万零壹圆整", 1000001},
      {"100100", "壹拾万零壹佰圆整", 100100},
      {"101000", "壹拾万壹仟圆整", 101000},
      {"100001234", "壹亿壹仟贰佰叁拾肆圆整", 100001234},
      {"100000123", "壹亿零壹佰贰拾叁圆整", 100000123},
      {"100010001", "壹亿零壹万零壹圆整", 100010001},
      {"1000000000001", "壹兆零壹圆整", 1000000000001},
      {"10.5", "壹拾圆伍角", 10.5},
      {"1000.05", "壹仟圆零伍分", 1000.05},
      {"1010.01", "壹仟零壹拾圆零壹分", 1010.01},
      {"1000000.01", "壹佰万圆零壹分", 1000000.01},
      {"1100.1", "壹仟壹佰圆壹角", 1100.1},
      {"1234.56", "壹仟贰佰叁拾肆圆伍角陆分", 1234.56},
      {"1,234.56", "壹仟贰佰叁拾肆圆伍角陆分", 1234.56},
      {"1，234.56", "壹仟贰佰叁拾肆圆伍角陆分", 1234.56},
      {"-100", "负壹佰圆整", -100},
      {"(12.3)", "负壹拾贰圆叁角", -12.3},
      {"−5", "负伍圆整", -5},
      {"－5", "负伍圆整", -5},
      {"1.005", "壹圆整", 1},           // 1.005 * 100 is just below 100.5
      {"2.675", "贰圆陆角捌分", 2.68},  // 2.675 * 100 is exactly 267.5
      {"0.015", "贰分", 0.02},
      {"12345678901234.56", "壹拾贰兆叁仟肆佰伍拾陆亿柒仟捌佰玖拾万壹仟贰佰叁拾肆圆伍角陆分",
       12345678901234.56},
      // Above about 7e13 a double no longer holds every cent: the rounded double's cents.
      {"123456789012345.67", "壹佰贰拾叁兆肆仟伍佰陆拾柒亿捌仟玖佰零壹万贰仟叁佰肆拾伍圆陆角玖分",
       123456789012345.69},
      {"1234567890123456.78", "壹仟贰佰叁拾肆兆伍仟陆佰柒拾捌亿玖仟零壹拾贰万叁仟肆佰伍拾陆圆柒角伍分",
       1234567890123456.8},
      {"9999999999999998", "玖仟玖佰玖拾玖兆玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾捌圆整",
       9999999999999998},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Result<AmountText> result = rmbToUppercase(c.input);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->text, c.text);
    EXPECT_EQ(result->amount, c.amount);
    // Equality takes -0.0 and 0 as the same, so the sign bit is compared apart: -0 must give a
    // positive zero, -0.004 a negative one.
    EXPECT_EQ(std::signbit(result->amount), std::signbit(c.amount));
  }
}

TEST(RmbToUppercase, RefusesWhatIsNoAmountOrTooLarge) {
  struct Case {
    // A string and not a pointer, because the case of 301 digits is built at run time and its
    // temporary would be gone before the loop.
    std::string input;
    const char* error;
  };
  const Case cases[] = {
      {"9999999999999999", "amountTooLarge"},  // reads as the double 10^16
      {"9999999999999999.99", "amountTooLarge"},
      {"10000000000000000", "amountTooLarge"},
      {"9999999999999999.995", "amountTooLarge"},
      {"1" + std::string(300, '0'), "amountTooLarge"},  // x * 100 overflows
      {"1e16", "invalidAmount"},
      {"12.3.4", "invalidAmount"},
      {"abc", "invalidAmount"},
      {"", "invalidAmount"},
      {"-(5)", "invalidAmount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Result<AmountText> result = rmbToUppercase(c.input);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

TEST(IntegerToUppercase, JoinsGroupsWithOneZeroWhereTheLowerGroupIsShort) {
  struct Case {
    std::uint64_t value;
    const char* text;
  };
  // One 零 covers a skipped group or a lower group under 1000: 1000000010000 has no 亿 and gives
  // 壹兆零壹万, while 1010101010 needs none between its groups, as each lower one is 1010.
  const Case cases[] = {
      {1, "壹"},
      {10000, "壹万"},
      {10001, "壹万零壹"},
      {100000000, "壹亿"},
      {1000000000000, "壹兆"},
      {1000000010000, "壹兆零壹万"},
      {1000100000000, "壹兆零壹亿"},
      {1010101010, "壹拾亿壹仟零壹拾万壹仟零壹拾"},
      {9999999999999999, "玖仟玖佰玖拾玖兆玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖"},
      {0, ""},
      {10000000000000000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(integerToUppercase(c.value), c.text);
  }
}

TEST(GroupToUppercase, WritesOneZeroForARunOfInnerZeros) {
  struct Case {
    int n;
    const char* text;
  };
  // Two inner zeros still give one 零, as in 1001, and zeros at the end give none, as in 1100.
  const Case cases[] = {
      {1, "壹"},
      {10, "壹拾"},
      {15, "壹拾伍"},
      {100, "壹佰"},
      {101, "壹佰零壹"},
      {1001, "壹仟零壹"},
      {1010, "壹仟零壹拾"},
      {1100, "壹仟壹佰"},
      {9999, "玖仟玖佰玖拾玖"},
      {0, ""},
      {10000, ""},
      {-5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(groupToUppercase(c.n), c.text);
  }
}

}  // namespace
}  // namespace tallyfold
