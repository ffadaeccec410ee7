#pragma once
// The financial uppercase digits 零 to 玖, by value: amounts and cheque dates are
// written with the same ten characters.
#include <array>
#include <string_view>

namespace tallyfold {

inline constexpr std::array<std::string_view, 10> uppercaseDigits{"零", "壹", "贰", "叁", "肆",
                                                                  "伍", "陆", "柒", "捌", "玖"};

}  // namespace tallyfold
