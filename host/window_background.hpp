#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallyfold {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The dark theme's page background, which a first start shows.
inline constexpr Rgb defaultWindowBackground{0x12, 0x13, 0x1f};

// The file beside the page's storage in which the host keeps the page's background
// colour, so that the next start can show its window in it before any page exists.
inline constexpr std::string_view windowBackgroundFileName = "window-background";

// Exactly "#rrggbb" (either case); nothing for any other text.
std::optional<Rgb> parseHexColor(std::string_view text);
// "#rrggbb" in lower case.
std::string hexColor(Rgb color);

// The remembered colour, or the default when the file is missing, unreadable or holds
// anything but one colour.
Rgb loadWindowBackground(const std::filesystem::path& file);
// Replaces the file at once (written beside it, then renamed), creating its folder;
// false when it could not be written.
bool storeWindowBackground(const std::filesystem::path& file, Rgb color);

}  // namespace tallyfold
