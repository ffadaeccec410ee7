/*
 * Turns a date into ΔT by piecewise cubics up to 2050 and a parabola beyond. dtT converts days to
 * a fractional year, dtCalc picks the formula and works in seconds, and dtT scales the result back
 * to days. The table is constant, so calls are independent.
 */
#include "calendar/astro/delta_t.hpp"

#include <cstddef>

#include "calendar/astro/astro_constants.hpp"

namespace tallyfold {

// Thirty rows of five and the closing pair. Start years must ascend for the row search, and too
// few values would leave zeros where the closing pair is read.
const std::array<double, 152> DT_AT = {
    -4000, 108371.7, -13036.8, 392,     0,         -500, 17201,   -627.82, 16.17,   -0.3413,
    -150,  12200.6,  -346.41,  5.403,   -0.1593,   150,  9113.8,  -328.13, -1.647,  0.0377,
    500,   5707.5,   -391.41,  0.915,   0.3145,    900,  2203.4,  -283.45, 13.034,  -0.1778,
    1300,  490.1,    -57.35,   2.085,   -0.0072,   1600, 120,     -9.81,   -1.532,  0.1403,
    1700,  10.2,     -0.91,    0.51,    -0.037,    1800, 13.4,    -0.72,   0.202,   -0.0193,
    1830,  7.8,      -1.81,    0.416,   -0.0247,   1860, 8.3,     -0.13,   -0.406,  0.0292,
    1880,  -5.4,     0.32,     -0.183,  0.0173,    1900, -2.3,    2.06,    0.169,   -0.0135,
    1920,  21.2,     1.69,     -0.304,  0.0167,    1940, 24.2,    1.22,    -0.064,  0.0031,
    1960,  33.2,     0.51,     0.231,   -0.0109,   1980, 51,      1.29,    -0.026,  0.0032,
    2000,  63.87,    0.1,      0,       0,         2005, 64.7,    0.21,    0,       0,
    2012,  66.8,     0.22,     0,       0,         2016, 68.1024, 0.5456,  -0.0542, -0.001172,
    2020,  69.3612,  0.0422,   -0.0502, 0.006216,  2024, 69.1752, -0.0335, -0.0048, 0.000811,
    2028,  69.0206,  -0.0275,  0.0055,  -0.000014, 2032, 68.9981, 0.0163,  0.0054,  0.000006,
    2036,  69.1498,  0.0599,   0.0053,  0.000026,  2040, 69.4751, 0.1035,  0.0051,  0.000046,
    2044,  69.9737,  0.1469,   0.005,   0.000066,  2048, 70.6451, 0.1903,  0.0049,  0.000085,
    2050,  71.0457,
};

double dtExt(double y, double c) {
  const double dy = (y - 1820) / 100;
  return -20 + c * dy * dy;
}

double dtCalc(double y) {
  const double lastYear = DT_AT[DT_AT.size() - 2];
  const double lastValue = DT_AT[DT_AT.size() - 1];
  const double acceleration = 31;
  if (y >= lastYear) {
    // A century of blending from the table's last value into the parabola.
    if (y > lastYear + 100) return dtExt(y, acceleration);
    // The gap at 2050, 143.99 - 71.0457, is subtracted whole there, by half in 2100 and not at all
    // in 2150, so neither end jumps.
    return dtExt(y, acceleration) - (dtExt(lastYear, acceleration) - lastValue) * (lastYear + 100 - y) / 100;
  }
  std::size_t row = 0;  // start of the last row whose year is <= y; the first row before -4000
  while (row + 5 < DT_AT.size() - 2 && y >= DT_AT[row + 5]) row += 5;
  // Each row spans 0 to 10 whatever its length: 2010 in the row 2005-2012 gives 7.14, hence 64.7 +
  // 0.21 * 7.14 = 66.2 seconds.
  const double i = (y - DT_AT[row]) / (DT_AT[row + 5] - DT_AT[row]) * 10;
  const double i2 = i * i;
  const double i3 = i2 * i;
  return DT_AT[row + 1] + DT_AT[row + 2] * i + DT_AT[row + 3] * i2 + DT_AT[row + 4] * i3;
}

double dtT(double x) { return dtCalc(x / 365.2425 + 2000) / SECOND_PER_DAY; }

}  // namespace tallyfold
