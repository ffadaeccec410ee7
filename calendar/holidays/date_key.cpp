/*
 * Converts between dates and their text. Both readers walk a position through the text with
 * readDigits and give up at the first part that does not fit, then check the date as a whole. They
 * differ in the calendar they check against: parseYmd uses the date-field rule of isValidYmd,
 * civilDateFromKey the proleptic Gregorian one.
 */
#include "calendar/holidays/date_key.hpp"

#include "common/ascii_digit.hpp"
#include "common/white_space.hpp"

namespace tallyfold {
namespace {

bool isKeySeparator(char c) { return c == '-' || c == '/' || c == '.'; }

std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

// Reads a run of min..max ASCII digits at text[pos]; pos moves past it.
std::optional<int> readDigits(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max) {
  int value = 0;
  std::size_t count = 0;
  while (pos < text.size() && count < max && isAsciiDigit(text[pos])) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  // By now pos has moved past the digits read, so a caller that fails here must give up rather
  // than try again from pos.
  if (count < min) return std::nullopt;
  return value;
}

// 1500 is leap here (1500 % 4 == 0) though not on the Gregorian calendar; 1700 is not leap on
// either.
bool isLeapYearOfDateRule(int year) { return year < 1600 ? year % 4 == 0 : isGregorianLeapYear(year); }

// Only February's length depends on the year.
int monthLengthOfDateRule(int year, int month) {
  if (month == 2) return isLeapYearOfDateRule(year) ? 29 : 28;
  return gregorianMonthLength(year, month);
}

}  // namespace

std::string formatYmd(int year, int month, int day) {
  return std::to_string(year) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

bool isValidYmd(CivilDate date) {
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1) return false;
  if (date.year == 1582 && date.month == 10 && date.day >= 5 && date.day <= 14) return false;
  return date.day <= monthLengthOfDateRule(date.year, date.month);
}

std::optional<CivilDate> parseYmd(std::string_view text) {
  const std::string_view trimmed = trimWhiteSpace(text);
  std::size_t pos = 0;
  const auto year = readDigits(trimmed, pos, 4, 4);
  // The end check comes before trimmed[pos++], which keeps the index in range and steps over the
  // separator. The two separators need not be the same.
  if (!year || pos == trimmed.size() || !isKeySeparator(trimmed[pos++])) return std::nullopt;
  const auto month = readDigits(trimmed, pos, 1, 2);
  if (!month || pos == trimmed.size() || !isKeySeparator(trimmed[pos++])) return std::nullopt;
  const auto day = readDigits(trimmed, pos, 1, 2);
  if (!day || pos != trimmed.size()) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  if (!isValidYmd(date)) return std::nullopt;
  return date;
}

std::optional<CivilDate> civilDateFromKey(std::string_view key) {
  std::size_t pos = key.starts_with('-') ? 1 : 0;
  // Seven digits are enough for maxCivilYear, and 9999999 still fits an int.
  const auto year = readDigits(key, pos, 1, 7);
  if (!year || pos == key.size() || key[pos++] != '-') return std::nullopt;
  const auto month = readDigits(key, pos, 2, 2);
  if (!month || pos == key.size() || key[pos++] != '-') return std::nullopt;
  const auto day = readDigits(key, pos, 2, 2);
  if (!day || pos != key.size()) return std::nullopt;
  const CivilDate date{key.starts_with('-') ? -*year : *year, *month, *day};
  // Writing the date back rejects spellings that read well but are not the key: "0100-01-01" would
  // be written "100-01-01", and "-0-01-01" would be "0-01-01".
  if (!isValidCivilDate(date) || formatYmd(date) != key) return std::nullopt;
  return date;
}

}  // namespace tallyfold
