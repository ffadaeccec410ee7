// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#pragma once
#include <filesystem>

#include "host/gtk/gtk_compat.hpp"
#include "host/host_config.hpp"
#include "host/window_host.hpp"

namespace tallyfold {

// The main window: client-side decorations with the title bar hidden, so the
// page draws its own while the toolkit keeps the shadow and resize edges.
class GtkWindowHost final : public WindowHost {
 public:
  // Makes the web context when the view is created; the view keeps it.
  using ContextFactory = WebKitWebContext* (*)(const HostConfig& config);

  // backgroundFile keeps the page's background colour for the next start.
  GtkWindowHost(const HostConfig& config, std::filesystem::path backgroundFile, ContextFactory newContext);
  ~GtkWindowHost() override;

  // Shows the window, then creates the view and starts loading the page.
  void open();

 protected:
  void minimizeImpl() override;
  void maximizeImpl() override;
  void unmaximizeImpl() override;
  bool isMaximizedImpl() const override;
  void closeImpl() override;
  void startDraggingImpl() override;
  void runPageScriptImpl(std::string_view script) override;
  bool rememberBackgroundImpl(Rgb color) override;
  void loadPageImpl(std::string_view uri) override;
  void chooseSavePathImpl(const std::string& fileName, const std::string& title,
                          SavePathHandler chosen) override;
  void printPageImpl(BridgeReplyHandler done) override;

 private:
  struct Pointer {
    double x = 0, y = 0, xRoot = 0, yRoot = 0;
    guint32 time = 0;
  };

  static gboolean onScriptMessage(WebKitUserContentManager*, JSCValue* message,
                                  WebKitScriptMessageReply* reply, gpointer self);
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
  static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
  static void onSizeAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self);
  static gboolean onResizeSettled(gpointer self);
  static void onDestroyed(GtkWidget*, gpointer self);
  static gboolean onFirstDraw(GtkWidget* window, cairo_t*, gpointer self);
  static void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self);

  void createView();
  void paintBackground(Rgb color);
  bool draggedFarEnough() const;
  void moveIfDraggedFarEnough();
  void moveWindowBy(double dx, double dy);
  void setIcon();

  HostConfig config_;
  std::filesystem::path backgroundFile_;
  ContextFactory newContext_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;  // made after the window's first frame
  guint viewTask_ = 0;
  GtkCssProvider* background_ = nullptr;
  GdkRGBA backgroundRgba_{};
  // The folder of the last save and the last print's settings, for the next one.
  std::string lastSaveFolder_;
  GtkPrintSettings* printSettings_ = nullptr;

  // A drag starts only once the page asked for it and the held left button has
  // then moved a few pixels, so the two presses of a double click never move
  // the window and the maximise toggle does not race a drag.
  guint pressedButton_ = 0;
  Pointer pressedAt_;
  Pointer lastMotion_;
  bool dragRequested_ = false;
  // A left press that travelled and ended before the page's request for it came.
  bool travelUnclaimed_ = false;

  guint resizeTimer_ = 0;
  int reportedWidth_ = 0;
  int reportedHeight_ = 0;
};

}  // namespace tallyfold
