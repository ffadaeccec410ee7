/*
 * Finds the festival of a date by scanning a fixed table. The value handed back holds just the row
 * number, and its name is read from the same table later.
 */
#include "calendar/lunar/solar_festival.hpp"

#include <array>
#include <cstddef>

namespace tallyfold {
namespace {

struct Festival {
  std::string name;
  int month;
  int day;
  int firstYear;
};

// A row's position is the festival's identity, which equality compares.
const std::array<Festival, 10> FESTIVALS = {{
    {"元旦", 1, 1, 1950},
    {"妇女节", 3, 8, 1950},
    {"植树节", 3, 12, 1979},
    {"劳动节", 5, 1, 1950},
    {"青年节", 5, 4, 1950},
    {"儿童节", 6, 1, 1950},
    {"建党节", 7, 1, 1941},
    {"建军节", 8, 1, 1933},
    {"教师节", 9, 10, 1985},
    {"国庆节", 10, 1, 1950},
}};

}  // namespace

std::optional<SolarFestival> SolarFestival::fromYmd(int year, int month, int day) {
  for (std::size_t row = 0; row < FESTIVALS.size(); ++row) {
    const Festival& f = FESTIVALS[row];
    // The first year itself counts: 12 March 1979 matches, 12 March 1978 does not.
    if (f.month == month && f.day == day && f.firstYear <= year) return SolarFestival(static_cast<int>(row));
  }
  return std::nullopt;
}

const std::string& SolarFestival::getName() const { return FESTIVALS[static_cast<std::size_t>(row_)].name; }

}  // namespace tallyfold
