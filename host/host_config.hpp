#pragma once
#include <optional>
#include <span>

#include "host/app_identity.hpp"
#include "host/page_files.hpp"
#include "host/window_config.hpp"

namespace tallyfold {

// Everything the host needs before the window exists.
struct HostConfig {
  AppIdentity identity;
  WindowConfig window;
  std::span<const PageFile> pages;
};

// Nothing when the page table cannot serve the window's start page.
std::optional<HostConfig> assembleHostConfig(std::span<const PageFile> pages);

}  // namespace tallyfold
