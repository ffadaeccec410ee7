// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "host/app_identity.hpp"
#include "host/gtk/gtk_compat.hpp"

namespace tallyfold {

// Only the test executable (tallyfold-test) lets WebDriver drive the window and
// answers the start-up report; the product compiles these hooks away.
#ifdef TALLYFOLD_TEST_BUILD
inline constexpr bool automationBuild = true;
void allowAutomation(WebKitWebContext* context, GtkWindow* window, WebKitWebView* view,
                     const AppIdentity& identity);
// True when the request was a test-only one and has been answered.
bool answerTestRequest(std::string_view json);
// The folder named by TALLYFOLD_TEST_SAVE_DIR: the save dialog is answered with the
// suggested name there instead of being shown.
std::optional<std::filesystem::path> testSaveFolder();
// The file named by TALLYFOLD_TEST_PRINT_PDF: printing goes there as PDF, without the dialog.
std::optional<std::filesystem::path> testPrintFile();
#else
inline constexpr bool automationBuild = false;
inline void allowAutomation(WebKitWebContext*, GtkWindow*, WebKitWebView*, const AppIdentity&) {}
inline bool answerTestRequest(std::string_view) { return false; }
inline std::optional<std::filesystem::path> testSaveFolder() { return std::nullopt; }
inline std::optional<std::filesystem::path> testPrintFile() { return std::nullopt; }
#endif

}  // namespace tallyfold
