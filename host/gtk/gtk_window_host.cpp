// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#include "host/gtk/gtk_window_host.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "host/gtk/gtk_test_hooks.hpp"
#include "host/gtk/gtk_window_icon.hpp"
#include "host/gtk/gtk_window_setup.hpp"
#include "host/navigation_policy.hpp"
#include "host/page_origin.hpp"

namespace tallyfold {
namespace {

// Long enough to let maximise and restore pass their transient sizes (which
// include the shadow margins) before the page hears of the change.
constexpr guint resizeSettleMs = 30;

std::string text(std::string_view view) { return std::string(view); }

struct GFreeDeleter {
  void operator()(char* text) const { g_free(text); }
};

// The page's promise resolves to a boolean (isMaximized), an outcome text or null, or
// rejects with the error code.
void sendReply(WebKitScriptMessageReply* reply, JSCContext* js, const BridgeReply& answer) {
  if (!answer.ok) {
    webkit_script_message_reply_return_error_message(reply, answer.error.c_str());
    return;
  }
  JSCValue* value = answer.value              ? jsc_value_new_boolean(js, *answer.value)
                    : !answer.outcome.empty() ? jsc_value_new_string(js, answer.outcome.c_str())
                                              : jsc_value_new_null(js);
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

}  // namespace

GtkWindowHost::GtkWindowHost(const HostConfig& config, std::filesystem::path backgroundFile,
                             ContextFactory newContext)
    : config_(config), backgroundFile_(std::move(backgroundFile)), newContext_(newContext) {
  window_ = newMainWindow(config.window);
  // The window shows the page's last background colour until the page paints over it.
  background_ = gtk_css_provider_new();
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window_)),
                                 GTK_STYLE_PROVIDER(background_), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  paintBackground(loadWindowBackground(backgroundFile_));
  g_signal_connect(window_, "destroy", G_CALLBACK(onDestroyed), this);
}

void GtkWindowHost::createView() {
  WebKitWebContext* context = newContext_(config_);
  WebKitSettings* settings = newPageSettings(config_);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "host", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::host", G_CALLBACK(onScriptMessage), this);

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                       "user-content-manager", content, "is-controlled-by-automation",
                                       automationBuild, nullptr));
  g_object_unref(settings);
  g_object_unref(content);
  webkit_web_view_set_background_color(view_, &backgroundRgba_);

  // On the view, not as window geometry hints: those count the shadow and let
  // the page area shrink below the minimum.
  gtk_widget_set_size_request(GTK_WIDGET(view_), config_.window.minWidth, config_.window.minHeight);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

  g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(view_, "button-press-event", G_CALLBACK(onButtonPress), this);
  g_signal_connect(view_, "button-release-event", G_CALLBACK(onButtonRelease), this);
  g_signal_connect(view_, "motion-notify-event", G_CALLBACK(onMotion), this);
  g_signal_connect(view_, "size-allocate", G_CALLBACK(onSizeAllocate), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);
  // Never the view's own menu, with Back and Reload: the page draws the one it needs.
  g_signal_connect(view_, "context-menu",
                   G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                                  gpointer) { return gboolean{TRUE}; }),
                   nullptr);
  if (!config_.window.zoomKeys) {
    // Nothing here zooms; should the view ever zoom on a binding of its own,
    // take it back at once, since the page is laid out for one scale.
    g_signal_connect(view_, "notify::zoom-level", G_CALLBACK(+[](WebKitWebView* view, GParamSpec*, gpointer) {
                       if (webkit_web_view_get_zoom_level(view) != 1.0)
                         webkit_web_view_set_zoom_level(view, 1.0);
                     }),
                     nullptr);
  }
  allowAutomation(context, window_, view_, config_.identity);
  g_object_unref(context);  // the view holds it

  gtk_widget_show(GTK_WIDGET(view_));
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  webkit_web_view_load_uri(view_, text(pageStartUri).c_str());
}

void GtkWindowHost::paintBackground(Rgb color) {
  const std::string css = "window { background-color: " + hexColor(color) + "; }";
  gtk_css_provider_load_from_data(background_, css.c_str(), -1, nullptr);
  backgroundRgba_ = {color.red / 255.0, color.green / 255.0, color.blue / 255.0, 1.0};
  if (view_ != nullptr) webkit_web_view_set_background_color(view_, &backgroundRgba_);
}

