#pragma once
// The statutory holiday table: 13-character records laid end to end, in date order.
// Record layout: yyyymmdd, work flag ("0" adjusted workday, "1" rest day), name
// digit "0"–"8", then the signed two-digit offset to the festival's own day:
// "2001122900+03" is an adjusted workday of 元旦 three days before 2002-01-01.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/holidays/civil_day.hpp"

namespace tallyfold {

inline constexpr std::size_t holidayRecordLength = 13;

inline constexpr std::array<std::string_view, 9> holidayNames = {
    "元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节", "国庆中秋", "抗战胜利日"};

struct LegalHoliday {
  CivilDate day;
  int nameDigit;  // [0, 8]
  bool isWork;    // an adjusted workday rather than a rest day
  int offset;     // days from this day to the festival's own day, [-99, 99]
  std::string_view name() const { return holidayNames[static_cast<std::size_t>(nameDigit)]; }
};

// One record's fields, or no value when any of them is malformed or the day does not exist.
std::optional<LegalHoliday> decodeHolidayRecord(std::string_view record);

// The 13-character record of a day of the years 0–9999 with an offset of at most 99 days.
std::string encodeHolidayRecord(const LegalHoliday& holiday);

class HolidayTable {
 public:
  // A record's place: its year and its index among that year's records in table order.
  struct Position {
    int year;
    std::ptrdiff_t index;
    friend bool operator==(const Position&, const Position&) = default;
  };

  // The built-in table.
  HolidayTable();

  // Records cut at 13-character boundaries; a record that cannot be decoded is
  // absent, so a malformed record never misreads its neighbours.
  explicit HolidayTable(std::string_view recordText);

  // A stored replacement table, when its length in UTF-16 units (as the page counts
  // it) is a positive multiple of 13; records are cut at 13-unit boundaries.
  static std::optional<HolidayTable> fromReplacement(std::string_view storedText);

  std::span<const LegalHoliday> records() const { return records_; }

  // The first record of the day in table order.
  std::optional<Position> find(CivilDate day) const;

  // The record n places on in table order, moving from one year's records to the
  // next year's; no value when a year on the way has no records. step(p, 0) == p.
  std::optional<Position> step(Position from, std::ptrdiff_t n) const;

  const LegalHoliday& at(Position position) const;

 private:
  std::size_t yearCount(int year) const;

  std::vector<LegalHoliday> records_;                     // table order
  std::vector<std::pair<DayNumber, std::size_t>> byDay_;  // (day, record), table order among equals
  std::map<int, std::vector<std::size_t>> byYear_;        // year -> records in table order
};

}  // namespace tallyfold
