/*
 * Validates an 18-character credit code and splits it into its parts. The text is normalized, then
 * its layout and final check character are tested, and only then are the authority, category,
 * division and organization code read from fixed positions. Unknown categories or regions and a
 * wrong inner organization check do not fail the code; they are only recorded in the result.
 */
#include "tools/validate/credit_code.hpp"

#include <algorithm>
#include <utility>

#include "common/utf8.hpp"
#include "common/white_space.hpp"
#include "tools/validate/province_regions.hpp"

namespace tallyfold {

namespace {

// U+2010 hyphen, U+2011 non-breaking hyphen and U+FF0D full-width hyphen-minus come
// from word processors and input methods; a pasted code split by them is still one code.
bool isHyphen(char32_t c) { return c == U'-' || c == U'\u2010' || c == U'\u2011' || c == U'\uFF0D'; }

// The value of a character is its index in creditCodeChars. A character outside that set would
// give a negative value after the cast, so hasCreditCodeLayout has to pass first.
int charValue(char c) { return static_cast<int>(creditCodeChars.find(c)); }

bool hasCreditCodeLayout(std::string_view code) {
  return code.size() == 18 && std::all_of(code.begin(), code.end(), [](char c) {
           return creditCodeChars.find(c) != std::string_view::npos;
         });
}

// A division code registered by the central authorities rather than by a region's.
constexpr std::string_view nationalDivision = "100000";

std::string_view authorityKeyOf(char c) {
  switch (c) {
    case '1': return "valCreditAuthority1";
    case '5': return "valCreditAuthority5";
    case '9': return "valCreditAuthority9";
    case 'Y': return "valCreditAuthorityY";
    default: return "valCreditAuthorityOther";
  }
}

// A pair outside the table gives no key, which leaves the category unset in the result.
std::optional<std::string_view> categoryKeyOf(char authority, char category) {
  struct Category {
    char authority;
    char category;
    std::string_view key;
  };
  static constexpr std::array<Category, 8> categories{{
      {'9', '1', "valCreditCategory91"},
      {'9', '2', "valCreditCategory92"},
      {'9', '3', "valCreditCategory93"},
      {'5', '1', "valCreditCategory51"},
      {'5', '2', "valCreditCategory52"},
      {'5', '3', "valCreditCategory53"},
      {'1', '1', "valCreditCategory11"},
      {'1', '2', "valCreditCategory12"},
  }};
  for (const Category& known : categories) {
    if (known.authority == authority && known.category == category) return known.key;
  }
  return std::nullopt;
}

std::optional<std::string_view> regionKeyOf(std::string_view division) {
  // The national division is tested before the province lookup, whose null result means that no
  // region is known.
  if (division == nationalDivision) return "valCreditNational";
  const ProvinceRegion* region = provinceRegionOf(division);
  return region ? std::optional<std::string_view>(region->nameKey) : std::nullopt;
}

// GB 11714 values: digits as themselves, letters A-Z as 10-35.
std::optional<int> organizationValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string normalizeCreditCodeText(std::string_view text) {
  const std::string_view trimmed = trimWhiteSpace(text);
  std::string out;
  out.reserve(trimmed.size());
  for (std::size_t pos = 0; pos < trimmed.size();) {
    const DecodedCodePoint decoded = decodeUtf8(trimmed, pos);
    if (!isWhiteSpace(decoded.value) && !isHyphen(decoded.value)) {
      for (std::size_t i = 0; i < decoded.length; ++i) {
        const char c = trimmed[pos + i];
        // Only ASCII letters are raised to upper case. The bytes of a multi-byte character lie
        // outside a to z, so they are copied unchanged and the layout check then rejects them.
        out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      }
    }
    pos += decoded.length;
  }
  return out;
}

// Expects at least 17 characters from creditCodeChars, as it checks neither length nor content.
char creditCodeCheckChar(std::string_view body) {
  int sum = 0;  // [0, 17 * 30 * 30]
  for (std::size_t i = 0; i < creditCodeWeights.size(); ++i) sum += charValue(body[i]) * creditCodeWeights[i];
  // The check value brings the weighted sum up to a multiple of 31: a remainder of 30 gives 1. The
  // outer remainder turns 31 into 0 when the sum is already a multiple, which keeps the index in
  // range.
  return creditCodeChars[static_cast<std::size_t>((31 - sum % 31) % 31)];
}

std::optional<char> organizationCodeCheckChar(std::string_view body) {
  int sum = 0;  // [0, 8 * 35 * 10]
  // Only as many characters as there are weights are read, so the caller may pass the code with
  // its check character still attached.
  for (std::size_t i = 0; i < organizationCodeWeights.size(); ++i) {
    const std::optional<int> value = organizationValue(body[i]);
    if (!value) return std::nullopt;
    sum += *value * organizationCodeWeights[i];
  }
  // A remainder of 1 gives 10, which has no single digit and is written X; a remainder of 0 gives
  // 11, written 0. A remainder of 4 gives the digit 7.
  const int check = 11 - sum % 11;  // [1, 11]
  if (check == 10) return 'X';
  if (check == 11) return '0';
  return static_cast<char>('0' + check);
}

Result<CreditCodeCheck> validateCreditCode(std::string_view text) {
  std::string code = normalizeCreditCodeText(text);
  if (code.empty()) return ErrorCode::empty;
  if (!hasCreditCodeLayout(code)) return ErrorCode::format;
  // This view and the organization slice below point into code, so code may be moved away only
  // after their last use.
  const std::string_view view = code;
  if (code[17] != creditCodeCheckChar(view.substr(0, 17))) return ErrorCode::checksum;

  CreditCodeCheck result;
  result.authorityKey = authorityKeyOf(code[0]);
  result.categoryKey = categoryKeyOf(code[0], code[1]);
  result.division = code.substr(2, 6);
  result.regionKey = regionKeyOf(result.division);
  const std::string_view organization = view.substr(8, 9);
  result.organizationCode = std::string(organization.substr(0, 8)) + "-" + organization[8];
  // A missing check character compares unequal to any character, so it also counts as not holding.
  result.organizationCheckHolds = organizationCodeCheckChar(organization) == organization[8];
  result.code = std::move(code);
  return result;
}

}  // namespace tallyfold
