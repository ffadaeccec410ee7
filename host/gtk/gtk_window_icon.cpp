// GTK 3 + WebKitGTK backend of the host.
// Needs gdk-pixbuf-2.0 (pkg-config; part of GTK 3), no display.
#include "host/gtk/gtk_window_icon.hpp"

#include "host/window_icon.hpp"

namespace tallyfold {

GdkPixbuf* decodeIconPng(std::span<const unsigned char> png) {
  if (png.empty()) return nullptr;
  // Only the PNG loader: it is built into GdkPixbuf, so no loader module
  // needs to be installed, and nothing else gets to parse these bytes.
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (loader == nullptr) return nullptr;
  const bool written = gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr);
  // Closed even after a failed write: a loader must never be dropped open.
  const bool read = gdk_pixbuf_loader_close(loader, nullptr) && written;
  GdkPixbuf* decoded = read ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  GdkPixbuf* rgba = decoded == nullptr ? nullptr : gdk_pixbuf_add_alpha(decoded, FALSE, 0, 0, 0);
  g_object_unref(loader);
  return rgba;
}

GList* windowIconPixbufs() {
  GList* icons = nullptr;
  for (const auto& icon : windowIconPngs()) {
    if (GdkPixbuf* pixbuf = decodeIconPng(icon.png)) icons = g_list_append(icons, pixbuf);
  }
  return icons;
}

}  // namespace tallyfold
