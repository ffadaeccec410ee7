#include "host/window_icon.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace tallyfold {
namespace {

// Geometry in icon pixels; page/logo.svg draws the same shapes scaled by 32.
struct Colour {
  float r, g, b;
};
constexpr Colour coral{232, 72, 63};
constexpr Colour highlight{247, 160, 154};

// Shapes sit on whole pixels so that the 32-pixel image stays crisp.
constexpr float rodX[] = {9.0f, 16.0f, 23.0f};
constexpr float rodHalfWidth = 1.0f;
constexpr float beadRx = 3.0f, beadRy = 1.5f;
// Upper deck: one bead per rod, resting at the top or pushed to the beam.
constexpr float upperBeadY[] = {6.5f, 9.5f, 6.5f};
// Lower deck: three beads per rod, some pushed up to the beam.
constexpr float lowerBeadY[][3] = {{14.5f, 22.5f, 25.5f}, {14.5f, 17.5f, 25.5f}, {19.5f, 22.5f, 25.5f}};

bool inRoundedRect(float x, float y, float left, float top, float right, float bottom, float radius) {
  if (x < left || x > right || y < top || y > bottom) return false;
  const float dx = std::max({left + radius - x, 0.0f, x - (right - radius)});
  const float dy = std::max({top + radius - y, 0.0f, y - (bottom - radius)});
  return dx * dx + dy * dy <= radius * radius;
}

bool inEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float u = (x - cx) / rx;
  const float v = (y - cy) / ry;
  return u * u + v * v <= 1.0f;
}

// The colour of the topmost shape at one sample point, if any.
std::optional<Colour> sample(float x, float y) {
  const auto bead = [&](float cx, float cy) -> std::optional<Colour> {
    if (inEllipse(x, y, cx - 1.2f, cy - 0.6f, 1.4f, 0.55f)) return highlight;
    if (inEllipse(x, y, cx, cy, beadRx, beadRy)) return coral;
    return std::nullopt;
  };
  for (std::size_t rod = 0; rod < std::size(rodX); ++rod) {
    if (auto c = bead(rodX[rod], upperBeadY[rod])) return c;
    for (float cy : lowerBeadY[rod]) {
      if (auto c = bead(rodX[rod], cy)) return c;
    }
  }
  const bool frame = inRoundedRect(x, y, 2.0f, 3.0f, 30.0f, 29.0f, 2.0f) &&
                     !inRoundedRect(x, y, 4.0f, 5.0f, 28.0f, 27.0f, 0.0f);
  const bool beam = x >= 2.0f && x <= 30.0f && y >= 11.0f && y <= 13.0f;
  const bool rod = std::ranges::any_of(rodX, [&](float rx) { return std::fabs(x - rx) <= rodHalfWidth; }) &&
                   y >= 4.0f && y <= 28.0f;
  if (frame || beam || rod) return coral;
  return std::nullopt;
}

}  // namespace

std::array<std::uint8_t, windowIconSize * windowIconSize * 4> windowIconRgba() {
  constexpr int grid = 4;  // samples per pixel side, for smooth edges
  std::array<std::uint8_t, windowIconSize * windowIconSize * 4> pixels{};
  for (int py = 0; py < windowIconSize; ++py) {
    for (int px = 0; px < windowIconSize; ++px) {
      Colour sum{0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < grid; ++sy) {
        for (int sx = 0; sx < grid; ++sx) {
          const auto c = sample(static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / grid,
                                static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / grid);
          if (!c) continue;
          sum = {sum.r + c->r, sum.g + c->g, sum.b + c->b};
          ++covered;
        }
      }
      if (covered == 0) continue;
      const auto channel = [&](float total) {
        return static_cast<std::uint8_t>(std::lround(total / static_cast<float>(covered)));
      };
      auto* out = &pixels[static_cast<std::size_t>((py * windowIconSize + px) * 4)];
      out[0] = channel(sum.r);
      out[1] = channel(sum.g);
      out[2] = channel(sum.b);
      out[3] = static_cast<std::uint8_t>(std::lround(255.0f * static_cast<float>(covered) / (grid * grid)));
    }
  }
  return pixels;
}

}  // namespace tallyfold
