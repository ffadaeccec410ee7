#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/window_background.hpp"

namespace tallyfold {

struct BridgeReply {
  bool ok;
  std::optional<bool> value;  // the answer of isMaximized; nothing for the others
  std::string error;          // set when not ok
  std::string outcome;        // saveTable and print: "saved" / "printed" or "cancelled"
};

using BridgeReplyHandler = std::function<void(const BridgeReply&)>;
using SavePathHandler = std::function<void(std::optional<std::filesystem::path>)>;

// The seam between the page's window requests and a platform's window. Each
// public operation forwards to one hook that a backend (host/gtk/, ...) implements.
class WindowHost {
 public:
  WindowHost() = default;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  virtual ~WindowHost() = default;

  void minimize() { minimizeImpl(); }
  void maximize() { maximizeImpl(); }
  void unmaximize() { unmaximizeImpl(); }
  bool isMaximized() const { return isMaximizedImpl(); }
  void toggleMaximize();
  void close() { closeImpl(); }
  void startDragging() { startDraggingImpl(); }
  // Shows the colour behind the page now and at the next start; false when it could
  // not be kept for the next start.
  bool rememberBackground(Rgb color) { return rememberBackgroundImpl(color); }

  // Called by the backend once a size change has settled.
  void notifyPageResized();

  // Called by the backend when the page's web process has ended without being asked
  // to: the start page comes back marked so that it says what happened. A second end
  // within a minute of the last means reloading does not help, and the page then shows
  // only a message with a button to try again.
  void pageProcessEnded(std::chrono::steady_clock::time_point now);

  // Carries out one request of the page, given as JSON; a request that is not
  // exactly a known operation is refused and changes nothing.
  BridgeReply answerRequest(std::string_view json);

  // The same for every operation the page may ask for, including the two that wait for
  // a dialog and answer later through `done`: saveTable (the save dialog, then the file
  // written where the user chose) and print (the print dialog for the page).
  void answerRequest(std::string_view json, const BridgeReplyHandler& done);

 protected:
  virtual void minimizeImpl() = 0;
  virtual void maximizeImpl() = 0;
  virtual void unmaximizeImpl() = 0;
  virtual bool isMaximizedImpl() const = 0;
  virtual void closeImpl() = 0;
  virtual void startDraggingImpl() = 0;
  virtual bool rememberBackgroundImpl(Rgb color) = 0;
  virtual void runPageScriptImpl(std::string_view script) = 0;
  virtual void loadPageImpl(std::string_view uri) = 0;
  // The save dialog titled `title`, suggesting `fileName`; `chosen` gets the path the
  // user confirmed, or nothing when the dialog was cancelled.
  virtual void chooseSavePathImpl(const std::string& fileName, const std::string& title,
                                  SavePathHandler chosen) = 0;
  // The print dialog for the page as shown; `done` gets "printed" or "cancelled", or
  // the failure.
  virtual void printPageImpl(BridgeReplyHandler done) = 0;

 private:
  std::optional<std::chrono::steady_clock::time_point> lastPageProcessEnd_;
};

}  // namespace tallyfold
