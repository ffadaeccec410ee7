#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/page_files.hpp"

namespace tallyfold {

struct PageResponse {
  int status;  // 200, 404, or 500 when a stored file does not decompress
  std::string_view contentType;
  std::vector<unsigned char> body;
};

// "text/html" for "/index.html" and so on; "application/octet-stream" for an
// extension the page does not use.
std::string_view contentTypeForPath(std::string_view path);

// The path part of a URI of the page origin, without query and fragment;
// nothing for any other origin.
std::optional<std::string_view> pagePathOfUri(std::string_view uri);

// Looks the path up exactly as written: there is no file system behind the
// table, and no decoding, so "..", "%2e%2e" and the like simply match nothing.
PageResponse servePageRequest(std::span<const PageFile> files, std::string_view uri);

std::optional<std::vector<unsigned char>> decompressPageFile(const PageFile& file);

}  // namespace tallyfold
