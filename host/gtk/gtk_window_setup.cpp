// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#include "host/gtk/gtk_window_setup.hpp"

#include <string>

namespace tallyfold {
namespace {

std::string text(std::string_view view) { return std::string(view); }

}  // namespace

void chooseWebKitRenderer() {
  // WebKit's default DMA-BUF renderer sets up EGL and GLX in this process before it
  // starts the web process (~150 ms on the main thread without a GPU) and keeps GLX
  // mapped; the shared-memory path draws the same page. A user's own setting wins,
  // and the web process inherits the choice.
  g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
}

GtkWindow* newMainWindow(const WindowConfig& window) {
  GtkWindow* main = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(main, text(window.title).c_str());
  gtk_window_set_role(main, text(window.label).c_str());
  gtk_window_set_default_size(main, window.width, window.height);
  if (window.centred) gtk_window_set_position(main, GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(main, window.resizable);
  gtk_window_set_skip_taskbar_hint(main, !window.inTaskbar);
  if (!window.nativeTitleBar) {
    // An empty, never shown title bar keeps client-side decorations (shadow,
    // resize edges) while dropping the native caption.
    GtkWidget* titleBar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_widget_set_no_show_all(titleBar, TRUE);
    gtk_window_set_titlebar(main, titleBar);
  }
  return main;
}

WebKitSettings* newPageSettings(const HostConfig& config) {
  // The page is forms and tables: drawn on the CPU it looks the same, while the GPU
  // compositor (software GL where there is no GPU) cost ~100 MB and start-up time.
  WebKitSettings* settings = webkit_settings_new_with_settings(
      "enable-developer-extras", config.window.developerTools, "enable-back-forward-navigation-gestures",
      FALSE, "javascript-can-open-windows-automatically", FALSE, "hardware-acceleration-policy",
      WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr);
  // The page draws its own context menu, whose Paste item reads the clipboard; the view
  // only ever shows the page's own files.
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  webkit_settings_set_user_agent_with_application_details(settings, text(config.identity.name).c_str(),
                                                          text(config.identity.version).c_str());
  return settings;
}

}  // namespace tallyfold
