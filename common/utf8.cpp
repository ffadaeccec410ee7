/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 does the checking, and toCodePoints
 * walks a text by adding each decoded length to its position; that length is at least 1 even for
 * bad input, so the walk ends.
 */
#include "common/utf8.hpp"

namespace tallyfold {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

DecodedCodePoint decodeUtf8(std::string_view text, std::size_t pos) {
  constexpr DecodedCodePoint bad{replacementCharacter, 1};
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};

  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;  // below this the form is overlong
  // The lead byte's high bits give the length, and its low bits start the value.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    // Stray continuation bytes and leads from 0xF8 up end here.
    return bad;
  }
  // Must precede the loop, which reads up to length - 1 bytes past pos.
  if (text.size() - pos < length) return bad;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!isContinuation(byte)) return bad;
    // E5 85 83 builds 0x5, then 0x145, then 0x5143.
    value = (value << 6) | (byte & 0x3F);
  }
  // C0 A0 decodes to 0x20, below the two-byte minimum 0x80, so it is refused as overlong.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return bad;
  return {value, length};
}

void appendUtf8(std::string& out, char32_t c) {
  // The replacement then takes the three-byte branch below.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacementCharacter;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string toCodePoints(std::string_view text) {
  std::u32string out;
  // No code point takes less than one byte, so this is enough room.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decodeUtf8(text, pos);
    out += decoded.value;
    pos += decoded.length;
  }
  return out;
}

}  // namespace tallyfold
