// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#pragma once
#include <span>

#include "host/gtk/gtk_compat.hpp"
#include "host/page_files.hpp"

namespace tallyfold {

// Serves the page table from the private origin, which counts as secure and
// may be fetched across origins (module and WebAssembly loading). The table
// must outlive the context.
void registerPageScheme(WebKitWebContext* context, const std::span<const PageFile>& pages);

}  // namespace tallyfold
