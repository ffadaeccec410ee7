/*
 * Adds up a short sine series for nutation in longitude, walking a flat table five numbers at a
 * time and converting the sum to radians once at the end.
 */
#include "calendar/astro/nutation.hpp"

#include <cmath>
#include <cstddef>

#include "calendar/astro/astro_constants.hpp"

namespace tallyfold {

const std::array<double, 50> NUT_B = {
    2.1824, -33.75705,  0.000036,  -1720, 920, 3.5069, 1256.66393, 0.000011, -132, 57,
    1.3375, 16799.4182, -0.000051, -23,   10,  4.3649, -67.5141,   0.000072, 21,   -9,
    0.04,   -628.302,   0,         -14,   0,   2.36,   8328.691,   0,        7,    0,
    3.46,   1884.966,   0,         -5,    2,   5.44,   16833.175,  0,        -4,   2,
    3.69,   25128.11,   0,         -3,    0,   3.55,   628.362,    0,        2,    0,
};

double nutationLon2(double t) {
  const double t2 = t * t;
  double sum = 0;
  for (std::size_t i = 0; i < NUT_B.size(); i += 5) {
    // Only the leading (lunar node) term has a time-varying amplitude.
    const double drift = i == 0 ? -1.742 * t : 0;
    sum += (NUT_B[i + 3] + drift) * std::sin(NUT_B[i] + NUT_B[i + 1] * t + NUT_B[i + 2] * t2);
  }
  // Amplitudes are in hundredths of an arcsecond: the leading -1720 stands for -17.2″, hence the
  // division by 100.
  return sum / 100 / SECOND_PER_RAD;
}

}  // namespace tallyfold
