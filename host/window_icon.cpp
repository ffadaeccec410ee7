#include "host/window_icon.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

namespace tallyfold {

RgbaImage decodePng(std::span<const unsigned char> png) {
  if (png.empty()) return {};
  // Only the PNG loader: it is built into GdkPixbuf, so no loader module
  // needs to be installed, and nothing else gets to parse these bytes.
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (loader == nullptr) return {};
  const bool written = gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr);
  // Closed even after a failed write: a loader must never be dropped open.
  const bool read = gdk_pixbuf_loader_close(loader, nullptr) && written;
  GdkPixbuf* decoded = read ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  // A PNG without an alpha channel still yields RGBA, fully opaque.
  GdkPixbuf* rgba = decoded == nullptr ? nullptr : gdk_pixbuf_add_alpha(decoded, FALSE, 0, 0, 0);
  g_object_unref(loader);
  if (rgba == nullptr) return {};

  RgbaImage image{gdk_pixbuf_get_width(rgba), gdk_pixbuf_get_height(rgba), {}};
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(rgba));
  const guint8* rows = gdk_pixbuf_read_pixels(rgba);
  image.pixels.resize(rowBytes * static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
    std::copy_n(rows + y * stride, rowBytes, image.pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
  }
  g_object_unref(rgba);
  return image;
}

}  // namespace tallyfold
