/*
 * Decodes fixed-width holiday records, indexes them, and writes single records back as text. The
 * constructor fills three members together: records_ holds the days, while byDay_ and byYear_ hold
 * indices into it, so records_ must not be reordered afterwards. A lookup starts with find, which
 * turns a date into a Position; step moves that Position across year boundaries, and at turns it
 * back into a record.
 */
#include "calendar/holidays/holiday_table.hpp"

#include <algorithm>
#include <string>

#include "calendar/holidays/statutory_table.hpp"
#include "common/utf8.hpp"

namespace tallyfold {
namespace {

// Refuses signs and spaces as well as letters. Callers pass slices of at most four characters, so
// the value cannot overflow an int.
std::optional<int> digitsValue(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The text as the page sees it, one character per UTF-16 unit; units outside ASCII
// become "?", which no record field accepts.
std::string utf16Units(std::string_view text) {
  std::string units;
  units.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decodeUtf8(text, pos);
    if (decoded.value < 0x80) {
      units.push_back(static_cast<char>(decoded.value));
    } else {
      // A code point from 0x10000 up takes two UTF-16 units, so it yields two marks and later
      // records keep the boundaries the page counts.
      units.append(decoded.value >= 0x10000 ? 2 : 1, '?');
    }
    pos += decoded.length;
  }
  return units;
}

}  // namespace

std::optional<LegalHoliday> decodeHolidayRecord(std::string_view record) {
  // Checked before the slices below, since substr throws when its start lies past the end.
  if (record.size() != holidayRecordLength) return std::nullopt;
  const auto year = digitsValue(record.substr(0, 4));
  const auto month = digitsValue(record.substr(4, 2));
  const auto day = digitsValue(record.substr(6, 2));
  const auto offset = digitsValue(record.substr(11, 2));
  const char flag = record[8];
  const char name = record[9];
  const char sign = record[10];
  if (!year || !month || !day || !offset) return std::nullopt;
  // The bound '8' keeps nameDigit a valid index into holidayNames, which name() reads unchecked.
  if ((flag != '0' && flag != '1') || name < '0' || name > '8' || (sign != '+' && sign != '-')) {
    return std::nullopt;
  }
  const CivilDate date{*year, *month, *day};
  if (!isValidCivilDate(date)) return std::nullopt;
  return LegalHoliday{date, name - '0', flag == '0', sign == '-' ? -*offset : *offset};
}

std::string encodeHolidayRecord(const LegalHoliday& holiday) {
  const auto digits = [](int value, int width) {
    std::string text = std::to_string(value);
    // Pads but never cuts: 7 at width 2 gives "07". The max keeps a longer number from turning
    // into a huge unsigned count.
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') +
           text;
  };
  return digits(holiday.day.year, 4) + digits(holiday.day.month, 2) + digits(holiday.day.day, 2) +
         (holiday.isWork ? '0' : '1') + static_cast<char>('0' + holiday.nameDigit) +
         (holiday.offset < 0 ? '-' : '+') + digits(holiday.offset < 0 ? -holiday.offset : holiday.offset, 2);
}

HolidayTable::HolidayTable() : HolidayTable(builtinHolidayTable) {}

HolidayTable::HolidayTable(std::string_view recordText) {
  for (std::size_t start = 0; start + holidayRecordLength <= recordText.size();
       start += holidayRecordLength) {
    if (const auto record = decodeHolidayRecord(recordText.substr(start, holidayRecordLength))) {
      // The size is read before push_back, so it is the index this record is about to get.
      byDay_.emplace_back(daysFromCivil(record->day), records_.size());
      byYear_[record->day.year].push_back(records_.size());
      records_.push_back(*record);
    }
  }
  // Stability keeps records of one day in table order, which lets find return the first of them.
  std::stable_sort(byDay_.begin(), byDay_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::optional<HolidayTable> HolidayTable::fromReplacement(std::string_view storedText) {
  const std::string units = utf16Units(storedText);
  if (units.size() < holidayRecordLength || units.size() % holidayRecordLength != 0) return std::nullopt;
  return HolidayTable(units);
}

std::optional<HolidayTable::Position> HolidayTable::find(CivilDate day) const {
  if (!isValidCivilDate(day)) return std::nullopt;
  const DayNumber serial = daysFromCivil(day);
  const auto found = std::lower_bound(byDay_.begin(), byDay_.end(), serial,
                                      [](const auto& entry, DayNumber value) { return entry.first < value; });
  if (found == byDay_.end() || found->first != serial) return std::nullopt;
  // Each byDay_ entry was added along with its byYear_ entry, so at finds the year. Its indices
  // were appended in rising order, as the binary search needs.
  const std::vector<std::size_t>& year = byYear_.at(day.year);
  const auto inYear = std::lower_bound(year.begin(), year.end(), found->second);
  return Position{day.year, inYear - year.begin()};
}

std::optional<HolidayTable::Position> HolidayTable::step(Position from, std::ptrdiff_t n) const {
  // The index may now lie outside its year, and the loops carry it over. With 30 records in a
  // year, index 28 plus 5 is 33, which becomes index 3 of the next year.
  Position to{from.year, from.index + n};
  while (to.index >= static_cast<std::ptrdiff_t>(yearCount(to.year))) {
    to.index -= static_cast<std::ptrdiff_t>(yearCount(to.year));
    ++to.year;
    if (yearCount(to.year) == 0) return std::nullopt;
  }
  while (to.index < 0) {
    --to.year;
    if (yearCount(to.year) == 0) return std::nullopt;
    to.index += static_cast<std::ptrdiff_t>(yearCount(to.year));
  }
  return to;
}

const LegalHoliday& HolidayTable::at(Position position) const {
  return records_[byYear_.at(position.year)[static_cast<std::size_t>(position.index)]];
}

std::size_t HolidayTable::yearCount(int year) const {
  const auto found = byYear_.find(year);
  return found == byYear_.end() ? 0 : found->second.size();
}

}  // namespace tallyfold
