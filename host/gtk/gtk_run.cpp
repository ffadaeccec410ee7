// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#include <cstdio>
#include <string>

#include "host/gtk/gtk_compat.hpp"
#include "host/gtk/gtk_page_scheme.hpp"
#include "host/gtk/gtk_window_host.hpp"
#include "host/run_host.hpp"

namespace tallyfold {
namespace {

// Local storage lives in the user's data folder named after the identifier,
// so the page's settings survive restarts.
WebKitWebContext* newPersistentContext(const AppIdentity& identity) {
  const std::string folder(identity.identifier);
  gchar* data = g_build_filename(g_get_user_data_dir(), folder.c_str(), nullptr);
  gchar* cache = g_build_filename(g_get_user_cache_dir(), folder.c_str(), nullptr);
  WebKitWebsiteDataManager* store =
      webkit_website_data_manager_new("base-data-directory", data, "base-cache-directory", cache, nullptr);
  g_free(data);
  g_free(cache);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(store);
  g_object_unref(store);
  return context;
}

}  // namespace

int runHost(const HostConfig& config, int argc, char** argv) {
  const std::string identifier(config.identity.identifier);
  const std::string name(config.identity.name);
  g_set_prgname(identifier.c_str());
  g_set_application_name(name.c_str());
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "%s: running the application failed: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)\n",
                 name.c_str());
    return 1;
  }
  // Initialisation derives the window class from the program name; ours is the product name.
  gdk_set_program_class(name.c_str());
  WebKitWebContext* context = newPersistentContext(config.identity);
  registerPageScheme(context, config.pages);
  {
    GtkWindowHost window(config, context);
    window.open();
    gtk_main();
  }
  g_object_unref(context);
  return 0;
}

}  // namespace tallyfold
