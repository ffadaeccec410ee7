// GTK 3 + WebKitGTK backend of the host, test executable only.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#include "host/gtk/gtk_test_hooks.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/bridge_request.hpp"
#include "host/process_uptime.hpp"

namespace tallyfold {
namespace {

struct VersionParts {
  guint64 major = 0, minor = 0, micro = 0;
};

// Reads up to three numbers separated by one character each. "2.5" gives 2, 5, 0: after the 5 the
// text is used up and the loop stops. A part that does not parse also ends the loop and stays 0,
// as do those after it. Because next is short of end when the loop goes on, next + 1 never passes
// end.
VersionParts versionParts(std::string_view version) {
  VersionParts parts;
  guint64* slots[] = {&parts.major, &parts.minor, &parts.micro};
  const char* cursor = version.data();
  const char* end = version.data() + version.size();
  for (auto* slot : slots) {
    const auto [next, error] = std::from_chars(cursor, end, *slot);
    if (error != std::errc{} || next == end) break;
    cursor = next + 1;
  }
  return parts;
}

struct AutomationTarget {
  WebKitWebView* view;
  AppIdentity identity;
};

// The driver asks for a browsing context; it gets the one main view.
void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  const auto* target = static_cast<const AutomationTarget*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  const std::string name(target->identity.name);
  const auto version = versionParts(target->identity.version);
  webkit_application_info_set_name(info, name.c_str());
  webkit_application_info_set_version(info, version.major, version.minor, version.micro);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // No view is created here: the session gets the existing one. WebKit expects such a view to be
  // built with is-controlled-by-automation, which createView sets from automationBuild.
  g_signal_connect(session, "create-web-view",
                   G_CALLBACK(+[](WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }),
                   target->view);
}

}  // namespace

void allowAutomation(WebKitWebContext* context, GtkWindow* window, WebKitWebView* view,
                     const AppIdentity& identity) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  // The target is owned by the signal connection and deleted with its closure, so it stays valid
  // for each session the context starts.
  g_signal_connect_data(
      context, "automation-started", G_CALLBACK(onAutomationStarted), new AutomationTarget{view, identity},
      [](gpointer target, GClosure*) { delete static_cast<AutomationTarget*>(target); }, GConnectFlags{});
  // Ending the session closes its browsing context, which here is the window.
  g_signal_connect(view, "close",
                   G_CALLBACK(+[](WebKitWebView*, gpointer w) { gtk_window_close(GTK_WINDOW(w)); }), window);
}

bool answerTestRequest(std::string_view json) {
  // False lets onScriptMessage hand the request on to answerRequest.
  if (requestedOpName(json) != "reportStartup") return false;
  if (const auto uptime = processUptimeMs()) {
    std::printf("startup-ms %lld\n", *uptime);
    // Piped output is buffered, so without the flush a waiting reader would not see the line yet.
    std::fflush(stdout);
  }
  return true;
}

}  // namespace tallyfold

namespace tallyfold {
namespace {

std::optional<std::filesystem::path> pathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset; an empty folder would otherwise turn the save path
  // into a bare file name in the working directory.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> testSaveFolder() {
  return pathFromEnvironment("TALLYFOLD_TEST_SAVE_DIR");
}

// The path has to be absolute, since printPageImpl converts it with g_filename_to_uri, which gives
// null for a relative one.
std::optional<std::filesystem::path> testPrintFile() {
  return pathFromEnvironment("TALLYFOLD_TEST_PRINT_PDF");
}

}  // namespace tallyfold
