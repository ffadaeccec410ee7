/*
 * Classifies white space and removes it from UTF-8 text. Both text functions step by decoded code
 * points, so a multi-byte space is dropped whole, and they copy or slice the original bytes.
 */
#include "common/white_space.hpp"

#include "common/utf8.hpp"

namespace tallyfold {

bool isWhiteSpace(char32_t c) {
  switch (c) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U' ':
    case U'\u00A0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
    case U'\uFEFF': return true;
    default: return c >= U'\u2000' && c <= U'\u200A';
  }
}

std::string_view trimWhiteSpace(std::string_view text) {
  // begin == text.size() means no content found yet. For " a b " begin becomes 1 and end 4; for
  // white space alone end stays 0 and the result is empty.
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decodeUtf8(text, pos);
    if (!isWhiteSpace(decoded.value)) {
      if (begin == text.size()) begin = pos;
      end = pos + decoded.length;
    }
    pos += decoded.length;
  }
  // The view points into the caller's text and must not outlive it.
  return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}

std::string removeWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decodeUtf8(text, pos);
    if (!isWhiteSpace(decoded.value)) out.append(text, pos, decoded.length);
    pos += decoded.length;
  }
  return out;
}

}  // namespace tallyfold
