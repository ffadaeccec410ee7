#include "common/number_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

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

// Short decimals take a quicker road than strtod; every text, on that road or beside
// it, must still read as strtod reads it, to the bit.
TEST(NearestDouble, ReadsEveryDecimalAsStrtodDoes) {
  std::vector<std::string> texts = {
      "0",
      "-0",
      "+0",
      "0.000",
      "-0e5",
      "12.50",
      ".5",
      "5.",
      "007",
      "1e22",
      "1e23",
      "1e-22",
      "1e-23",
      "9007199254740992",
      "9007199254740993",
      "9007199254740992e22",
      "9007199254740993e-22",
      "1234567890123456789",
      "12345678901234567890",
      "0.1",
      "0.3",
      "2.675",
      "1.005",
      "123456789.12",
      "99999999999999999999.99",
      "4.35",
      "1.7976931348623157e308",
      "2.2250738585072014e-308",
      "5e-324",
      "1e400",
      "1e-400",
      "0x1p4",
      "1e",
      "1e+",
      "-",
      ".",
      "1e99999",
      "12abc",
      " 12",
      "1E3",
      "1e+3",
      "1e-3",
  };
  // Amounts as they are pasted: up to 17 digits with up to 6 decimals, and exponents.
  std::uint64_t state = 20261215;
  const auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string digits = std::to_string(next() % 100000000000000000ULL);
    const auto decimals = static_cast<std::size_t>(next() % 7);
    if (decimals > 0 && decimals < digits.size()) digits.insert(digits.size() - decimals, 1, '.');
    if (i % 3 == 0) digits += "e" + std::to_string(static_cast<int>(next() % 61) - 30);
    texts.push_back(i % 2 == 0 ? digits : "-" + digits);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const double expected = std::strtod(text.c_str(), nullptr);
    const double actual = nearestDouble(text);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
    EXPECT_TRUE(actual == expected || (std::isnan(actual) && std::isnan(expected)));
  }
}

TEST(PowerOfTen, IsWhatPowGives) {
  for (int n = -30; n <= 30; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(powerOfTen(n), std::pow(10.0, n));
  }
}

}  // namespace
}  // namespace tallyfold
