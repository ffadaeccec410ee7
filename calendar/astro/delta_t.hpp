#pragma once
// ΔT, terrestrial time minus universal time.
#include <array>

namespace tallyfold {

// Rows of start year and cubic coefficients a0..a3 (seconds), closed by the pair
// (2050, 71.0457) that ends the last row and anchors the extrapolation.
extern const std::array<double, 152> DT_AT;

// Parabolic long-term ΔT in seconds for year y with acceleration c.
double dtExt(double y, double c);
// ΔT in seconds for a (fractional) year y.
double dtCalc(double y);
// ΔT in days for a time x in days from J2000.
double dtT(double x);

}  // namespace tallyfold
