#pragma once
#include <string_view>

namespace tallyfold {

// The private origin the page is served from. The scheme is registered as
// secure so that the page counts as a secure context (clipboard writes).
inline constexpr std::string_view pageScheme = "app";
inline constexpr std::string_view pageOrigin = "app://localhost";
inline constexpr std::string_view pageStartUri = "app://localhost/";

}  // namespace tallyfold
