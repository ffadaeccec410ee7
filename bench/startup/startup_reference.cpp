// The floor that the app's start-up and memory are measured against (bench/startup.mjs):
// the app's own window with a WebKit view showing a few lines of Chinese and an emoji,
// and nothing else. Built with the project, never installed.
//
//   tallyfold-startup-reference            the app's WebKit settings
//   tallyfold-startup-reference --default  WebKit's defaults, drawn on the CPU as the app draws
//
// Like the test build, it prints "startup-ms N" once the frame after its page's first
// script has been painted: N is the time since the process started.
#include <cstdio>
#include <cstring>

#include "host/app_identity.hpp"
#include "host/gtk/gtk_window_setup.hpp"
#include "host/host_config.hpp"
#include "host/process_uptime.hpp"
#include "host/window_config.hpp"

namespace {

using namespace tallyfold;

constexpr const char* page = R"(<!doctype html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>Tallyfold</title></head>
<body>
<p>人民币大写：壹万贰仟叁佰肆拾伍圆陆角柒分</p>
<p>价税分离：含税价、不含税价与税额</p>
<p>日期计算与法定节假日 📅</p>
<script>
  // The same moment the app reports: a task queued from the frame's own callback runs after its paint.
  requestAnimationFrame(() => setTimeout(() => webkit.messageHandlers.host.postMessage({ op: 'reportStartup' }), 0));
</script>
</body></html>
)";

gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
  if (const auto uptime = processUptimeMs()) {
    std::printf("startup-ms %lld\n", *uptime);
    std::fflush(stdout);
  }
  JSCValue* nothing = jsc_value_new_null(jsc_value_get_context(message));
  webkit_script_message_reply_return_value(reply, nothing);
  g_object_unref(nothing);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  const bool defaults = argc > 1 && std::strcmp(argv[1], "--default") == 0;
  if (!defaults) chooseWebKitRenderer();
  if (!gtk_init_check(&argc, &argv)) {
    std::fputs("tallyfold-startup-reference: cannot open a display\n", stderr);
    return 1;
  }
  const HostConfig config{appIdentity, mainWindowConfig, {}};
  WebKitSettings* settings =
      defaults ? webkit_settings_new_with_settings("hardware-acceleration-policy",
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr)
               : newPageSettings(config);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "host", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::host", G_CALLBACK(onMessage), nullptr);
  GtkWidget* view = GTK_WIDGET(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "settings", settings, "user-content-manager", content, nullptr));
  g_object_unref(settings);
  g_object_unref(content);

  GtkWindow* window = newMainWindow(config.window);
  gtk_widget_set_size_request(view, config.window.minWidth, config.window.minHeight);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), page, nullptr);
  gtk_widget_show_all(GTK_WIDGET(window));
  gtk_main();
  return 0;
}
