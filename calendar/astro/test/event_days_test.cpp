/*
 * Checks the day lookups against known dates in modern years, in years that need a correction and
 * in antiquity. Estimates some days off must still lead to the same day. For the corrected events
 * the bare short series is evaluated too, to show that it lands a day early.
 */
#include "calendar/astro/event_days.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calendar/astro/event_time.hpp"
#include "calendar/astro/solar_term.hpp"
#include "calendar/lunar/solar_day.hpp"

namespace tallyfold {
namespace {

int dayNumber(int year, int month, int day) { return SolarDay::fromYmd(year, month, day)->getDayNumber(); }

TEST(calcShuo, findsTheDayOfTheNewMoonNearAnEstimate) {
  struct Case {
    int year, month, day;
  };
  const Case cases[] = {{2025, 1, 29}, {2025, 7, 25}, {2026, 2, 17}, {2033, 12, 22}};
  for (const Case& c : cases) {
    const int expected = dayNumber(c.year, c.month, c.day);
    for (const int offset : {-10, -1, 0, 1, 10}) {
      EXPECT_EQ(calcShuo(expected + offset), expected)
          << c.year << "-" << c.month << "-" << c.day << " from " << offset;
    }
  }
}

TEST(calcQi, findsTheDayOfTheTermNearAnEstimate) {
  const int equinox = dayNumber(2026, 3, 20);
  // The three estimates share slot k = 648 (648.03, 648.42 and 648.88 before the floor), 27 turns
  // after the equinox of 1999.
  for (const int offset : {-6, 0, 7}) EXPECT_EQ(calcQi(equinox + offset), equinox) << offset;
}

// The short series of 1645-1959 needs the correction strings at these two events.
TEST(calcShuo, movesTheNewMoonOf1910To1911ByItsCorrection) {
  const int newYear1911 = dayNumber(1911, 1, 1);
  EXPECT_EQ(calcShuo(newYear1911), newYear1911);
  const double k = std::floor((newYear1911 + 2451545.0 + 14 - 2451551) / 29.5306);
  // Times count from noon, so half a day is added to make the floor change at midnight.
  EXPECT_EQ(std::floor(shuoLow(k * 2 * std::numbers::pi) + 0.5), dayNumber(1910, 12, 31));
}

TEST(calcQi, movesTheWinterSolsticeOf1951ByItsCorrection) {
  const int solstice = dayNumber(1951, 12, 23);
  EXPECT_EQ(SolarTerm::fromIndex(1952, 0).getCursoryJulianDay(), solstice);
  // k = -1134, at 24 terms a turn, is 47.25 turns back from March 1999: the December solstice of
  // 1951.
  const double k = std::floor((solstice + 2451545.0 + 7 - 2451259) / 365.2422 * 24);
  EXPECT_EQ(std::floor(qiLow(k * std::numbers::pi / 12) + 0.5), dayNumber(1951, 12, 22));
}

// In 104 BC the mean-period fit gives Julian day 1683460 where the calendar of the
// time began the month a day later.
TEST(calcShuo, keepsTheHistoricalDayWhereTheFitMissesByOne) {
  const double fitted = std::floor(1683430.5093 + 29.53086148 * 1 + 0.5);
  ASSERT_EQ(fitted, 1683460);
  EXPECT_EQ(calcShuo(1683460 - 2451545), 1683461 - 2451545);
  // The month before keeps its fitted start, 1683431, so it lasts 30 days instead of the fit's 29.
  EXPECT_EQ(calcShuo(1683460 - 2451545 - 29.5306), static_cast<int>(1683430.5093 + 0.5) - 2451545);
}

}  // namespace
}  // namespace tallyfold
