// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/gtk/gtk_compat.hpp"
#include "host/gtk/gtk_page_scheme.hpp"
#include "host/gtk/gtk_window_host.hpp"
#include "host/gtk/gtk_window_setup.hpp"
#include "host/run_host.hpp"

namespace tallyfold {
namespace {

std::string userFolder(const char* base, const AppIdentity& identity) {
  gchar* folder = g_build_filename(base, std::string(identity.identifier).c_str(), nullptr);
  std::string path(folder);
  g_free(folder);
  return path;
}

// Local storage lives in the user's data folder named after the identifier,
// so the page's settings survive restarts.
WebKitWebContext* newPageContext(const HostConfig& config) {
  const std::string data = userFolder(g_get_user_data_dir(), config.identity);
  const std::string cache = userFolder(g_get_user_cache_dir(), config.identity);
  WebKitWebsiteDataManager* store = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(store);
  g_object_unref(store);
  registerPageScheme(context, config.pages);
  return context;
}

}  // namespace

int runHost(const HostConfig& config, int argc, char** argv) {
  const std::string identifier(config.identity.identifier);
  const std::string name(config.identity.name);
  g_set_prgname(identifier.c_str());
  g_set_application_name(name.c_str());
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(
        stderr,
        "%s: running the application failed: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)\n",
        name.c_str());
    return 1;
  }
  // Initialisation derives the window class from the program name; ours is the product name.
  gdk_set_program_class(name.c_str());
  chooseWebKitRenderer();
  {
    const std::filesystem::path data = userFolder(g_get_user_data_dir(), config.identity);
    GtkWindowHost window(config, data / windowBackgroundFileName, newPageContext);
    window.open();
    gtk_main();
  }
  return 0;
}

}  // namespace tallyfold
