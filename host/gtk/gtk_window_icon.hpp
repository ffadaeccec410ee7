// GTK 3 + WebKitGTK backend of the host.
// Needs gdk-pixbuf-2.0 (pkg-config; part of GTK 3), no display.
#pragma once
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <span>

namespace tallyfold {

// A new pixbuf with an alpha channel (a PNG without one comes out fully opaque), or
// nullptr when the bytes are not a readable PNG.
GdkPixbuf* decodeIconPng(std::span<const unsigned char> png);

// windowIconPngs() decoded, in the same order; the caller frees the list with
// g_list_free_full(icons, g_object_unref). An icon that cannot be read is left out.
GList* windowIconPixbufs();

}  // namespace tallyfold
