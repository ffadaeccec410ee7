#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace tallyfold {

// One file of the page, stored Brotli-compressed inside the executable.
struct PageFile {
  std::string_view path;  // begins with "/"
  std::size_t plainSize;
  std::span<const unsigned char> compressed;
};

// The table written at build time by host/embed/embed_page_files.cpp.
std::span<const PageFile> embeddedPageFiles();

}  // namespace tallyfold
