#include "calendar/astro/delta_t.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>

namespace tallyfold {
namespace {

TEST(dtCalc, startsEveryRowAtItsFirstCoefficient) {
  for (std::size_t row = 0; row + 2 < DT_AT.size(); row += 5) {
    EXPECT_NEAR(dtCalc(DT_AT[row]), DT_AT[row + 1], 1e-9) << "year " << DT_AT[row];
  }
}

// The cubic pieces nearly meet (the old rows within seconds of ΔT values in the
// thousands), as do the last row and the extrapolation from 2050, which reaches
// the parabola at 2150.
TEST(dtCalc, isNearlyContinuousAcrossRowsAndTheExtrapolation) {
  constexpr double TOLERANCE = 5;
  double largest = 0;
  for (std::size_t row = 5; row < DT_AT.size(); row += 5) {
    const double year = DT_AT[row];
    const double jump = std::fabs(dtCalc(year - 1e-9) - dtCalc(year));
    EXPECT_LE(jump, TOLERANCE) << "year " << year;
    largest = std::max(largest, jump);
  }
  std::cout << "largest step of ΔT between rows: " << largest << " s (tolerance " << TOLERANCE << " s)\n";
  EXPECT_NEAR(dtCalc(2050), 71.0457, 1e-9);
  EXPECT_NEAR(dtCalc(2150), dtExt(2150, 31), 1e-9);
  EXPECT_EQ(dtCalc(2200), dtExt(2200, 31));
}

TEST(dtExt, isTheLongTermParabola) {
  EXPECT_EQ(dtExt(1820, 31), -20);
  EXPECT_NEAR(dtExt(2020, 31), -20 + 31 * 4, 1e-12);
}

TEST(dtT, isDeltaTInDaysForDaysFromJ2000) {
  EXPECT_NEAR(dtT(0), 63.87 / 86400, 1e-15);
  EXPECT_NEAR(dtT(365.2425 * 20), dtCalc(2020) / 86400, 1e-15);
}

}  // namespace
}  // namespace tallyfold
