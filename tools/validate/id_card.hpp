#pragma once
// The format check of an 18-character resident identity card number: layout, the
// birth date inside it and the ISO 7064 MOD 11-2 check character. Pure functions:
// a number passed in is neither kept nor written anywhere.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holidays/civil_day.hpp"
#include "common/result.hpp"

namespace tallyfold {

// 2^(17 - i) mod 11 for the first 17 digits, left to right.
inline constexpr std::array<int, 17> idCheckWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};

// The check character is idCheckChars[weighted sum mod 11].
inline constexpr std::string_view idCheckChars = "10X98765432";

struct IdCheck {
  std::string id;      // normalised
  std::string region;  // the first six digits
  std::string birth;   // "2000-01-01"
  std::string gender;  // "male" or "female"
};

// Trimmed, upper-cased, inner white space removed: " 1101 0519 9x " -> "110105199X".
// Only ASCII letters change case: no other letter can make a valid number.
std::string normalizeIdText(std::string_view text);

// A Gregorian date with 1900 <= year <= 2100: isValidBirthDate(2000, 2, 29) is true,
// isValidBirthDate(1900, 2, 29) is false.
bool isValidBirthDate(int year, int month, int day);

// validateIdCard("00000019991231002x") -> id "00000019991231002X", birth "1999-12-31",
// gender "female". Fails with the first of "empty", "format" (not 17 digits and a digit
// or X), "birthDate" and "checksum".
Result<IdCheck> validateIdCard(std::string_view text);

// What a number that passes its check says on a given day. A passing number can still
// be wrong in ways the check digit cannot see; those come as warnings, codes the view
// words: "birthAfterToday" and "unknownRegion" (the first two digits name no
// province-level region).
struct IdFacts {
  std::optional<int> age;        // whole years on that day; none when born after it
  std::string_view provinceKey;  // string key of the province-level region; "" for none
  std::vector<std::string_view> warnings;
};

// idCardFacts(<110105 born 2000-12-16>, {2026, 12, 15}) -> age 25, provinceKey
// "valProvinceBeijing", no warnings. No facts at all when `today` is not a day.
IdFacts idCardFacts(const IdCheck& check, CivilDate today);

}  // namespace tallyfold
