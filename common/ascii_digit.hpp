#pragma once

namespace tallyfold {

// Readers of typed text accept only the ASCII digits 0-9 (full-width digits are refused
// where the text is read). Unlike std::isdigit this takes no locale and no int cast.
constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace tallyfold
