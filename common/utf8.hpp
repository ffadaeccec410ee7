#pragma once
// UTF-8 reading and writing for the engine's text. Malformed input never stops a
// reader: each bad byte reads as U+FFFD on its own, so no byte is skipped unseen.
#include <cstddef>
#include <string>
#include <string_view>

namespace tallyfold {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

struct DecodedCodePoint {
  char32_t value;
  std::size_t length;  // bytes consumed, [1, 4]
};

// The code point that starts at text[pos] (pos < text.size()). Overlong forms,
// surrogates, values above U+10FFFF and truncated sequences give U+FFFD, length 1.
// decodeUtf8("\xE5\x85\x83", 0) == {U'元', 3}.
DecodedCodePoint decodeUtf8(std::string_view text, std::size_t pos);

// Appends the UTF-8 form of c; surrogates and values above U+10FFFF append U+FFFD.
void appendUtf8(std::string& out, char32_t c);

// The whole text as code points, bad bytes as U+FFFD.
std::u32string toCodePoints(std::string_view text);

}  // namespace tallyfold
