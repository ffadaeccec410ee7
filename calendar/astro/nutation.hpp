#pragma once
#include <array>

namespace tallyfold {

// The ten largest nutation terms, five numbers a row: argument a + b·t + c·t² (t in
// Julian centuries), longitude amplitude (0.01″), obliquity amplitude (unused).
extern const std::array<double, 50> NUT_B;

// Nutation in longitude in radians at t Julian centuries from J2000.
double nutationLon2(double t);

}  // namespace tallyfold
