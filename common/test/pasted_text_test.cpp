/*
 * Tests the steps that prepare pasted text: splitting it into numbered, trimmed lines, picking a
 * run of those lines, and turning full-width percent signs into ASCII ones. The picking test feeds
 * on the output of the splitting one's subject, so a fault in splitPastedLines can show up in
 * both.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/pasted_lines.hpp"
#include "common/percent_sign.hpp"

namespace tallyfold {
namespace {

TEST(splitPastedLines, numbersEveryLineAndTrimsItWhateverTheLineEnd) {
  using Lines = std::vector<std::pair<int, std::string>>;
  const std::pair<std::string, Lines> cases[] = {
      {"", {{1, ""}}},
      {"a\r\n\r\n b", {{1, "a"}, {2, ""}, {3, "b"}}},
      {"a\nb\n", {{1, "a"}, {2, "b"}, {3, ""}}},
      {"\u3000 12.5\t\r\n", {{1, "12.5"}, {2, ""}}},
      {"x\ry", {{1, "x\ry"}}},  // a lone CR inside a line is no line break
  };
  for (const auto& [text, expected] : cases) {
    Lines lines;
    for (const PastedLine& line : splitPastedLines(text))
      lines.emplace_back(line.number, std::string(line.text));
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST(pastedLinesPiece, givesTheLinesInsideTheColumnAndNoneOutsideIt) {
  const std::vector<PastedLine> lines = splitPastedLines("a\nb\nc\nd");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double first, count;
    std::vector<int> numbers;
  } cases[] = {
      {0, 4, {1, 2, 3, 4}}, {1, 2, {2, 3}},    {2, 10, {3, 4}},    {4, 1, {}},   {9, 1, {}},
      {-3, 2, {1, 2}},      {1.7, 1.9, {2}},   {0, -1, {}},        {nan, 2, {}}, {0, nan, {}},
      {infinity, 1, {}},    {0, infinity, {}}, {-infinity, 2, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> numbers;
    for (const PastedLine& line : pastedLinesPiece(lines, c.first, c.count)) numbers.push_back(line.number);
    EXPECT_EQ(numbers, c.numbers) << c.first << " " << c.count;
  }
}

TEST(withAsciiPercent, writesEachFullWidthPercentSignAsTheAsciiOne) {
  EXPECT_EQ(withAsciiPercent("13\uFF05"), "13%");
  EXPECT_EQ(withAsciiPercent("\uFF051%\uFF05"), "%1%%");
  EXPECT_EQ(withAsciiPercent("4.35"), "4.35");
  EXPECT_EQ(withAsciiPercent(""), "");
}

}  // namespace
}  // namespace tallyfold
