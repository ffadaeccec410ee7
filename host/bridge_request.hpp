#pragma once
#include <optional>
#include <string_view>

namespace tallyfold {

// What the page may ask of its window. Anything else (set the title, resize,
// move, ...) is refused.
enum class WindowOp { minimize, maximize, unmaximize, isMaximized, close, startDragging, toggleMaximize };

struct ParsedRequest {
  std::optional<WindowOp> op;
  std::string_view error;  // set when op is empty
};

// The operation name of a request serialised as JSON, which must be exactly an
// object with the one string member "op"; nothing for any other shape.
std::optional<std::string_view> requestedOpName(std::string_view json);

ParsedRequest parseBridgeRequest(std::string_view json);

}  // namespace tallyfold
