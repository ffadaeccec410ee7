/*
 * Checks that parseAnnualRate returns a fraction of 1, whether the text holds a percentage or a
 * fraction.
 */
#include "tools/interest/annual_rate.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallyfold {
namespace {

TEST(ParseAnnualRate, ReadsPercentagesAndFractions) {
  const struct {
    std::string text;
    std::optional<double> expected;
  } cases[] = {
      {"5", 0.05},
      {"5%", 0.05},
      {"5\uFF05", 0.05},
      {" 5 % ", 0.05},
      {"0.05", 0.05},
      {"1", 1.0},
      {"1%", 0.01},
      {"1.5", 0.015},
      {"0", 0.0},
      {"0%", 0.0},
      {"4.9%", 0.049},
      {"5%%", 0.05},
      {"3.85% p.a.", 0.0385},
      {"-5", std::nullopt},
      {"-5%", std::nullopt},
      {"%", std::nullopt},
      {"", std::nullopt},
      {"rate", std::nullopt},
      {"Infinity", std::nullopt},
      {"1e999%", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseAnnualRate(c.text), c.expected);
  }
}

}  // namespace
}  // namespace tallyfold
