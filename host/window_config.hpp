#pragma once
#include <string_view>

namespace tallyfold {

// The one window. Sizes are logical pixels of the page area, without the
// shadow margins a toolkit may add around it.
struct WindowConfig {
  std::string_view label;
  std::string_view title;
  std::string_view startPage;
  int width;
  int height;
  int minWidth;
  int minHeight;
  bool centred;
  bool nativeTitleBar;
  bool resizable;
  bool inTaskbar;
  bool developerTools;
  bool zoomKeys;
};

inline constexpr WindowConfig mainWindowConfig{
    .label = "main",
    .title = "Tallyfold",
    .startPage = "/index.html",
    .width = 1100,
    .height = 760,
    .minWidth = 880,
    .minHeight = 560,
    .centred = true,
    .nativeTitleBar = false,
    .resizable = true,
    .inTaskbar = true,
    .developerTools = false,
    .zoomKeys = false,
};

}  // namespace tallyfold
