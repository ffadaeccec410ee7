#pragma once
// The product's white-space set, used wherever text is trimmed or white space removed:
// tab, LF, VT, FF, CR, space, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000 and U+FEFF. Text is UTF-8 throughout the engine.
#include <string>
#include <string_view>

namespace tallyfold {

bool isWhiteSpace(char32_t c);

// The text without leading and trailing white space.
std::string_view trimWhiteSpace(std::string_view text);

// The text with every white-space character removed.
std::string removeWhiteSpace(std::string_view text);

}  // namespace tallyfold