bool GtkWindowHost::rememberBackgroundImpl(Rgb color) {
  paintBackground(color);
  if (loadWindowBackground(backgroundFile_) == color) return true;
  return storeWindowBackground(backgroundFile_, color);
}

GtkWindowHost::~GtkWindowHost() {
  if (resizeTimer_ != 0) g_source_remove(resizeTimer_);
  if (viewTask_ != 0) g_source_remove(viewTask_);
  if (printSettings_ != nullptr) g_object_unref(printSettings_);
  g_object_unref(background_);
}

// The only window: closing it ends the program.
void GtkWindowHost::onDestroyed(GtkWidget*, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  if (host->resizeTimer_ != 0) g_source_remove(host->resizeTimer_);
  host->resizeTimer_ = 0;
  if (host->viewTask_ != 0) g_source_remove(host->viewTask_);
  host->viewTask_ = 0;
  gtk_main_quit();
}

void GtkWindowHost::open() {
  // The window shows at once in the page's colour; WebKit's set-up and its processes
  // start only after its first frame, so they do not hold that frame back.
  g_signal_connect_after(window_, "draw", G_CALLBACK(onFirstDraw), this);
  gtk_widget_show_all(GTK_WIDGET(window_));
  setIcon();
  gtk_window_present(window_);
}

gboolean GtkWindowHost::onFirstDraw(GtkWidget* window, cairo_t*, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(onFirstDraw), self);
  host->viewTask_ = g_idle_add(
      +[](gpointer self) {
        auto* host = static_cast<GtkWindowHost*>(self);
        host->viewTask_ = 0;
        host->createView();
        return G_SOURCE_REMOVE;
      },
      host);
  return FALSE;
}

void GtkWindowHost::setIcon() {
  GList* icons = windowIconPixbufs();
  if (icons == nullptr) return;
  gtk_window_set_icon_list(window_, icons);
  gtk_window_set_default_icon_list(icons);
  g_list_free_full(icons, g_object_unref);
}

void GtkWindowHost::onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self) {
  static_cast<GtkWindowHost*>(self)->pageProcessEnded(std::chrono::steady_clock::now());
}

void GtkWindowHost::loadPageImpl(std::string_view uri) { webkit_web_view_load_uri(view_, text(uri).c_str()); }

namespace {

struct PendingSave {
  std::string* lastFolder;
  SavePathHandler chosen;
};

void onSaveResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
  const std::unique_ptr<PendingSave> pending(static_cast<PendingSave*>(data));
  std::optional<std::filesystem::path> path;
  if (response == GTK_RESPONSE_ACCEPT) {
    const std::unique_ptr<char, GFreeDeleter> name(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
    if (name) {
      path = name.get();
      *pending->lastFolder = path->parent_path().string();
    }
  }
  g_object_unref(dialog);
  pending->chosen(path);
}

struct PendingPrint {
  BridgeReplyHandler done;
  std::string error;
};

void onPrintFailed(WebKitPrintOperation*, GError* error, gpointer data) {
  static_cast<PendingPrint*>(data)->error = error != nullptr ? error->message : "unknown";
}

// Comes after "failed" too; the operation ends here either way.
void onPrintFinished(WebKitPrintOperation* operation, gpointer data) {
  const std::unique_ptr<PendingPrint> pending(static_cast<PendingPrint*>(data));
  g_object_unref(operation);
  if (pending->error.empty()) {
    pending->done({true, std::nullopt, {}, "printed"});
  } else {
    pending->done({false, std::nullopt, "print failed: " + pending->error, {}});
  }
}

}  // namespace

