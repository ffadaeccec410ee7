/*
 * Checks steps from one day to another by day, week or month and to the ends of a Sunday-first
 * week, along with the reading of move names. Each step goes through stepText, which renders the
 * resulting date or its absence as text, so dates and refusals share one table.
 */
#include "calendar/lunar/grid_step.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tallyfold {
namespace {

std::string stepText(int year, int month, int day, GridMove move, int n) {
  const auto from = SolarDay::fromYmd(year, month, day);
  // Kept distinct from "none", so a start date that does not exist cannot pass for a refused step.
  if (!from) return "no day";
  const std::optional<SolarDay> to = gridStep(*from, move, n);
  if (!to) return "none";
  // Numbers are not zero-padded, so expected values read 2026-7-12.
  return std::to_string(to->getYear()) + "-" + std::to_string(to->getMonth()) + "-" +
         std::to_string(to->getDay());
}

TEST(gridStep, movesByDaysWeeksMonthsAndToTheWeeksEnds) {
  struct Case {
    int year, month, day;
    GridMove move;
    int n;
    std::string to;
  };
  // A month move keeps the day number if the target month has it and otherwise falls back to an
  // earlier day: 31 January gives 28 February, and 10 September 1582 gives 4 October. Week moves
  // count real days, so seven back from 15 October 1582 is 28 September. The 5000-day step would
  // land in 2040, well inside the year range, so its refusal comes from the size of the step.
  const Case cases[] = {
      {2026, 6, 12, GridMove::day, 1, "2026-6-13"},
      {2026, 6, 1, GridMove::day, -1, "2026-5-31"},
      {2026, 6, 12, GridMove::week, -1, "2026-6-5"},
      {2026, 12, 28, GridMove::week, 1, "2027-1-4"},
      {2026, 6, 12, GridMove::month, 1, "2026-7-12"},
      {2026, 1, 31, GridMove::month, 1, "2026-2-28"},
      {2024, 3, 31, GridMove::month, -1, "2024-2-29"},
      {2026, 6, 12, GridMove::weekStart, 0, "2026-6-7"},  // a Friday: back to Sunday
      {2026, 6, 12, GridMove::weekEnd, 0, "2026-6-13"},
      {2026, 6, 7, GridMove::weekStart, 0, "2026-6-7"},
      // October 1582 lacks its 5th to 14th: its rows run Thursday 4 to Friday 15.
      {1582, 10, 4, GridMove::day, 1, "1582-10-15"},
      {1582, 10, 15, GridMove::week, -1, "1582-9-28"},
      {1582, 10, 15, GridMove::weekStart, 0, "1582-9-30"},
      {1582, 9, 10, GridMove::month, 1, "1582-10-4"},
      // 1500 is leap in the Julian calendar, 1600 in the Gregorian.
      {1500, 2, 28, GridMove::day, 1, "1500-2-29"},
      {1500, 3, 30, GridMove::month, -1, "1500-2-29"},
      {1600, 2, 28, GridMove::day, 1, "1600-2-29"},
      {1700, 3, 29, GridMove::month, -1, "1700-2-28"},
      // The ends of the years 1..9999.
      {1, 1, 1, GridMove::day, -1, "none"},
      {9999, 12, 31, GridMove::week, 1, "none"},
      {9999, 12, 15, GridMove::month, 1, "none"},
      {2026, 6, 12, GridMove::day, 5000, "none"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stepText(c.year, c.month, c.day, c.move, c.n), c.to)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(gridMoveFromName, readsTheFiveMoveNames) {
  EXPECT_EQ(gridMoveFromName("weekEnd"), GridMove::weekEnd);
  EXPECT_EQ(gridMoveFromName("month"), GridMove::month);
  // A name that is not a move gives no value rather than a default move.
  EXPECT_EQ(gridMoveFromName("year"), std::nullopt);
  EXPECT_EQ(gridMoveFromName(""), std::nullopt);
}

}  // namespace
}  // namespace tallyfold
