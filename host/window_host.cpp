/*
 * Turns the page's JSON requests into calls on the backend's hooks and the results into replies.
 * The entry with a handler deals with print and saveTable itself and passes the rest to the entry
 * that returns its reply at once. The time of the last page process end is the one piece of state
 * kept between calls.
 */
#include "host/window_host.hpp"

#include <memory>

#include "host/bridge_request.hpp"
#include "host/page_origin.hpp"
#include "host/save_table_request.hpp"
#include "host/table_file.hpp"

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
  // Exactly 60 s no longer counts as again. The first end has nothing to compare with and restarts
  // the page.
  const bool again = lastPageProcessEnd_ && now - *lastPageProcessEnd_ < std::chrono::minutes(1);
  // Updated in both cases, so ends that keep coming less than a minute apart keep showing the
  // message.
  lastPageProcessEnd_ = now;
  loadPageImpl(again ? pageStoppedUri : pageRestartedUri);
}

void WindowHost::answerRequest(std::string_view json, const BridgeReplyHandler& done) {
  if (requestedOpName(json) == "print") {
    printPageImpl(done);
    return;
  }
  auto save = parseSaveTableRequest(json);
  if (!save.isSaveTable) {
    done(answerRequest(json));
    return;
  }
  // Meant as saveTable but not usable: answered here, before a dialog opens.
  if (!save.request) {
    done({false, std::nullopt, std::string(save.error), {}});
    return;
  }
  // The dialog may answer after this call has returned, so the handler shares ownership of the
  // request and copies done. std::function also needs a handler that can be copied.
  auto request = std::make_shared<const SaveTableRequest>(std::move(*save.request));
  chooseSavePathImpl(request->fileName, request->dialogTitle,
                     [request, done](std::optional<std::filesystem::path> path) {
                       if (!path) {
                         done({true, std::nullopt, {}, "cancelled"});
                         return;
                       }
                       // An empty text means the file was written.
                       const auto error = saveTableFile(*path, *request);
                       if (!error.empty()) {
                         done({false, std::nullopt, "write failed: " + error, {}});
                         return;
                       }
                       done({true, std::nullopt, {}, "saved"});
                     });
}

BridgeReply WindowHost::answerRequest(std::string_view json) {
  const auto request = parseBridgeRequest(json);
  if (!request.op) return {false, std::nullopt, std::string(request.error), {}};
  switch (*request.op) {
    case WindowOp::minimize: minimize(); break;
    case WindowOp::maximize: maximize(); break;
    case WindowOp::unmaximize: unmaximize(); break;
    case WindowOp::isMaximized: return {true, isMaximized(), {}, {}};
    case WindowOp::close: close(); break;
    case WindowOp::startDragging: startDragging(); break;
    case WindowOp::toggleMaximize: toggleMaximize(); break;
    case WindowOp::rememberBackground:
      // Relies on parseBridgeRequest setting color whenever it returns this operation.
      if (!rememberBackground(*request.color)) return {false, std::nullopt, "colour not kept", {}};
      break;
  }
  return {true, std::nullopt, {}, {}};
}

}  // namespace tallyfold
