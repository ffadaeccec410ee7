#include "host/bridge_request.hpp"

#include <array>
#include <utility>

namespace tallyfold {
namespace {

struct KnownOp {
  std::string_view name;
  WindowOp op;
  std::string_view argument;  // the name of its one string member after "op", if any
};

constexpr std::array<KnownOp, 8> windowOps{{
    {"minimize", WindowOp::minimize, {}},
    {"maximize", WindowOp::maximize, {}},
    {"unmaximize", WindowOp::unmaximize, {}},
    {"isMaximized", WindowOp::isMaximized, {}},
    {"close", WindowOp::close, {}},
    {"startDragging", WindowOp::startDragging, {}},
    {"toggleMaximize", WindowOp::toggleMaximize, {}},
    {"rememberBackground", WindowOp::rememberBackground, "color"},
}};

struct RawRequest {
  std::string_view name;
  std::optional<std::pair<std::string_view, std::string_view>> member;  // key, value
};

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

// {"op":"name"} or {"op":"name","key":"value"}, with plain strings only. The members
// may come in either order: WebKit does not keep the page object's order on its way
// to this process.
std::optional<RawRequest> readRequest(std::string_view json) {
  Reader reader(json);
  if (!reader.literal("{")) return std::nullopt;
  std::optional<std::string_view> name;
  RawRequest request;
  do {
    const auto key = reader.plainString();
    if (!key || !reader.literal(":")) return std::nullopt;
    const auto value = reader.plainString();
    if (!value) return std::nullopt;
    if (*key == "op") {
      if (name) return std::nullopt;
      name = *value;
    } else {
      if (request.member) return std::nullopt;
      request.member.emplace(*key, *value);
    }
  } while (reader.literal(","));
  if (!name || !reader.literal("}") || !reader.atEnd()) return std::nullopt;
  request.name = *name;
  return request;
}

}  // namespace

std::optional<std::string_view> requestedOpName(std::string_view json) {
  const auto request = readRequest(json);
  if (!request || request->member) return std::nullopt;
  return request->name;
}

ParsedRequest parseBridgeRequest(std::string_view json) {
  const auto request = readRequest(json);
  if (!request) return {std::nullopt, std::nullopt, "malformed request"};
  for (const auto& known : windowOps) {
    if (request->name != known.name) continue;
    if (known.argument.empty()) {
      if (request->member) return {std::nullopt, std::nullopt, "malformed request"};
      return {known.op, std::nullopt, {}};
    }
    if (!request->member || request->member->first != known.argument) {
      return {std::nullopt, std::nullopt, "malformed request"};
    }
    const auto color = parseHexColor(request->member->second);
    if (!color) return {std::nullopt, std::nullopt, "invalid colour"};
    return {known.op, color, {}};
  }
  // No operation takes a member besides "op" unless it is named above.
  if (request->member) return {std::nullopt, std::nullopt, "malformed request"};
  return {std::nullopt, std::nullopt, "unknown operation"};
}

}  // namespace tallyfold
