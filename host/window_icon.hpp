#pragma once
#include <span>

namespace tallyfold {

// One square rendering of /logo.svg, made at build time. The bytes stay PNG: each
// platform backend decodes them with its own toolkit.
struct IconPng {
  int size;
  std::span<const unsigned char> png;
};

// The window icon at 32, 16, 24, 48, 64 and 256 pixels: the size window
// managers show first leads.
std::span<const IconPng> windowIconPngs();

}  // namespace tallyfold
