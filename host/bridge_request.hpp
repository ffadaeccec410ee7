#pragma once
#include <optional>
#include <string_view>

#include "host/window_background.hpp"

namespace tallyfold {

// What the page may ask of its window. Anything else (set the title, resize,
// move, ...) is refused. rememberBackground carries the page's background colour,
// which the next start shows before the page exists.
enum class WindowOp {
  minimize,
  maximize,
  unmaximize,
  isMaximized,
  close,
  startDragging,
  toggleMaximize,
  rememberBackground,
};

struct ParsedRequest {
  std::optional<WindowOp> op;
  std::optional<Rgb> color;  // the colour of rememberBackground
  std::string_view error;    // set when op is empty
};

// The operation name of a request serialised as JSON, which must be exactly an
// object with the one string member "op"; nothing for any other shape.
// parseBridgeRequest also takes the one string member after "op" that an
// operation with an argument needs ({"op":"rememberBackground","color":"#rrggbb"}).
std::optional<std::string_view> requestedOpName(std::string_view json);

ParsedRequest parseBridgeRequest(std::string_view json);

}  // namespace tallyfold
