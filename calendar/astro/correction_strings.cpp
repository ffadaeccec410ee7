#include "calendar/astro/correction_strings.hpp"

#include <string_view>

namespace tallyfold {
namespace {

// One character per solar term from September 1645 and per lunation from January
// 619, to the end of 1959: "1" moves the short-series day one day later, "2" one day
// earlier. Only the corrections for 1900-1959 are known to us (QB from position
// 6103, SB from 15843); everywhere before that the strings hold "0", so days before
// 1900 are the short series' own, which may differ from the historical almanacs.
constexpr std::string_view PACKED_QB =
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACaiFaAAADG0lADGHlGHlAA"
    "AAAAAADHlDaAAADG0";

constexpr std::string_view PACKED_SB =
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAFJaDJlG0aBGaCGJlAFG0lJlAACJlGlABG0lEGIaCGJ";

constexpr std::string_view ZEROS = "000000000000000000000000000000000000000000000000000000000000";

// The digits a packed character stands for; a digit stands for itself.
std::string_view expansion(const char& c) {
  switch (c) {
    case 'J': return ZEROS.substr(0, 2);
    case 'I': return ZEROS.substr(0, 3);
    case 'H': return ZEROS.substr(0, 4);
    case 'G': return ZEROS.substr(0, 5);
    case 'F': return ZEROS.substr(0, 10);
    case 'E': return ZEROS.substr(0, 20);
    case 'D': return ZEROS.substr(0, 30);
    case 'C': return ZEROS.substr(0, 40);
    case 'B': return ZEROS.substr(0, 50);
    case 'A': return ZEROS.substr(0, 60);
    case 't': return "02";
    case 's': return "002";
    case 'r': return "0002";
    case 'q': return "00002";
    case 'p': return "000002";
    case 'o': return "0000002";
    case 'n': return "00000002";
    case 'm': return "000000002";
    case 'l': return "0000000002";
    case 'k': return "01";
    case 'i': return "001";
    case 'g': return "0001";
    case 'f': return "00001";
    case 'e': return "000001";
    case 'd': return "0000001";
    case 'c': return "00000001";
    case 'b': return "000000001";
    case 'a': return "0000000001";
    case 'j': return "0101";
    case 'h': return "001001";
    default: return {&c, 1};
  }
}

}  // namespace

std::string decode(std::string_view packed) {
  std::string digits;
  for (const char& c : packed) digits.append(expansion(c));
  return digits;
}

const std::string& QB() {
  static const std::string unpacked = decode(PACKED_QB);
  return unpacked;
}

const std::string& SB() {
  static const std::string unpacked = decode(PACKED_SB);
  return unpacked;
}

}  // namespace tallyfold
