#pragma once
#include <string_view>

namespace tallyfold {

// Fixed in the executable; the identifier also names the per-user data folders.
struct AppIdentity {
  std::string_view name;
  std::string_view version;
  std::string_view identifier;
};

inline constexpr AppIdentity appIdentity{"Tallyfold", "0.1.0", "com.vormelt.tallyfold"};

}  // namespace tallyfold
