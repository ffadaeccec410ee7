/*
 * Cuts pasted text into numbered, trimmed views and picks a clamped run of them; the text and the
 * lines must outlive the results.
 */
#include "common/pasted_lines.hpp"

#include <algorithm>
#include <cmath>

#include "common/white_space.hpp"

namespace tallyfold {

std::vector<PastedLine> splitPastedLines(std::string_view text) {
  std::vector<PastedLine> lines;
  int number = 1;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // The carriage return of CR LF is white space, so trimming takes it off.
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    lines.push_back({number++, trimWhiteSpace(line)});
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

std::span<const PastedLine> pastedLinesPiece(std::span<const PastedLine> lines, double first, double count) {
  const double size = static_cast<double>(lines.size());
  // Clamping comes before the casts, since converting an out-of-range double to size_t is
  // undefined. With 5 lines, first 3.7 and count 10 give from 3 and taken 2.
  const double from = std::clamp(std::isfinite(first) ? std::floor(first) : size, 0.0, size);
  const double taken = std::clamp(std::isfinite(count) ? std::floor(count) : 0.0, 0.0, size - from);
  return lines.subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(taken));
}

}  // namespace tallyfold
