/*
 * Checks parseJsNumberText against JavaScript's reading of numeric text, with no value where the
 * text is refused. The table covers syntax, and the second test covers rounding and overflow of
 * long digit strings.
 */
#include "common/js_number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace tallyfold {
namespace {

TEST(parseJsNumberText, readsTheWholeTextAsJavaScriptNumberDoes) {
  const struct {
    std::string text;
    std::optional<double> expected;
  } cases[] = {
      {"90", 90.0},
      {" 90 ", 90.0},
      {"", 0.0},
      {" \u3000\t", 0.0},
      {"90.5", 90.5},
      {"+7", 7.0},
      {"-1", -1.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e2", 100.0},
      {"2.5E+1", 25.0},
      {"0x1F", 31.0},
      {"0XfF", 255.0},
      {"0o17", 15.0},
      {"0b101", 5.0},
      {"007", 7.0},
      {"90天", std::nullopt},
      {"1,000", std::nullopt},
      {"9 0", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {"0x", std::nullopt},
      {"0x1G", std::nullopt},
      {"0o8", std::nullopt},
      {"0b2", std::nullopt},
      {"-0x10", std::nullopt},
      {"0x1.8", std::nullopt},
      {"Infinity", std::nullopt},
      {"９０", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Whole optionals are compared, so an empty text that reads as 0 cannot pass for a refused
    // one.
    EXPECT_EQ(parseJsNumberText(c.text), c.expected);
  }
}

TEST(parseJsNumberText, roundsLongPrefixedIntegersToTheNearestDouble) {
  // 2^53 + 1 is halfway between two doubles and goes to the even one.
  EXPECT_EQ(parseJsNumberText("0x20000000000001"), 9007199254740992.0);
  // 54 one bits make 2^54 - 1, midway between 2^54 - 2 and 2^54, and the tie goes to the even
  // 2^54.
  EXPECT_EQ(parseJsNumberText("0b" + std::string(54, '1')), 18014398509481984.0);
  // Each octal zero adds three bits, so this is 8^300 = 2^900, still in range.
  EXPECT_EQ(parseJsNumberText("0o1" + std::string(300, '0')), std::pow(2.0, 900));
  // Here each zero adds four bits: 2^1200 overflows to infinity.
  EXPECT_EQ(parseJsNumberText("0x1" + std::string(300, '0')), HUGE_VAL);
  EXPECT_EQ(parseJsNumberText("1e999"), HUGE_VAL);
}

}  // namespace
}  // namespace tallyfold
