#pragma once
#include <string_view>

namespace tallyfold {

// The private origin the page is served from. The scheme is registered as
// secure so that the page counts as a secure context (clipboard writes).
inline constexpr std::string_view pageScheme = "app";
inline constexpr std::string_view pageOrigin = "app://localhost";
inline constexpr std::string_view pageStartUri = "app://localhost/";
// The start page again after its web process ended: once, or a second time within a minute.
inline constexpr std::string_view pageRestartedUri = "app://localhost/#restarted";
inline constexpr std::string_view pageStoppedUri = "app://localhost/#stopped";

}  // namespace tallyfold
