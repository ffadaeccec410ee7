/*
 * Checks the unpacked correction strings: how letters expand, how long the strings are and where
 * their non-zero marks stand. A character's position tells which event it belongs to, so a digit
 * lost in unpacking would shift the corrections of the events after it; the length and position
 * tests guard against that.
 */
#include "calendar/astro/correction_strings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>

namespace tallyfold {
namespace {

TEST(decode, expandsEveryLetterIntoItsDigits) {
  struct Case {
    const char* packed;
    std::string digits;
  };
  // Case matters: J is two zeros, j is 0101. In 1J2 the plain digits pass through and the letter
  // expands in place.
  const Case cases[] = {
      {"J", "00"},
      {"G", "00000"},
      {"A", std::string(60, '0')},
      {"F", std::string(10, '0')},
      {"t", "02"},
      {"l", std::string(9, '0') + "2"},
      {"k", "01"},
      {"a", std::string(9, '0') + "1"},
      {"j", "0101"},
      {"h", "001001"},
      {"1J2", "1002"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.packed), c.digits) << c.packed;
}

// Every position of a correction string that is not "0".
std::set<std::size_t> marked(const std::string& corrections, char mark) {
  std::set<std::size_t> positions;
  for (std::size_t i = 0; i < corrections.size(); ++i) {
    if (corrections[i] == mark) positions.insert(i);
  }
  return positions;
}

TEST(QB, hasOneCharacterPerSolarTermFrom1645To1959) {
  EXPECT_EQ(QB().size(), 7567U);
  // npos means that no packing letter is left over.
  EXPECT_EQ(QB().find_first_not_of("012"), std::string::npos);
}

TEST(SB, hasOneCharacterPerLunationFrom619To1959) {
  EXPECT_EQ(SB().size(), 16598U);
  EXPECT_EQ(SB().find_first_not_of("012"), std::string::npos);
}

// Only the 1900-1959 corrections are known; the strings hold "0" everywhere else.
TEST(QB, correctsExactlyTheListedTermsOf1900To1959) {
  // Comparing whole sets catches a stray mark as well as a missing one.
  EXPECT_EQ(marked(QB(), '1'), (std::set<std::size_t>{6409, 6412, 6432, 7350}));
  EXPECT_EQ(marked(QB(), '2'), (std::set<std::size_t>{6658, 6767, 6786, 7310}));
}

TEST(SB, correctsExactlyTheListedLunationsOf1900To1959) {
  EXPECT_EQ(marked(SB(), '1'), (std::set<std::size_t>{15921, 15979, 16044, 16550}));
  EXPECT_EQ(marked(SB(), '2'), (std::set<std::size_t>{15963, 16101, 16187, 16199, 16371, 16386, 16512}));
}

}  // namespace
}  // namespace tallyfold
