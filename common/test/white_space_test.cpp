/*
 * Tests which code points count as white space, and the two functions that drop them from the ends
 * or from the whole of a text.
 */
#include "common/white_space.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tallyfold {
namespace {

TEST(IsWhiteSpace, KnowsExactlyTheProductsSet) {
  for (char32_t c : {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u00A0', U'\u1680', U'\u2000', U'\u2005',
                     U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000', U'\uFEFF'}) {
    EXPECT_TRUE(isWhiteSpace(c)) << std::hex << static_cast<unsigned>(c);
  }
  // U+1FFF and U+200B sit just outside the range U+2000 to U+200A, so they catch a bound that is
  // off by one.
  for (char32_t c : {U'a', U'0', U'\0', U'\u0085', U'\u180E', U'\u200B', U'\u1FFF', U'\u3001', U'\uFFFD'}) {
    EXPECT_FALSE(isWhiteSpace(c)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(TrimWhiteSpace, DropsOnlyTheEnds) {
  EXPECT_EQ(trimWhiteSpace("\u3000 \t\u58F9 \u4F70\uFEFF\r\n"), "\u58F9 \u4F70");
  EXPECT_EQ(trimWhiteSpace(" \u00A0 "), "");
  EXPECT_EQ(trimWhiteSpace(""), "");
  EXPECT_EQ(trimWhiteSpace(" \xE5\x85 "), "\xE5\x85");  // bad bytes are content, kept as they are
}

TEST(RemoveWhiteSpace, RemovesEveryWhiteSpaceCharacterAndKeepsTheRest) {
  EXPECT_EQ(removeWhiteSpace("\u4EBA \u6C11\u3000\u5E01\u2009\u58F9\n"), "\u4EBA\u6C11\u5E01\u58F9");
  // The bad byte comes through as the raw \xFF, not as an encoded U+FFFD, because removal must not
  // rewrite content.
  EXPECT_EQ(removeWhiteSpace("1 2\xFF 3"),
            "12\xFF"
            "3");
}

}  // namespace
}  // namespace tallyfold