void GtkWindowHost::chooseSavePathImpl(const std::string& fileName, const std::string& title,
                                       SavePathHandler chosen) {
  if (const auto folder = testSaveFolder()) {
    chosen(*folder / fileName);
    return;
  }
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(title.c_str(), window_, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  // The folder of the last save, else the user's documents.
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  const std::string folder = !lastSaveFolder_.empty() ? lastSaveFolder_
                             : documents              ? documents
                                                      : g_get_home_dir();
  gtk_file_chooser_set_current_folder(chooser, folder.c_str());
  gtk_file_chooser_set_current_name(chooser, fileName.c_str());
  auto* pending = new PendingSave{&lastSaveFolder_, std::move(chosen)};
  g_signal_connect(dialog, "response", G_CALLBACK(onSaveResponse), pending);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

// WebKit prints the page with its print style sheet; the reply waits until the pages
// have gone to the printer (or the file), or the user cancelled.
void GtkWindowHost::printPageImpl(BridgeReplyHandler done) {
  WebKitPrintOperation* operation = webkit_print_operation_new(view_);
  if (printSettings_ != nullptr) webkit_print_operation_set_print_settings(operation, printSettings_);
  auto* pending = new PendingPrint{std::move(done), {}};
  g_signal_connect(operation, "failed", G_CALLBACK(onPrintFailed), pending);
  g_signal_connect(operation, "finished", G_CALLBACK(onPrintFinished), pending);
  if (const auto file = testPrintFile()) {
    GtkPrintSettings* settings = gtk_print_settings_new();
    const std::unique_ptr<char, GFreeDeleter> uri(g_filename_to_uri(file->c_str(), nullptr, nullptr));
    gtk_print_settings_set_printer(settings, "Print to File");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
    webkit_print_operation_set_print_settings(operation, settings);
    g_object_unref(settings);
    webkit_print_operation_print(operation);
    return;
  }
  if (webkit_print_operation_run_dialog(operation, window_) == WEBKIT_PRINT_OPERATION_RESPONSE_CANCEL) {
    g_signal_handlers_disconnect_by_data(operation, pending);
    g_object_unref(operation);
    const std::unique_ptr<PendingPrint> cancelled(pending);
    cancelled->done({true, std::nullopt, {}, "cancelled"});
    return;
  }
  // The next print starts from the printer and options chosen this time.
  if (printSettings_ != nullptr) g_object_unref(printSettings_);
  printSettings_ = webkit_print_operation_get_print_settings(operation);
  if (printSettings_ != nullptr) g_object_ref(printSettings_);
}

void GtkWindowHost::minimizeImpl() { gtk_window_iconify(window_); }
void GtkWindowHost::maximizeImpl() { gtk_window_maximize(window_); }
void GtkWindowHost::unmaximizeImpl() { gtk_window_unmaximize(window_); }
bool GtkWindowHost::isMaximizedImpl() const { return gtk_window_is_maximized(window_); }
void GtkWindowHost::closeImpl() { gtk_window_close(window_); }

// The page's request travels through its web process, which a busy machine can hold
// up until the pointer has stopped or the button is up; the window then catches up
// with where the pointer went instead of staying behind.
void GtkWindowHost::startDraggingImpl() {
  if (pressedButton_ == GDK_BUTTON_PRIMARY) {
    dragRequested_ = true;
    moveIfDraggedFarEnough();
  } else if (travelUnclaimed_) {
    travelUnclaimed_ = false;
    moveWindowBy(lastMotion_.xRoot - pressedAt_.xRoot, lastMotion_.yRoot - pressedAt_.yRoot);
  }
}

bool GtkWindowHost::draggedFarEnough() const {
  return gtk_drag_check_threshold(GTK_WIDGET(view_), static_cast<int>(pressedAt_.x),
                                  static_cast<int>(pressedAt_.y), static_cast<int>(lastMotion_.x),
                                  static_cast<int>(lastMotion_.y));
}

void GtkWindowHost::moveIfDraggedFarEnough() {
  if (!dragRequested_ || pressedButton_ == 0 || !draggedFarEnough()) return;
  const guint button = pressedButton_;
  dragRequested_ = false;
  pressedButton_ = 0;  // the window manager takes the pointer; no release reaches us
  moveWindowBy(lastMotion_.xRoot - pressedAt_.xRoot, lastMotion_.yRoot - pressedAt_.yRoot);
  gtk_window_begin_move_drag(window_, static_cast<gint>(button), static_cast<gint>(lastMotion_.xRoot),
                             static_cast<gint>(lastMotion_.yRoot), lastMotion_.time);
}

// A maximised window is left to the window manager, which decides what dragging it means.
void GtkWindowHost::moveWindowBy(double dx, double dy) {
  if (gtk_window_is_maximized(window_)) return;
  gint x = 0;
  gint y = 0;
  gtk_window_get_position(window_, &x, &y);
  gtk_window_move(window_, x + static_cast<gint>(dx), y + static_cast<gint>(dy));
}

gboolean GtkWindowHost::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  host->dragRequested_ = false;
  if (event->type == GDK_BUTTON_PRESS) {
    host->travelUnclaimed_ = false;
    host->pressedButton_ = event->button;
    host->pressedAt_ = {event->x, event->y, event->x_root, event->y_root, event->time};
    host->lastMotion_ = host->pressedAt_;
  }
  return FALSE;
}

gboolean GtkWindowHost::onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  if (host->pressedButton_ == GDK_BUTTON_PRIMARY && event->button == GDK_BUTTON_PRIMARY) {
    host->lastMotion_ = {event->x, event->y, event->x_root, event->y_root, event->time};
    host->travelUnclaimed_ = !host->dragRequested_ && host->draggedFarEnough();
  }
  host->pressedButton_ = 0;
  host->dragRequested_ = false;
  return FALSE;
}

