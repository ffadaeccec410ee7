#pragma once
// Coefficients of the Earth and Moon longitude series, generated from published
// theory data by gen/generate-tables.mjs (see series_tables.cpp).
#include <array>
#include <span>

namespace tallyfold {

// VSOP87D Earth, one flat array: [0] amplitude divisor (amplitudes are in units
// of 1e-10 rad), [1..19] block bounds, then A, B, C per term (A·cos(B + C·t), t in
// Julian millennia) for L0-L5, B0-B5 and R0-R5. Longitude blocks hold 186, 114,
// 60, 8, 4 and 4 terms.
extern const std::array<double, 2666> XL0;

// ELP/MPP02 Moon longitude, one array per power t^0 .. t^3 (442, 149, 34 and 2
// terms): A″, B, C, D, E, F per term, A·cos(B + C·t + D·t²/1e4 + E·t³/1e8 + F·t⁴/1e8),
// t in Julian centuries.
extern const std::array<std::span<const double>, 4> XL1;

}  // namespace tallyfold
