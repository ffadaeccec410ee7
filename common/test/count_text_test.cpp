/*
 * Pins down how readCount splits a text into a leading whole number and the unit text after it. A
 * table runs accepted and refused texts, then a second test checks minus zero and infinity.
 */
#include "common/count_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tallyfold {
namespace {

TEST(ReadCount, ReadsAWholeNumberAndTheUnitAfterItAndRefusesFractions) {
  struct Case {
    std::string text;
    std::optional<double> value;  // no value: the text is no count
    std::string unit;
  };
  // Decimals pass only when they are all zero: "12.0期" gives 12 and the unit 期, while "7.9天" is
  // refused outright instead of being cut to 7.
  const Case cases[] = {
      {"360", 360, ""},
      {"  30年 ", 30, "年"},
      {"30 年", 30, "年"},
      {"360个月", 360, "个月"},
      {"12.0期", 12, "期"},
      {"12.00", 12, ""},
      {"+5", 5, ""},
      {"-1", -1, ""},
      {"30.天", 30, ".天"},  // a point without digits is no decimal part
      {"1e3", 1, "e3"},
      {"12.5", std::nullopt, ""},
      {"7.9天", std::nullopt, ""},
      {"0.05", std::nullopt, ""},
      {"\uFF13\uFF10", std::nullopt, ""},
      {".5", std::nullopt, ""},
      {"年", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"+", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<CountText> count = readCount(c.text);
    ASSERT_EQ(count.has_value(), c.value.has_value());
    if (!count) continue;
    EXPECT_EQ(count->value, *c.value);
    EXPECT_EQ(count->unit, c.unit);
  }
}

TEST(ReadCount, KeepsTheSignOfMinusZeroAndOverflowsToInfinity) {
  const std::optional<CountText> minusZero = readCount("-0");
  ASSERT_TRUE(minusZero);
  // -0.0 == 0.0 holds, so comparing values could not show a lost sign.
  EXPECT_TRUE(std::signbit(minusZero->value));
  // 400 nines lie beyond the largest double, about 1.8e308, yet the text still counts as a number.
  const std::optional<CountText> huge = readCount(std::string(400, '9'));
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->value, std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace tallyfold
