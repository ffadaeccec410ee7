#pragma once
// Rates are typed with either percent sign: an input method in Chinese mode gives the
// full-width one.
#include <string>
#include <string_view>

namespace tallyfold {

// The text with every full-width percent sign "％" written as "%": "13％" -> "13%".
std::string withAsciiPercent(std::string_view text);

}  // namespace tallyfold
