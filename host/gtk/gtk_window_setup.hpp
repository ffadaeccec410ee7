// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#pragma once
#include "host/gtk/gtk_compat.hpp"
#include "host/host_config.hpp"
#include "host/window_background.hpp"

// What the app's window and web view are made of. The start-up reference program in
// bench/ builds its window from the same calls, so both are measured alike.
namespace tallyfold {

// Process-wide WebKit choices; call before the first WebKit call.
void chooseWebKitRenderer();

// The main window, not yet shown and still empty.
GtkWindow* newMainWindow(const WindowConfig& window);

// The web view's settings (a new reference).
WebKitSettings* newPageSettings(const HostConfig& config);

}  // namespace tallyfold
