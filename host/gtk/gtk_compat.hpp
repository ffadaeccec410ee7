// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

// Script messages with replies (the page's window requests) arrived in 2.40.
#if !WEBKIT_CHECK_VERSION(2, 40, 0)
#error "the GTK host needs WebKitGTK 2.40 or newer"
#endif
#if !GTK_CHECK_VERSION(3, 22, 0)
#error "the GTK host needs GTK 3.22 or newer"
#endif
