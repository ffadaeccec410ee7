/*
 * Answers a page URI from the compressed table. The URI is cut down to its path, "/" becomes the
 * index page, and the matching file is unpacked into memory anew for each request. A failed step
 * becomes a plain-text response with its status, so the caller has no separate error path.
 */
#include "host/page_serving.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

#include "host/page_origin.hpp"

namespace tallyfold {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> contentTypes{{
    {".html", "text/html"},
    {".js", "text/javascript"},
    {".css", "text/css"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".wasm", "application/wasm"},
    {".json", "application/json"},
}};

constexpr std::string_view indexPath = "/index.html";

PageResponse plainResponse(int status, std::string_view text) {
  return {status, "text/plain", std::vector<unsigned char>(text.begin(), text.end())};
}

}  // namespace

std::string_view contentTypeForPath(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  // The dot has to follow the last slash: in "/a.b/file" it belongs to the folder, so the file has
  // no extension.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    const auto extension = path.substr(dot);
    for (const auto& [known, type] : contentTypes) {
      if (extension == known) return type;
    }
  }
  return "application/octet-stream";
}

std::optional<std::string_view> pagePathOfUri(std::string_view uri) {
  if (!uri.starts_with(pageOrigin)) return std::nullopt;
  auto path = uri.substr(pageOrigin.size());
  if (!path.starts_with('/')) return std::nullopt;  // "app://localhost.evil/" or a port
  return path.substr(0, path.find_first_of("?#"));
}

std::optional<std::vector<unsigned char>> decompressPageFile(const PageFile& file) {
  std::vector<unsigned char> plain(file.plainSize);
  std::size_t written = plain.size();
  const auto result =
      BrotliDecoderDecompress(file.compressed.size(), file.compressed.data(), &written, plain.data());
  // The decoder fails when the data needs more than plainSize bytes; when it yields fewer, only
  // the written count shows it.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || written != plain.size()) return std::nullopt;
  return plain;
}

PageResponse servePageRequest(std::span<const PageFile> files, std::string_view uri) {
  auto path = pagePathOfUri(uri);
  if (!path) return plainResponse(404, "Not found");
  if (*path == "/") path = indexPath;
  const auto file = std::ranges::find(files, *path, &PageFile::path);
  if (file == files.end()) return plainResponse(404, "Not found");
  auto plain = decompressPageFile(*file);
  if (!plain) return plainResponse(500, "Damaged page file");
  return {200, contentTypeForPath(file->path), std::move(*plain)};
}

}  // namespace tallyfold
