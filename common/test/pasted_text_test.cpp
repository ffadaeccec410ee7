#include <gtest/gtest.h>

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

TEST(withAsciiPercent, writesEachFullWidthPercentSignAsTheAsciiOne) {
  EXPECT_EQ(withAsciiPercent("13\uFF05"), "13%");
  EXPECT_EQ(withAsciiPercent("\uFF051%\uFF05"), "%1%%");
  EXPECT_EQ(withAsciiPercent("4.35"), "4.35");
  EXPECT_EQ(withAsciiPercent(""), "");
}

}  // namespace
}  // namespace tallyfold
