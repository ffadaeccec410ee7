#pragma once
#include <array>
#include <cstdint>

namespace tallyfold {

inline constexpr int windowIconSize = 32;

// The coral-red abacus of /logo.svg at 32 x 32: straight (not premultiplied)
// RGBA, rows top to bottom.
std::array<std::uint8_t, windowIconSize * windowIconSize * 4> windowIconRgba();

}  // namespace tallyfold
