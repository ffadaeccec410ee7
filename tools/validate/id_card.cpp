/*
 * Turns typed text into a checked number in one pass: normalise, then layout, birth date and check
 * character, and only then cut the fields out. The layout check must come first, because the later
 * steps index up to position 17 and read characters as digits without testing them. The facts for
 * a given day are drawn separately from a result that passed, whose slices are again taken
 * unchecked.
 */
#include "tools/validate/id_card.hpp"

#include <algorithm>
#include <utility>

#include "common/ascii_digit.hpp"
#include "common/white_space.hpp"
#include "tools/validate/province_regions.hpp"

namespace tallyfold {

namespace {

// Callers pass only ASCII digits.
int decimalValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, as it indexes the table; isValidBirthDate tests it first
  // and relies on && stopping there.
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool hasIdLayout(std::string_view id) {
  // The size test guards both the 17-character slice and id[17].
  if (id.size() != 18) return false;
  const std::string_view body = id.substr(0, 17);
  return std::all_of(body.begin(), body.end(), [](char c) { return isAsciiDigit(c); }) &&
         (isAsciiDigit(id[17]) || id[17] == 'X');
}

char checkCharFor(std::string_view body) {
  int sum = 0;  // [0, 17 * 9 * 10]
  // For "00000019991231002" the sum is 156, 156 mod 11 is 2, and idCheckChars[2] is 'X'.
  for (std::size_t i = 0; i < idCheckWeights.size(); ++i) sum += (body[i] - '0') * idCheckWeights[i];
  return idCheckChars[static_cast<std::size_t>(sum % 11)];
}

}  // namespace

std::string normalizeIdText(std::string_view text) {
  std::string out = removeWhiteSpace(trimWhiteSpace(text));
  for (char& c : out) {
    // Turns a typed 'x' into the 'X' that the layout and checksum tests compare with.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool isValidBirthDate(int year, int month, int day) {
  return year >= 1900 && year <= 2100 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month);
}

Result<IdCheck> validateIdCard(std::string_view text) {
  std::string id = normalizeIdText(text);
  if (id.empty()) return ErrorCode::empty;
  if (!hasIdLayout(id)) return ErrorCode::format;

  const std::string_view view = id;
  const std::string_view year = view.substr(6, 4);
  const std::string_view month = view.substr(10, 2);
  const std::string_view day = view.substr(12, 2);
  // Tested before the check character, so a number wrong in both reports birthDate.
  if (!isValidBirthDate(decimalValue(year), decimalValue(month), decimalValue(day))) {
    return ErrorCode::birthDate;
  }
  if (id[17] != checkCharFor(view.substr(0, 17))) return ErrorCode::checksum;

  IdCheck result;
  result.region = id.substr(0, 6);
  result.birth = std::string(year) + "-" + std::string(month) + "-" + std::string(day);
  // Digits 15-17 form a sequence number, odd for male: 001 is male, 002 female.
  result.gender = decimalValue(view.substr(14, 3)) % 2 == 1 ? "male" : "female";
  // Moved last: year, month, day and view all point into id.
  result.id = std::move(id);
  return result;
}

IdFacts idCardFacts(const IdCheck& check, CivilDate today) {
  IdFacts facts;
  if (!isValidCivilDate(today)) return facts;
  const std::string_view id = check.id;
  const CivilDate birth{decimalValue(id.substr(6, 4)), decimalValue(id.substr(10, 2)),
                        decimalValue(id.substr(12, 2))};
  const auto monthDay = [](CivilDate date) { return date.month * 100 + date.day; };
  // Dates compare as yyyymmdd numbers: 20261216 > 20261215 is a birth after today, and age stays
  // empty.
  if (birth.year * 10000 + monthDay(birth) > today.year * 10000 + monthDay(today)) {
    facts.warnings.push_back("birthAfterToday");
  } else {
    // A year is complete on the birthday's month and day; one born on 29 February
    // completes it on 1 March in a common year.
    facts.age = today.year - birth.year - (monthDay(today) < monthDay(birth) ? 1 : 0);
  }
  if (const ProvinceRegion* region = provinceRegionOf(check.region)) {
    facts.provinceKey = region->nameKey;
  } else {
    facts.warnings.push_back("unknownRegion");
  }
  return facts;
}

}  // namespace tallyfold
