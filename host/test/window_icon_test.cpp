#include "host/window_icon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tallyfold {
namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba pixelAt(const RgbaImage& image, int x, int y) {
  const auto* p = &image.pixels[static_cast<std::size_t>((y * image.width + x) * 4)];
  return {p[0], p[1], p[2], p[3]};
}

TEST(WindowIconPngs, holdEverySizeEachDecodingToASquareOfThatSizeWithThirtyTwoFirst) {
  std::vector<int> sizes;
  for (const auto& icon : windowIconPngs()) {
    sizes.push_back(icon.size);
    const auto image = decodePng(icon.png);
    EXPECT_EQ(image.width, icon.size);
    EXPECT_EQ(image.height, icon.size);
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(icon.size * icon.size * 4));
  }
  EXPECT_EQ(sizes, (std::vector<int>{32, 16, 24, 48, 64, 256}));
}

// The coral body #E8483F and the bead highlight #F7A09A, with rendering slack.
bool coralFamily(const Rgba& p) { return p.r >= 220 && p.r - p.g >= 80 && p.r - p.b >= 85; }
bool nearCoral(const Rgba& p) { return std::abs(p.r - 0xE8) + std::abs(p.g - 0x48) + std::abs(p.b - 0x3F) <= 6; }

TEST(WindowIconPngs, thirtyTwoPixelIconIsTheCoralAbacusOnATransparentGround) {
  const auto image = decodePng(windowIconPngs().front().png);
  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 32);
  ASSERT_EQ(image.pixels.size(), 4096u);

  int cornerTransparent = 0;
  for (const auto& [cx, cy] : {std::pair{0, 0}, {30, 0}, {0, 30}, {30, 30}}) {
    for (int y = cy; y < cy + 2; ++y) {
      for (int x = cx; x < cx + 2; ++x) cornerTransparent += pixelAt(image, x, y).a == 0 ? 1 : 0;
    }
  }
  EXPECT_GE(cornerTransparent, 14) << "of the 16 corner pixels";

  int opaque = 0, coral = 0, lighter = 0, transparent = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const auto p = pixelAt(image, x, y);
      if (p.a == 0) ++transparent;
      if (p.a != 255) continue;
      ++opaque;
      EXPECT_TRUE(coralFamily(p)) << x << "," << y << " is " << p.r << " " << p.g << " " << p.b;
      if (nearCoral(p)) ++coral;
      if (p.g > 110) ++lighter;
    }
  }
  EXPECT_GT(opaque, 250);
  EXPECT_GT(coral, 200);
  EXPECT_GE(lighter, 12);  // a highlight on each of the twelve beads
  EXPECT_GT(transparent, 100);
}

TEST(DecodePng, givesAnEmptyImageForBytesThatAreNoPng) {
  const std::vector<unsigned char> notPng{'<', 's', 'v', 'g', '>', 0, 1, 2};
  const auto truncated = windowIconPngs().front().png.first(40);
  for (const std::span<const unsigned char> bytes : {std::span<const unsigned char>(notPng), truncated,
                                                     std::span<const unsigned char>()}) {
    const auto image = decodePng(bytes);
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
  }
}

}  // namespace
}  // namespace tallyfold
