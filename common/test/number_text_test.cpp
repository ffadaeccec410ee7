#include "common/number_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tallyfold {
namespace {

TEST(PlainNumberText, WritesShortestRoundTripDigitsInJavaScriptsLayout) {
  struct Case {
    double x;
    const char* expected;
  };
  const Case cases[] = {
      {5.0, "5"},
      {4.2, "4.2"},
      {0.1234, "0.1234"},
      {-12.5, "-12.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {100.0, "100"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e21, "1e+21"},
      {1.5e21, "1.5e+21"},
      {-1e21, "-1e+21"},
      {1e-6, "0.000001"},
      {1.5e-6, "0.0000015"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {123e-20, "1.23e-18"},
      {5e-324, "5e-324"},
      {DBL_MAX, "1.7976931348623157e+308"},
      {DBL_MIN, "2.2250738585072014e-308"},
      {9007199254740992.0, "9007199254740992"},
      {1125899906842624.25, "1125899906842624.2"},  // a tie: the even last digit
      {1125899906842624.75, "1125899906842624.8"},
      {0.0, "0"},
      {-0.0, "0"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(plainNumberText(c.x), c.expected);
  }
}

// Powers of two have a narrower rounding interval below than above, where the nearest
// decimal of some length can miss while a farther one of the same length reads back.
TEST(PlainNumberText, ReadsBackAsTheSameDoubleForEveryPowerOfTwo) {
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double x = std::ldexp(1.0, exponent);
    const std::string text = plainNumberText(x);
    SCOPED_TRACE(text);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), x);
  }
}

}  // namespace
}  // namespace tallyfold
