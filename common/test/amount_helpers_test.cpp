/*
 * Checks the amount helpers against tables of inputs and expected results, walked in a loop. A
 * failed EXPECT does not stop the loop, so one run reports every bad row with its input. The three
 * readers and roundTo go through sameDouble, which tells -0 from 0; the text and yes-or-no results
 * need only plain equality.
 */
#include "common/amount_helpers.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace tallyfold {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Equal as bit patterns, so that -0 and 0 differ.
::testing::AssertionResult sameDouble(std::optional<double> actual, std::optional<double> expected) {
  // Presence must agree before values are compared. NaN equals nothing, so a NaN row would fail
  // even on a NaN result.
  if (actual.has_value() != expected.has_value() ||
      (actual && !(*actual == *expected && std::signbit(*actual) == std::signbit(*expected)))) {
    // std::to_string keeps six decimals, so a value such as 1e-323 shows as 0.000000 in the
    // message although the comparison is exact.
    auto show = [](std::optional<double> v) {
      return v ? std::to_string(*v) + (std::signbit(*v) ? " (sign set)" : "") : "no value";
    };
    return ::testing::AssertionFailure() << show(actual) << " != " << show(expected);
  }
  return ::testing::AssertionSuccess();
}

struct ReadCase {
  // Owns its text because some rows are built at run time from hundreds of digits.
  std::string text;
  std::optional<double> expected;
};