gboolean GtkWindowHost::onMotion(GtkWidget*, GdkEventMotion* event, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  if (host->pressedButton_ != 0) {
    host->lastMotion_ = {event->x, event->y, event->x_root, event->y_root, event->time};
    host->moveIfDraggedFarEnough();
  }
  return FALSE;
}

void GtkWindowHost::onSizeAllocate(GtkWidget*, GdkRectangle*, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  if (host->resizeTimer_ != 0) g_source_remove(host->resizeTimer_);
  host->resizeTimer_ = g_timeout_add(resizeSettleMs, onResizeSettled, host);
}

gboolean GtkWindowHost::onResizeSettled(gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  host->resizeTimer_ = 0;
  const int width = gtk_widget_get_allocated_width(GTK_WIDGET(host->view_));
  const int height = gtk_widget_get_allocated_height(GTK_WIDGET(host->view_));
  if (width == host->reportedWidth_ && height == host->reportedHeight_) return G_SOURCE_REMOVE;
  // The first settled size is the opening size, not a change.
  const bool opening = host->reportedWidth_ == 0;
  host->reportedWidth_ = width;
  host->reportedHeight_ = height;
  if (!opening) host->notifyPageResized();
  return G_SOURCE_REMOVE;
}

void GtkWindowHost::runPageScriptImpl(std::string_view script) {
  webkit_web_view_evaluate_javascript(view_, script.data(), static_cast<gssize>(script.size()), nullptr,
                                      nullptr, nullptr, nullptr, nullptr);
}

gboolean GtkWindowHost::onScriptMessage(WebKitUserContentManager*, JSCValue* message,
                                        WebKitScriptMessageReply* reply, gpointer self) {
  auto* host = static_cast<GtkWindowHost*>(self);
  // The handler exists only in the main view's content manager; the view only
  // ever shows the page origin, but a request is honoured only while it does.
  const char* shown = webkit_web_view_get_uri(host->view_);
  if (!shown || judgeNavigation(shown) != NavigationVerdict::load) {
    webkit_script_message_reply_return_error_message(reply, "not the page");
    return TRUE;
  }
  const std::unique_ptr<char, GFreeDeleter> json(jsc_value_to_json(message, 0));
  const std::string_view request = json ? std::string_view(json.get()) : std::string_view();
  JSCContext* js = jsc_value_get_context(message);
  if (answerTestRequest(request)) {
    sendReply(reply, js, {true, std::nullopt, {}, {}});
    return TRUE;
  }
  // The reply may come after a dialog: both it and the page's context are kept until then.
  webkit_script_message_reply_ref(reply);
  g_object_ref(js);
  host->answerRequest(request, [reply, js](const BridgeReply& answer) {
    sendReply(reply, js, answer);
    webkit_script_message_reply_unref(reply);
    g_object_unref(js);
  });
  return TRUE;
}

gboolean GtkWindowHost::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                       WebKitPolicyDecisionType type, gpointer self) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* host = static_cast<GtkWindowHost*>(self);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const auto verdict = judgeNavigation(uri ? uri : "");
  if (verdict == NavigationVerdict::load && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  if (verdict == NavigationVerdict::openInBrowser && webkit_navigation_action_is_user_gesture(action)) {
    gtk_show_uri_on_window(host->window_, uri, GDK_CURRENT_TIME, nullptr);
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

}  // namespace tallyfold
