/*
 * Inverts the longitude series. A guess from mean motion gives the time for angle W, and further
 * steps improve it by dividing the angle still missing by a speed. The full versions use more
 * terms from step to step, while the short ones subtract the main periodic terms and take a single
 * step. W has to keep counting across turns, because the series are not wrapped either.
 */
#include "calendar/astro/inverse_longitude.hpp"

#include <cmath>
#include <numbers>

#include "calendar/astro/astro_constants.hpp"
#include "calendar/astro/longitude.hpp"

namespace tallyfold {
namespace {

constexpr double SUN_MEAN_SPEED = 628.3319653318;
constexpr double ELONGATION_MEAN_SPEED = 7771.37714500204;

}  // namespace

double saLonT(double W) {
  // Mean longitude alone: W = 0 gives x = -0.00779, about 285 days before J2000, near the March
  // equinox of 1999.
  double x = (W - 1.75347 - std::numbers::pi) / SUN_MEAN_SPEED;
  const double v = ev(x);
  x += (W - saLon(x, 10)) / v;
  return x + (W - saLon(x, -1)) / ev(x);
}

double saLonT2(double W) {
  const double v = SUN_MEAN_SPEED;
  double x = (W - 1.75347 - std::numbers::pi) / v;
  x -= (0.000005297 * x * x + 0.0334166 * std::cos(4.669257 + 628.307585 * x) +
        0.0002061 * std::cos(2.67823 + 628.307585 * x) * x) /
       v;
  return x + (W - eLon(x, 8) - std::numbers::pi +
              (20.5 + 17.2 * std::sin(2.1824 - 33.75705 * x)) / SECOND_PER_RAD) /
                 v;
}

double msaLonT(double W) {
  double v = ELONGATION_MEAN_SPEED;
  double x = (W + 1.08472) / v;
  x += (W - msaLon(x, 3, 3)) / v;
  v = mv(x) - ev(x);
  x += (W - msaLon(x, 20, 10)) / v;
  // v is kept from the step before, as the angle still missing is already small.
  return x + (W - msaLon(x, -1, 60)) / v;
}

double msaLonT2(double W) {
  const double v = ELONGATION_MEAN_SPEED;
  double x = (W + 1.08472) / v;
  double x2 = x * x;
  x -= (-0.00003309 * x2 + 0.10976 * std::cos(0.784758 + 8328.6914246 * x + 0.000152292 * x2) +
        0.02224 * std::cos(0.1874 + 7214.0628654 * x - 0.00021848 * x2) -
        0.03342 * std::cos(4.669257 + 628.307585 * x)) /
       v;
  x2 = x * x;
  const double L = mLon(x, 20) - (4.8950632 + 628.3319653318 * x + 0.000005297 * x2 +
                                  0.0334166 * std::cos(4.669257 + 628.307585 * x) +
                                  0.0002061 * std::cos(2.67823 + 628.307585 * x) * x +
                                  0.000349 * std::cos(4.6261 + 1256.61517 * x) - 20.5 / SECOND_PER_RAD);
  // Mean elongation speed with the three largest periodic terms of mv; the Sun's own variation is
  // left out.
  const double speed = 7771.38 - 914 * std::sin(0.7848 + 8328.691425 * x + 0.0001523 * x2) -
                       179 * std::sin(2.543 + 15542.7543 * x) - 160 * std::sin(0.1874 + 7214.0629 * x);
  return x + (W - L) / speed;
}

}  // namespace tallyfold
