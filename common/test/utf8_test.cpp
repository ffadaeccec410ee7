/*
 * Tests UTF-8 decoding and encoding, one code point at a time and over a whole text. Malformed
 * input must yield one replacement character per bad byte, which keeps the reader moving without
 * hiding bytes.
 */
#include "common/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tallyfold {
namespace {

TEST(DecodeUtf8, ReadsEachWellFormedLengthAndReplacesBadBytesOneByOne) {
  struct Case {
    std::string text;
    char32_t value;
    std::size_t length;
  };
  // The \xE5 literal is split from "A" because A is a hex digit and would otherwise join the
  // escape.
  const Case cases[] = {
      {"A", U'A', 1},
      {"\xC2\xA0", U'\u00A0', 2},
      {"\xE5\x85\x83", U'\u5143', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\x80", replacementCharacter, 1},              // stray continuation byte
      {"\xC0\xA0", replacementCharacter, 1},          // overlong space
      {"\xE0\x80\xA0", replacementCharacter, 1},      // overlong
      {"\xED\xA0\x80", replacementCharacter, 1},      // surrogate
      {"\xF4\x90\x80\x80", replacementCharacter, 1},  // above U+10FFFF
      {"\xE5\x85", replacementCharacter, 1},          // truncated
      {"\xE5"
       "A",
       replacementCharacter, 1},
      {"\xFF", replacementCharacter, 1},
  };
  for (const Case& c : cases) {
    // Names the expected code point in hex, since the malformed texts would print unreadably.
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c.value));
    const DecodedCodePoint decoded = decodeUtf8(c.text, 0);
    EXPECT_EQ(decoded.value, c.value);
    EXPECT_EQ(decoded.length, c.length);
  }
}

TEST(ToCodePoints, KeepsEveryByteAccountedFor) {
  // The six bytes give four code points: three bytes for U+5143, one for the digit, then the
  // cut-off E5 85 as two separate replacements.
  EXPECT_EQ(toCodePoints("\xE5\x85\x83"
                         "5\xE5\x85"),
            (std::u32string{U'\u5143', U'5', replacementCharacter, replacementCharacter}));
  EXPECT_EQ(toCodePoints(""), U"");
}

TEST(AppendUtf8, RoundTripsThroughDecodeAndReplacesImpossibleValues) {
  // The values sit at the edges of the encoded lengths: U+07FF is the last two-byte form, U+0800
  // the first of three bytes, and U+10000 the first of four.
  for (char32_t c : {U'\0', U'A', U'\u07FF', U'\u0800', U'\u5143', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
    std::string text;
    appendUtf8(text, c);
    EXPECT_EQ(decodeUtf8(text, 0).value, c);
    EXPECT_EQ(decodeUtf8(text, 0).length, text.size());
  }
  std::string text;
  appendUtf8(text, 0xD800);
  appendUtf8(text, 0x110000);
  EXPECT_EQ(text, "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace tallyfold
