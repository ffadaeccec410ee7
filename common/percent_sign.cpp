/*
 * Copies the text piece by piece, writing one byte for each three-byte full-width sign, so the
 * output never outgrows the space reserved.
 */
#include "common/percent_sign.hpp"

namespace tallyfold {

namespace {

constexpr std::string_view fullWidthPercent = "\uFF05";

}  // namespace

std::string withAsciiPercent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (true) {
    const std::size_t pos = text.find(fullWidthPercent);
    out.append(text.substr(0, pos));
    if (pos == std::string_view::npos) return out;
    out += '%';
    text.remove_prefix(pos + fullWidthPercent.size());
  }
}

}  // namespace tallyfold
