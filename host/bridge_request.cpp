#include "host/bridge_request.hpp"

#include <array>
#include <utility>

namespace tallyfold {
namespace {

constexpr std::array<std::pair<std::string_view, WindowOp>, 7> windowOps{{
    {"minimize", WindowOp::minimize},
    {"maximize", WindowOp::maximize},
    {"unmaximize", WindowOp::unmaximize},
    {"isMaximized", WindowOp::isMaximized},
    {"close", WindowOp::close},
    {"startDragging", WindowOp::startDragging},
    {"toggleMaximize", WindowOp::toggleMaximize},
}};

// A cursor over the request text; each step consumes its token or fails.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool literal(std::string_view token) {
    skipSpace();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  // A string without escapes or control characters: an escaped name can never
  // be one of ours, so refusing it loses nothing.
  std::optional<std::string_view> plainString() {
    if (!literal("\"")) return std::nullopt;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
      const auto c = static_cast<unsigned char>(rest_[i]);
      if (c == '"') {
        const auto text = rest_.substr(0, i);
        rest_.remove_prefix(i + 1);
        return text;
      }
      if (c == '\\' || c < 0x20) return std::nullopt;
    }
    return std::nullopt;
  }

  bool atEnd() {
    skipSpace();
    return rest_.empty();
  }

 private:
  void skipSpace() {
    while (!rest_.empty() && (rest_[0] == ' ' || rest_[0] == '\t' || rest_[0] == '\n' || rest_[0] == '\r')) {
      rest_.remove_prefix(1);
    }
  }

  std::string_view rest_;
};

}  // namespace

std::optional<std::string_view> requestedOpName(std::string_view json) {
  Reader reader(json);
  if (!reader.literal("{") || !reader.literal("\"op\"") || !reader.literal(":")) return std::nullopt;
  const auto name = reader.plainString();
  if (!name || !reader.literal("}") || !reader.atEnd()) return std::nullopt;
  return name;
}

ParsedRequest parseBridgeRequest(std::string_view json) {
  const auto name = requestedOpName(json);
  if (!name) return {std::nullopt, "malformed request"};
  for (const auto& [known, op] : windowOps) {
    if (*name == known) return {op, {}};
  }
  return {std::nullopt, "unknown operation"};
}

}  // namespace tallyfold
