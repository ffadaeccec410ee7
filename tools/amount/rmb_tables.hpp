#pragma once
// The characters of financial uppercase amounts, for the writer and the reader (the
// digits are common/uppercase_digits.hpp).
#include <array>
#include <string_view>

#include "common/uppercase_digits.hpp"

namespace tallyfold {

// Power of ten inside a group of four digits.
inline constexpr std::array<std::string_view, 4> rmbPlaceUnits{"", "拾", "佰", "仟"};

// Group of four digits counted from the right: 10^4, 10^8, 10^12. Never the compound 万亿.
inline constexpr std::array<std::string_view, 4> rmbGroupUnits{"", "万", "亿", "兆"};

struct RmbCharValue {
  char32_t character;
  double value;
};

// Every character uppercase text may hold, with its value: digits (formal and common
// forms), place and group units, and the currency words. No other (not 两, not 〇).
inline constexpr std::array<RmbCharValue, 34> rmbCharValues{{
    {U'零', 0},   {U'壹', 1},   {U'一', 1},    {U'贰', 2},    {U'二', 2},   {U'叁', 3},   {U'三', 3},
    {U'肆', 4},   {U'四', 4},   {U'伍', 5},    {U'五', 5},    {U'陆', 6},   {U'六', 6},   {U'柒', 7},
    {U'七', 7},   {U'捌', 8},   {U'八', 8},    {U'玖', 9},    {U'九', 9},   {U'拾', 10},  {U'十', 10},
    {U'佰', 100}, {U'百', 100}, {U'仟', 1000}, {U'千', 1000}, {U'万', 1e4}, {U'亿', 1e8}, {U'兆', 1e12},
    {U'圆', 0},   {U'元', 0},   {U'角', 0.1},  {U'分', 0.01}, {U'整', 0},   {U'正', 0},
}};

}  // namespace tallyfold
