/*
 * Sums the periodic series of Earth and Moon and builds the apparent longitudes from them. Each
 * table block belongs to a power of time, and its sum is multiplied by that power. Half a turn
 * converts Earth's direction from the Sun into the Sun's direction from Earth. Angles are not
 * reduced to one turn, so they can be matched against an unwrapped W. The rates ev and mv are
 * short closed forms that need no table.
 */
#include "calendar/astro/longitude.hpp"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "calendar/astro/astro_constants.hpp"
#include "calendar/astro/nutation.hpp"
#include "calendar/astro/series_tables.hpp"

namespace tallyfold {
namespace {

constexpr std::size_t EARTH_LONGITUDE_BLOCKS = 6;
constexpr std::size_t MOON_TERM_SIZE = 6;

std::size_t earthBound(std::size_t position) { return static_cast<std::size_t>(XL0[1 + position]); }

}  // namespace

double eLon(double t, int n) {
  const double millennia = t / 10;
  const double firstBlockLength = XL0[2] - XL0[1];  // 558
  double total = 0;
  double power = 1;
  for (std::size_t j = 0; j < EARTH_LONGITUDE_BLOCKS; ++j, power *= millennia) {
    const std::size_t start = earthBound(j);
    const std::size_t end = earthBound(j + 1);
    // continue still runs the loop's increment, so power stays in step with j.
    if (start == end) continue;
    std::size_t stop = end;
    if (n >= 0) {
      // With n = 10, block 0 reads 30 numbers, or 10 terms; block 1 has 342 numbers and gets 18 +
      // 3 = 21, or 7 terms. A stop inside a term still reads that term whole, which stays within
      // the block because block lengths are multiples of 3.
      const double share = std::floor(3 * n * static_cast<double>(end - start) / firstBlockLength + 0.5);
      stop = static_cast<std::size_t>(share) + start + (j > 0 ? 3 : 0);
      if (stop > end) stop = end;
    }
    double sum = 0;
    for (std::size_t i = start; i < stop; i += 3)
      sum += XL0[i] * std::cos(XL0[i + 1] + millennia * XL0[i + 2]);
    total += sum * power;
  }
  const double m2 = millennia * millennia;
  const double m3 = m2 * millennia;
  // Shift from the dynamical equinox of VSOP87 to the FK5 frame.
  return total / XL0[0] + (-0.0728 - 2.7702 * millennia - 1.1019 * m2 - 0.0996 * m3) / SECOND_PER_RAD;
}

double mLon(double t, int n) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double t4 = t3 * t;
  const double t5 = t4 * t;
  // Kept in arcseconds until the return: the mean longitude is in radians and is converted here,
  // while the precession polynomial is in arcseconds already.
  double total =
      (3.81034409 + 8399.684730072 * t - 3.319e-05 * t2 + 3.11e-08 * t3 - 2.033e-10 * t4) * SECOND_PER_RAD +
      5028.792262 * t + 1.1124406 * t2 + 0.00007699 * t3 - 0.000023479 * t4 - 0.0000000178 * t5;
  // A fit that keeps the years 3000 to 5000 within ten arcseconds.
  if (t > 10) total += -0.866 + 1.43 * (t - 10) + 0.054 * (t - 10) * (t - 10);

  const double s2 = t2 / 1e4;
  const double s3 = t3 / 1e8;
  const double s4 = t4 / 1e8;
  const double fullBudget = static_cast<double>(XL1[0].size());
  const double budget = n < 0 ? fullBudget : static_cast<double>(MOON_TERM_SIZE) * n;
  double power = 1;
  for (std::size_t c = 0; c < XL1.size(); ++c, power *= t) {
    const std::span<const double> block = XL1[c];
    // With n = 20 the budget is 120 of block 0's 2652 numbers; block 1 with 894 gets 40 + 6 = 46,
    // which reads 8 whole terms. A negative n gives each block its full size, and the cap below
    // removes the extra term.
    std::size_t stop =
        static_cast<std::size_t>(std::floor(budget * static_cast<double>(block.size()) / fullBudget + 0.5));
    if (c > 0) stop += MOON_TERM_SIZE;
    if (stop > block.size()) stop = block.size();
    double sum = 0;
    for (std::size_t i = 0; i < stop; i += MOON_TERM_SIZE) {
      sum += block[i] * std::cos(block[i + 1] + t * block[i + 2] + s2 * block[i + 3] + s3 * block[i + 4] +
                                 s4 * block[i + 5]);
    }
    total += sum * power;
  }
  return total / SECOND_PER_RAD;
}

double gxcSunLon(double t) {
  const double meanAnomaly = -0.043126 + 628.301955 * t - 0.000002732 * t * t;
  const double eccentricity = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
  return -20.49552 * (1 + eccentricity * std::cos(meanAnomaly)) / SECOND_PER_RAD;
}

double ev(double t) {
  const double e = 628.307585 * t;
  // The leading amplitude is the derivative of Earth's main term: 0.0334166 · 628.307585 is about
  // 21.
  return 628.332 + 21 * std::sin(1.527 + e) + 0.44 * std::sin(1.48 + e * 2) + 0.129 * std::sin(5.82 + e) * t +
         0.00055 * std::sin(4.21 + e) * t * t;
}

double mv(double t) {
  const double v = 8399.71 - 914 * std::sin(0.7848 + 8328.691425 * t + 0.0001523 * t * t);
  return v - (179 * std::sin(2.543 + 15542.7543 * t) + 160 * std::sin(0.1874 + 7214.0629 * t) +
              62 * std::sin(3.14 + 16657.3828 * t) + 34 * std::sin(4.827 + 16866.9323 * t) +
              22 * std::sin(4.9 + 23871.4457 * t) + 12 * std::sin(2.59 + 14914.4523 * t) +
              7 * std::sin(0.23 + 6585.7609 * t) + 5 * std::sin(0.9 + 25195.624 * t) +
              5 * std::sin(2.32 - 7700.3895 * t) + 5 * std::sin(3.88 + 8956.9934 * t) +
              5 * std::sin(0.49 + 7771.3771 * t));
}

// n trims only Earth's series; nutation and aberration are computed in full.
double saLon(double t, int n) { return eLon(t, n) + nutationLon2(t) + gxcSunLon(t) + std::numbers::pi; }

double msaLon(double t, int nm, int ns) {
  return mLon(t, nm) + (-3.4e-6) - (eLon(t, ns) + gxcSunLon(t) + std::numbers::pi);
}

}  // namespace tallyfold
