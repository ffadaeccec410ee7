#pragma once
// The format check of an 18-character unified social credit code (GB 32100): its
// characters, its check character, and what its parts say: the registering authority
// and category, the authority's administrative division and the organisation code
// inside it. Pure functions: a code passed in is neither kept nor written anywhere.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

// The 31 characters a code may hold; a character's value is its position here.
inline constexpr std::string_view creditCodeChars = "0123456789ABCDEFGHJKLMNPQRTUWXY";

// 3^i mod 31 for the first 17 characters, left to right.
inline constexpr std::array<int, 17> creditCodeWeights{1,  3,  9,  27, 19, 26, 16, 17, 20,
                                                       29, 25, 13, 8,  24, 10, 30, 28};

// The organisation code's own check (GB 11714) over its first eight characters.
inline constexpr std::array<int, 8> organizationCodeWeights{3, 7, 9, 10, 5, 8, 4, 2};

struct CreditCodeCheck {
  std::string code;                             // normalised
  std::string_view authorityKey;                // string key of the registering authority
  std::optional<std::string_view> categoryKey;  // string key of the category, where known
  std::string division;                         // characters 3-8
  std::optional<std::string_view> regionKey;    // the division's province-level region, or
                                                // national registration; none for other codes
  std::string organizationCode;                 // characters 9-17 as "XXXXXXXX-X"
  bool organizationCheckHolds = false;          // a failing one is a warning only
};

// Trimmed, white space and hyphens removed, ASCII letters upper-cased:
// " 9135-0100 m000100y43 " -> "91350100M000100Y43".
std::string normalizeCreditCodeText(std::string_view text);

// The check character of the first 17 characters (all from creditCodeChars).
char creditCodeCheckChar(std::string_view body);

// The organisation code's check character of its first 8 characters: '0'-'9' or 'X';
// none when one of them is not a digit or an upper-case letter.
std::optional<char> organizationCodeCheckChar(std::string_view body);

// validateCreditCode("91350100M000100Y43") -> authority valCreditAuthority9, category
// valCreditCategory91, region valProvinceFujian, organisation code "M000100Y-4".
// Fails with the first of "empty", "format" (not 18 characters of creditCodeChars)
// and "checksum".
Result<CreditCodeCheck> validateCreditCode(std::string_view text);

}  // namespace tallyfold
