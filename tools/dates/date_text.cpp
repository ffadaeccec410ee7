/*
 * Reads a date from left to right with one shared position, which each helper moves past what it
 * took. The parts must therefore be read in order, and the calendar check comes last, once the
 * whole text is used up.
 */
#include "tools/dates/date_text.hpp"

#include <initializer_list>

#include "common/white_space.hpp"

namespace tallyfold {
namespace {

// Reads min..max ASCII digits at text[pos]; pos moves past them.
std::optional<int> readDigits(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max) {
  int value = 0;
  std::size_t count = 0;
  // The cap on digits leaves any further ones for the next step and keeps value small.
  while (pos < text.size() && count < max && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  if (count < min) return std::nullopt;
  return value;
}

// Takes one of the separators at text[pos]; pos moves past it.
bool takeOneOf(std::string_view text, std::size_t& pos, std::initializer_list<std::string_view> choices) {
  for (const std::string_view choice : choices) {
    if (text.substr(pos).starts_with(choice)) {
      pos += choice.size();
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<ParsedDate> parseDateText(std::string_view text) {
  const std::string_view trimmed = trimWhiteSpace(text);
  std::size_t pos = 0;
  const auto year = readDigits(trimmed, pos, 4, 4);
  if (!year || !takeOneOf(trimmed, pos, {"-", "/", ".", "年"})) return std::nullopt;
  const auto month = readDigits(trimmed, pos, 1, 2);
  if (!month || !takeOneOf(trimmed, pos, {"-", "/", ".", "月"})) return std::nullopt;
  const auto day = readDigits(trimmed, pos, 1, 2);
  if (!day) return std::nullopt;
  takeOneOf(trimmed, pos, {"日"});
  // Refuses leftovers: 2026-06-123 gives day 12 and leaves a 3.
  if (pos != trimmed.size()) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  // Four digits may still be a year such as 0099, which is below the range.
  if (*year < 100 || !isValidCivilDate(date)) return std::nullopt;
  return ParsedDate{*year, *month, *day, daysFromCivil(date)};
}

}  // namespace tallyfold
