#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace tallyfold {

// One square rendering of /logo.svg, made at build time.
struct IconPng {
  int size;
  std::span<const unsigned char> png;
};

// The window icon at 32, 16, 24, 48, 64 and 256 pixels: the size window
// managers show first leads.
std::span<const IconPng> windowIconPngs();

// Straight (not premultiplied) RGBA, rows top to bottom, no row padding.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// An empty image when the bytes are not a readable PNG.
RgbaImage decodePng(std::span<const unsigned char> png);

}  // namespace tallyfold
