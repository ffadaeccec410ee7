/*
 * Checks the icons' signature, header and size straight from their bytes, without decoding the
 * images.
 */
#include "host/window_icon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tallyfold {
namespace {

constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Width and height from the header chunk, which every PNG opens with.
std::pair<unsigned, unsigned> headerSize(std::span<const unsigned char> png) {
  // PNG stores numbers with the high byte first: 00 00 01 00 is 256.
  const auto number = [&](std::size_t at) {
    return unsigned{png[at]} << 24 | unsigned{png[at + 1]} << 16 | unsigned{png[at + 2]} << 8 |
           unsigned{png[at + 3]};
  };
  // The width follows 8 signature bytes, a 4-byte chunk length and the 4-byte chunk type.
  return {number(16), number(20)};
}

TEST(WindowIconPngs, holdEverySizeAsASquarePngOfThatSizeWithThirtyTwoFirst) {
  std::vector<int> sizes;
  for (const auto& icon : windowIconPngs()) {
    sizes.push_back(icon.size);
    // Fatal, because the checks below read up to byte 23.
    ASSERT_GT(icon.png.size(), 24u) << icon.size;
    EXPECT_TRUE(std::equal(pngSignature.begin(), pngSignature.end(), icon.png.begin())) << icon.size;
    EXPECT_TRUE(std::equal(icon.png.begin() + 12, icon.png.begin() + 16, "IHDR")) << icon.size;
    const auto size = static_cast<unsigned>(icon.size);
    EXPECT_EQ(headerSize(icon.png), std::pair(size, size));
  }
  // The order counts as well as the set of sizes.
  EXPECT_EQ(sizes, (std::vector<int>{32, 16, 24, 48, 64, 256}));
}

}  // namespace
}  // namespace tallyfold