TEST(ParseAmount, ReadsSignsParenthesesGroupingYenSignsFullWidthAndRejectsEverythingElse) {
  // A minus goes before the yen sign, never after it, and cannot be combined with parentheses,
  // whose two widths may be mixed. The longest rows mark the range: 18 digits and 291 zeros make
  // the 309 digits of DBL_MAX, while 1 and 309 zeros overflow and must give no value, not
  // infinity.
  const ReadCase cases[] = {
      {"1234.56", 1234.56},
      {"  1,234.56\t", 1234.56},
      {"1，234.56", 1234.56},
      {"1 234\u00A0567\u3000.5", 1234567.5},
      {"0", 0.0},
      {"007.50", 7.5},
      {"-100", -100.0},
      {"- 100", -100.0},
      {"\u22125", -5.0},
      {"\uFF0D5", -5.0},
      {"-0", -0.0},
      {"(12.30)", -12.3},
      {"\uFF0812.30\uFF09", -12.3},
      {"(12.30\uFF09", -12.3},
      {"\uFF08 1,234 )", -1234.0},
      {"-(5)", std::nullopt},
      {"(-5)", std::nullopt},
      {"--5", std::nullopt},
      {"(5", std::nullopt},
      {"5)", std::nullopt},
      {"()", std::nullopt},
      {"+5", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e3", std::nullopt},
      // As amounts are pasted from invoices and Chinese input methods.
      {"\u00A51,234.56", 1234.56},
      {"\uFFE5\uFF11\uFF12\uFF13\uFF14\uFF0E\uFF15\uFF16", 1234.56},
      {"-\u00A55", -5.0},
      {"\uFF0D\uFFE5 5", -5.0},
      {"(\u00A512.30)", -12.3},
      {"\u00A5 1 000", 1000.0},
      {"\uFF11\uFF12", 12.0},
      {"\uFF11\uFF0C\uFF12\uFF13\uFF14", 1234.0},
      {"\u00A5-5", std::nullopt},
      {"\u00A5(5)", std::nullopt},
      {"\u00A5\u00A55", std::nullopt},
      {"5\u00A5", std::nullopt},
      {"\u00A5", std::nullopt},
      {"$5", std::nullopt},
      {"\uFF0E5", std::nullopt},
      {"", std::nullopt},
      {" \u3000 ", std::nullopt},
      {"-", std::nullopt},
      {",", std::nullopt},
      {"abc", std::nullopt},
      {"5\xFF", std::nullopt},
      {"179769313486231570" + std::string(291, '0'), DBL_MAX},
      {"1" + std::string(309, '0'), std::nullopt},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(sameDouble(parseAmount(c.text), c.expected));
  }
}

TEST(IsGroupedAmount, TakesOnlyOneNumberGroupedByThreesWithAsciiCommas) {
  // Full-width digits pass but a full-width comma does not. "1234,567" fails on its first group,
  // which may hold 3 digits at most, and "1,1300" on its second, which must hold exactly 3.
  const std::pair<const char*, bool> cases[] = {
      {"1,130", true},
      {"22,600.00", true},
      {"-1,000,000.5", true},
      {" 1,130 ", true},
      {"\u00A51,130.00", true},
      {"(1,130)", true},
      {"\uFF11,\uFF11\uFF13\uFF10", true},
      {"1130", false},
      {"1,13", false},
      {"1,1300", false},
      {"1234,567", false},
      {",130", false},
      {"1,130.", false},
      {"1,130,", false},
      {"1000,6%", false},
      {"1,130 13%", false},
      {"1\uFF0C130", false},  // a full-width comma separates a rate instead
      {"1,130;9", false},
      {"", false},
  };
  for (const auto& [text, grouped] : cases) {
    EXPECT_EQ(isGroupedAmount(text), grouped) << text;
  }
}

TEST(RoundTo, RoundsTheDoubleProductHalfTowardsPositiveInfinity) {
  struct Case {
    double x;
    int n;
    double expected;
  };
  // Ties go up, not away from zero: 2.5 gives 3 but -2.5 gives -2. Adding 0.5 and taking the floor
  // would turn 0.49999999999999994 into 1, as that sum rounds to 1. Negative inputs that round to
  // zero keep their sign.
  const Case cases[] = {
      {1.005, 2, 1.0},   // 1.005 * 100 is 100.49999999999999
      {2.675, 2, 2.68},  // 2.675 * 100 is exactly 267.5
      {0.015, 2, 0.02},
      {1.5, 0, 2.0},
      {2.5, 0, 3.0},
      {-2.5, 0, -2.0},
      {-1.5, 0, -1.0},
      {0.49999999999999994, 0, 0.0},
      {4503599627370497.0, 0, 4503599627370497.0},  // floor(p + 0.5) gives ...498
      {-0.004, 2, -0.0},
      {-0.005, 2, -0.0},
      {-0.0, 2, -0.0},
      {123.456, 1, 123.5},
      {1e300, 2, 1e300},
      {1e307, 2, infinity},  // the product overflows; no crash, no undefined behaviour
      {-1e307, 2, -infinity},
      {infinity, 2, infinity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " to " << c.n);
    EXPECT_TRUE(sameDouble(roundTo(c.x, c.n), c.expected));
  }
  // Needs std::isnan, since sameDouble cannot match NaN.
  EXPECT_TRUE(std::isnan(roundTo(std::nan(""), 2)));
}

TEST(FormatFixed, WritesTheExactBinaryValueWithTiesAwayFromZero) {
  struct Case {
    double x;
    int n;
    const char* expected;
  };
  // Rounding happens twice, in roundTo and in writing the digits. For 70368744177664.125 the
  // product 7036874417766412.5 has no double and becomes ...412; dividing back gives .125 again,
  // so the writing step settles the tie as .13. By contrast, 9.995 * 100 falls short of 999.5 and
  // gives 9.99.
  const Case cases[] = {
      {1234.5, 2, "1234.50"},
      {1.005, 2, "1.00"},
      {2.675, 2, "2.68"},
      {-1234.567, 2, "-1234.57"},
      {0.0, 2, "0.00"},
      {-0.0, 2, "0.00"},
      {-0.001, 2, "0.00"},
      {-0.004, 2, "0.00"},
      {70368744177664.125, 2, "70368744177664.13"},  // printf's ties-to-even gives .12
      {-70368744177664.125, 2, "-70368744177664.13"},
      {9.995, 2, "9.99"},
      {99.995, 2, "100.00"},
      {0.5, 0, "1"},
      {2.5, 0, "3"},
      {9.5, 0, "10"},
      {123.456, 0, "123"},
      {1e-7, 10, "0.0000001000"},
      {0.1, 20, "0.10000000000000000555"},
      {1e21, 2, "999999999999999868928.00"},  // 1e21 * 100 / 100 falls just below 1e21
      {2e21, 2, "1.9999999999999997e+21"},
      {-1.5e300, 2, "-1.5e+300"},
      {-1e307, 2, "-Infinity"},  // the rounding product overflows
      {1e20, 2, "100000000000000000000.00"},
      {infinity, 2, "Infinity"},
      {std::nan(""), 2, "NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " with " << c.n);
    EXPECT_EQ(formatFixed(c.x, c.n), c.expected);
  }
  EXPECT_EQ(formatFixed(1.5), "1.50");
}

TEST(LeadingNumber, ReadsTheLongestLeadingDecimalLikeParseFloat) {
  // An exponent without digits is left unread, so "1e+" gives 1. Unlike parseAmount, overflow here
  // is a value, infinity, and "1e-400" underflows to 0. "Infinity" must be spelled in full with
  // that capital.
  const ReadCase cases[] = {
      {"5%", 5.0},
      {"1,5", 1.0},
      {"1e3x", 1000.0},
      {"0x10", 0.0},
      {"-0", -0.0},
      {"\u3000\u00A0 4.2 rest", 4.2},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"5.e2", 500.0},
      {"-.5e-1", -0.05},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"1E-2", 0.01},
      {"Infinity", infinity},
      {"-Infinityx", -infinity},
      {"+Infinity", infinity},
      {"1e400", infinity},
      {"1e-400", 0.0},
      {"0.1e-322", 1e-323},
      {"Inf", std::nullopt},
      {"infinity", std::nullopt},
      {".", std::nullopt},
      {"-.", std::nullopt},
      {"+-1", std::nullopt},
      {"e5", std::nullopt},
      {"\uFF15", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(sameDouble(leadingNumber(c.text), c.expected));
  }
}

TEST(LeadingInteger, ReadsTheLeadingDigitRunLikeParseInt) {
  // The sign must touch the digits, so "- 5" is refused here though parseAmount takes "- 100".
  // 9007199254740993 is 2^53 + 1, which no double holds; the tie goes to the even neighbour,
  // ...992.
  const ReadCase cases[] = {
      {"12.9", 12.0},
      {"30\u5929", 30.0},
      {"1e3", 1.0},
      {" -7x", -7.0},
      {"+8", 8.0},
      {"-0", -0.0},
      {"0x10", 0.0},
      {"9007199254740993", 9007199254740992.0},
      {std::string(400, '9'), infinity},
      {"-" + std::string(400, '9'), -infinity},
      {"- 5", std::nullopt},
      {".5", std::nullopt},
      {"", std::nullopt},
      {"x1", std::nullopt},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(sameDouble(leadingInteger(c.text), c.expected));
  }
}

}  // namespace
}  // namespace tallyfold
