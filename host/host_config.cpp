/*
 * Joins the fixed identity and window settings with the page table, provided the table lists the
 * start page.
 */
#include "host/host_config.hpp"

#include <algorithm>

namespace tallyfold {

std::optional<HostConfig> assembleHostConfig(std::span<const PageFile> pages) {
  if (std::ranges::find(pages, mainWindowConfig.startPage, &PageFile::path) == pages.end()) {
    return std::nullopt;
  }
  return HostConfig{appIdentity, mainWindowConfig, pages};
}

}  // namespace tallyfold
