#include "host/window_icon.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba pixelAt(const std::array<std::uint8_t, 4096>& icon, int x, int y) {
  const auto* p = &icon[static_cast<std::size_t>((y * windowIconSize + x) * 4)];
  return {p[0], p[1], p[2], p[3]};
}

TEST(WindowIconRgba, isACoralAbacusWithLighterBeadsOnATransparentGround) {
  const auto icon = windowIconRgba();
  int coral = 0, lighter = 0, transparent = 0, left = windowIconSize, right = -1;
  for (int y = 0; y < windowIconSize; ++y) {
    for (int x = 0; x < windowIconSize; ++x) {
      const auto p = pixelAt(icon, x, y);
      if (p.a == 0) {
        ++transparent;
        continue;
      }
      left = std::min(left, x);
      right = std::max(right, x);
      // Every drawn pixel lies between the coral body and the bead highlight.
      EXPECT_TRUE(p.r >= 232 && p.r <= 247 && p.g >= 72 && p.g <= 160 && p.b >= 63 && p.b <= 154)
          << x << "," << y << " is " << p.r << " " << p.g << " " << p.b;
      if (p.a == 255 && p.r == 232 && p.g == 72 && p.b == 63) ++coral;
      if (p.g > 110) ++lighter;
    }
  }
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_EQ(pixelAt(icon, x, y).a, 0);
  EXPECT_GT(coral, 300);
  EXPECT_GE(lighter, 12);  // at least one highlight per bead
  EXPECT_GT(transparent, 100);
  EXPECT_LE(left, 3);
  EXPECT_GE(right, 28);
}

}  // namespace
}  // namespace tallyfold
