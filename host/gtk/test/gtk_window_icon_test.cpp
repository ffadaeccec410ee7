/*
 * Checks the decoded window icons against real pixels. One test walks the whole decoded list for
 * shape, alpha and order, one examines the first icon pixel by pixel, and one feeds in bytes that
 * must yield nothing. The last two hold their result in an owner that drops the pixbuf reference
 * at the end of its scope; the list test frees its list itself.
 */
#include "host/gtk/gtk_window_icon.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "host/window_icon.hpp"

namespace tallyfold {
namespace {

struct Rgba {
  int r, g, b, a;
};

// A decoded icon, freed at the end of the test.
struct Decoded {
  explicit Decoded(std::span<const unsigned char> png) : pixbuf(decodeIconPng(png)) {}
  ~Decoded() {
    if (pixbuf != nullptr) g_object_unref(pixbuf);
  }
  // A copy would drop the same reference a second time in its destructor.
  Decoded(const Decoded&) = delete;
  Decoded& operator=(const Decoded&) = delete;

  Rgba at(int x, int y) const {
    // Rows can be padded, so the row offset comes from the rowstride and not from width * 4. Four
    // bytes per pixel relies on the alpha channel that decodeIconPng adds.
    const guint8* p = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  GdkPixbuf* pixbuf;
};

TEST(WindowIconPixbufs, decodeEveryIconToASquareOfItsSizeWithAlphaInTheTablesOrder) {
  std::vector<int> sizes;
  GList* icons = windowIconPixbufs();
  for (GList* icon = icons; icon != nullptr; icon = icon->next) {
    auto* pixbuf = GDK_PIXBUF(icon->data);
    EXPECT_EQ(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
    EXPECT_TRUE(gdk_pixbuf_get_has_alpha(pixbuf));
    EXPECT_EQ(gdk_pixbuf_get_n_channels(pixbuf), 4);
    sizes.push_back(gdk_pixbuf_get_width(pixbuf));
  }
  g_list_free_full(icons, g_object_unref);
  EXPECT_EQ(sizes, (std::vector<int>{32, 16, 24, 48, 64, 256}));
}

// The coral body #E8483F and the bead highlight #F7A09A, with rendering slack.
bool coralFamily(const Rgba& p) { return p.r >= 220 && p.r - p.g >= 80 && p.r - p.b >= 85; }
// The slack is the sum over the three channels: 230, 74, 65 is off by 2 + 2 + 2 = 6 and passes,
// while the highlight is off by 194.
bool nearCoral(const Rgba& p) {
  return std::abs(p.r - 0xE8) + std::abs(p.g - 0x48) + std::abs(p.b - 0x3F) <= 6;
}

TEST(DecodeIconPng, thirtyTwoPixelIconIsTheCoralAbacusOnATransparentGround) {
  const Decoded image(windowIconPngs().front().png);
  ASSERT_NE(image.pixbuf, nullptr);
  ASSERT_EQ(gdk_pixbuf_get_width(image.pixbuf), 32);
  ASSERT_EQ(gdk_pixbuf_get_height(image.pixbuf), 32);

  int cornerTransparent = 0;
  for (const auto& [cx, cy] : {std::pair{0, 0}, {30, 0}, {0, 30}, {30, 30}}) {
    for (int y = cy; y < cy + 2; ++y) {
      for (int x = cx; x < cx + 2; ++x) cornerTransparent += image.at(x, y).a == 0 ? 1 : 0;
    }
  }
  EXPECT_GE(cornerTransparent, 14) << "of the 16 corner pixels";

  int opaque = 0, coral = 0, lighter = 0, transparent = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const auto p = image.at(x, y);
      if (p.a == 0) ++transparent;
      // Partly transparent edge pixels count in no group, so only solid ones have to match the
      // palette.
      if (p.a != 255) continue;
      ++opaque;
      EXPECT_TRUE(coralFamily(p)) << x << "," << y << " is " << p.r << " " << p.g << " " << p.b;
      if (nearCoral(p)) ++coral;
      // Green is 72 in the body and 160 in the highlight, so 110 separates them.
      if (p.g > 110) ++lighter;
    }
  }
  EXPECT_GT(opaque, 250);
  EXPECT_GT(coral, 200);
  EXPECT_GE(lighter, 12);  // a highlight on each of the twelve beads
  EXPECT_GT(transparent, 100);
}

TEST(DecodeIconPng, givesNothingForBytesThatAreNoPng) {
  const std::vector<unsigned char> notPng{'<', 's', 'v', 'g', '>', 0, 1, 2};
  // The PNG signature and IHDR chunk take 33 bytes, so 40 bytes start like a real PNG but break
  // off inside the next chunk's header.
  const auto truncated = windowIconPngs().front().png.first(40);
  for (const std::span<const unsigned char> bytes :
       {std::span<const unsigned char>(notPng), truncated, std::span<const unsigned char>()}) {
    const Decoded image(bytes);
    EXPECT_EQ(image.pixbuf, nullptr);
  }
}

}  // namespace
}  // namespace tallyfold
