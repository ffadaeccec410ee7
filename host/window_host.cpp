#include "host/window_host.hpp"

#include "host/bridge_request.hpp"
#include "host/page_origin.hpp"

namespace tallyfold {

void WindowHost::toggleMaximize() {
  if (isMaximized()) {
    unmaximize();
  } else {
    maximize();
  }
}

void WindowHost::notifyPageResized() {
  runPageScriptImpl("document.dispatchEvent(new CustomEvent(\"tallyfold-host-resized\"))");
}

void WindowHost::pageProcessEnded(std::chrono::steady_clock::time_point now) {
  const bool again = lastPageProcessEnd_ && now - *lastPageProcessEnd_ < std::chrono::minutes(1);
  lastPageProcessEnd_ = now;
  loadPageImpl(again ? pageStoppedUri : pageRestartedUri);
}

BridgeReply WindowHost::answerRequest(std::string_view json) {
  const auto request = parseBridgeRequest(json);
  if (!request.op) return {false, std::nullopt, request.error};
  switch (*request.op) {
    case WindowOp::minimize: minimize(); break;
    case WindowOp::maximize: maximize(); break;
    case WindowOp::unmaximize: unmaximize(); break;
    case WindowOp::isMaximized: return {true, isMaximized(), {}};
    case WindowOp::close: close(); break;
    case WindowOp::startDragging: startDragging(); break;
    case WindowOp::toggleMaximize: toggleMaximize(); break;
    case WindowOp::rememberBackground:
      if (!rememberBackground(*request.color)) return {false, std::nullopt, "colour not kept"};
      break;
  }
  return {true, std::nullopt, {}};
}

}  // namespace tallyfold
