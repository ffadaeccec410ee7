/*
 * Converts a colour to and from "#rrggbb" and keeps one such line in a file. Loading never reports
 * an error: whatever cannot be parsed becomes the default. Storing writes a second file and
 * renames it, so a reader finds either the old colour or the new one.
 */
#include "host/window_background.hpp"

#include <array>
#include <fstream>
#include <system_error>

namespace tallyfold {
namespace {

std::optional<std::uint8_t> hexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

// Longer than any colour with its line end: a larger file is not ours.
constexpr std::size_t largestFile = 16;

}  // namespace

std::optional<Rgb> parseHexColor(std::string_view text) {
  // Checking the length first makes the fixed indexes below valid, up to text[6].
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::array<std::uint8_t, 3> channels{};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const auto high = hexDigit(text[1 + 2 * i]);
    const auto low = hexDigit(text[2 + 2 * i]);
    if (!high || !low) return std::nullopt;
    // For "a0" this is 10 * 16 + 0 = 160.
    channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

std::string hexColor(Rgb color) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t channel : {color.red, color.green, color.blue}) {
    text += digits[channel / 16];
    text += digits[channel % 16];
  }
  return text;
}

Rgb loadWindowBackground(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // One byte more than the limit, so a full buffer reveals a file that is too long without reading
  // the rest.
  std::array<char, largestFile + 1> buffer{};
  in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  // Zero when the file could not be opened; the empty text then fails to parse and gives the
  // default.
  const auto size = static_cast<std::size_t>(in.gcount());
  if (size > largestFile) return defaultWindowBackground;
  std::string_view text(buffer.data(), size);
  if (text.ends_with('\n')) text.remove_suffix(1);
  return parseHexColor(text).value_or(defaultWindowBackground);
}

bool storeWindowBackground(const std::filesystem::path& file, Rgb color) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return false;
  auto scratch = file;
  scratch += ".new";
  {
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    out << hexColor(color) << '\n';
    // Flushing brings out write errors while the old file is still untouched.
    if (!out.flush()) return false;
  }
  std::filesystem::rename(scratch, file, error);
  if (!error) return true;
  std::filesystem::remove(scratch, error);
  return false;
}

}  // namespace tallyfold
