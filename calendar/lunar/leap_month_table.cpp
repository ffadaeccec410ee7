/*
 * Unpacks the leap-month lists once, on the first lookup, into an array indexed by year, so that
 * later lookups only check the range and read one entry.
 */
#include "calendar/lunar/leap_month_table.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tallyfold {
namespace {

constexpr std::string_view ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_@";
constexpr int FIRST_YEAR = -1;
constexpr int LAST_YEAR = 9999;

std::vector<std::int8_t> unpack() {
  std::vector<std::int8_t> months(LAST_YEAR - FIRST_YEAR + 1, 0);
  // Set by hand: the lists add non-negative differences from 0 and cannot reach a negative year.
  months[static_cast<std::size_t>(-1 - FIRST_YEAR)] = 11;  // lunar year -1
  for (std::size_t list = 0; list < LEAP_MONTH_TABLE.size(); ++list) {
    const std::string_view packed = LEAP_MONTH_TABLE[list];
    int year = 0;
    for (std::size_t i = 0; i + 1 < packed.size(); i += 2) {
      // Groups "0a" then "13" give 10, then 10 + 67 = 77.
      year += static_cast<int>(ALPHABET.find(packed[i]) * 64 + ALPHABET.find(packed[i + 1]));
      // List 0 holds the years of leap month 1, hence list + 1.
      if (year >= FIRST_YEAR && year <= LAST_YEAR) months[static_cast<std::size_t>(year - FIRST_YEAR)] = static_cast<std::int8_t>(list + 1);
    }
  }
  return months;
}

}  // namespace

int leapMonthOf(int lunarYear) {
  static const std::vector<std::int8_t> months = unpack();
  if (lunarYear < FIRST_YEAR || lunarYear > LAST_YEAR) return 0;
  return months[static_cast<std::size_t>(lunarYear - FIRST_YEAR)];
}

}  // namespace tallyfold
