/*
 * Exercises the way from a requested URI to a response, using a small page table built in memory.
 * contentTypeForPath and pagePathOfUri are tested alone, then servePageRequest, which has to find
 * the path in the table, decompress its Brotli bytes and answer 200, 404 or 500. The fixture
 * compresses its own files, so the bodies can be compared with plain text known in advance.
 */
#include "host/page_serving.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyfold {
namespace {

// Compresses the text into one Brotli stream. The encoder takes size as the room in out and
// overwrites it with the number of bytes written, hence the resize afterwards.
std::vector<unsigned char> brotli(std::string_view plain) {
  std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(plain.size()) + 16);
  std::size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                                    plain.size(), reinterpret_cast<const uint8_t*>(plain.data()), &size,
                                    out.data()));
  out.resize(size);
  return out;
}

std::string bodyText(const PageResponse& response) { return {response.body.begin(), response.body.end()}; }

class PageServingTest : public testing::Test {
 protected:
  const std::vector<unsigned char> index_ = brotli("<!doctype html><title>t</title>");
  const std::vector<unsigned char> script_ = brotli("export const x = 1;");
  const std::vector<unsigned char> empty_ = brotli("");
  // Declared after the three vectors because members are initialised in declaration order and
  // these entries are built from them. The number is the length of the plain text, not of the
  // compressed bytes: 31 for the index page, 19 for the script.
  const std::vector<PageFile> files_{
      {"/index.html", 31, index_},
      {"/assets/shell/main.js", 19, script_},
      {"/assets/empty.css", 0, empty_},
  };
};

TEST(ContentTypeForPath, followsTheExtensionOfTheLastPathSegment) {
  // The extension is matched with its case and only in the last segment: /assets.js/readme has its
  // dot in the folder name, so it falls back to application/octet-stream, as .HTML and .bak do.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/index.html", "text/html"},
      {"/assets/shell/main.js", "text/javascript"},
      {"/assets/style.css", "text/css"},
      {"/logo.svg", "image/svg+xml"},
      {"/vormelt.png", "image/png"},
      {"/assets/engine/tallyfold-engine.wasm", "application/wasm"},
      {"/data.json", "application/json"},
      {"/LICENSE", "application/octet-stream"},
      {"/assets.js/readme", "application/octet-stream"},
      {"/index.HTML", "application/octet-stream"},
      {"/index.html.bak", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(contentTypeForPath(path), type) << path;
}

TEST(PagePathOfUri, keepsThePathOfThePageOriginOnly) {
  // The path ends at the first ? or #, whichever comes first. The origin has to match whole and be
  // followed by a slash, so localhost.example and localhost:8080 give no path although they begin
  // alike.
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"app://localhost/", "/"},
      {"app://localhost/index.html?theme=dark#top", "/index.html"},
      {"app://localhost/assets/a.js#x?y", "/assets/a.js"},
      {"app://localhost", std::nullopt},
      {"app://localhost.example/index.html", std::nullopt},
      {"app://localhost:8080/index.html", std::nullopt},
      {"app://other/index.html", std::nullopt},
      {"https://localhost/index.html", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [uri, path] : cases) EXPECT_EQ(pagePathOfUri(uri), path) << uri;
}

TEST_F(PageServingTest, servePageRequestAnswersTheRootWithTheIndexDocument) {
  for (const auto* uri : {"app://localhost/", "app://localhost/?x=1", "app://localhost/index.html#f"}) {
    const auto response = servePageRequest(files_, uri);
    EXPECT_EQ(response.status, 200) << uri;
    EXPECT_EQ(response.contentType, "text/html") << uri;
    EXPECT_EQ(bodyText(response), "<!doctype html><title>t</title>") << uri;
  }
}

TEST_F(PageServingTest, servePageRequestDecompressesFilesOfAnySize) {
  const auto script = servePageRequest(files_, "app://localhost/assets/shell/main.js");
  EXPECT_EQ(script.status, 200);
  EXPECT_EQ(script.contentType, "text/javascript");
  EXPECT_EQ(bodyText(script), "export const x = 1;");
  // Even an empty file is stored as a Brotli stream of at least one byte, so decoding to nothing
  // has to count as success.
  const auto empty = servePageRequest(files_, "app://localhost/assets/empty.css");
  EXPECT_EQ(empty.status, 200);
  EXPECT_TRUE(empty.body.empty());
}

TEST_F(PageServingTest, servePageRequestGivesNotFoundForAnythingButAnExactPath) {
  // Paths are compared as written: no percent-decoding, no resolving of dot segments, no folding
  // of case. So /assets/../index.html is not found, although it would resolve to a path that is in
  // the table.
  const char* uris[] = {
      "app://localhost/missing.html",
      "app://localhost/INDEX.HTML",
      "app://localhost//index.html",
      "app://localhost/index.html/",
      "app://localhost/assets/../index.html",
      "app://localhost/assets/shell/../../index.html",
      "app://localhost/../../../etc/passwd",
      "app://localhost/%2e%2e/%2e%2e/etc/passwd",
      "app://localhost/assets/%2E%2E/index.html",
      "app://localhost/assets%2fshell%2fmain.js",
      "app://localhost/assets/shell/main%2ejs",
      "app://localhost/%252e%252e/index.html",
      "app://localhost/index.html%00.js",
      "app://localhost/assets\\shell\\main.js",
      "app://evil/index.html",
      "file:///etc/passwd",
      "",
  };
  for (const auto* uri : uris) {
    const auto response = servePageRequest(files_, uri);
    EXPECT_EQ(response.status, 404) << uri;
    EXPECT_EQ(bodyText(response), "Not found") << uri;
  }
}

TEST_F(PageServingTest, servePageRequestReportsADamagedFileInsteadOfServingIt) {
  const std::vector<unsigned char> garbage{1, 2, 3, 4, 5};
  // Two kinds of damage: bytes that do not decode, and an intact stream whose 19 plain bytes
  // contradict the recorded length of 99.
  const PageFile damaged[] = {{"/index.html", 31, garbage}, {"/short.js", 99, script_}};
  EXPECT_EQ(servePageRequest(damaged, "app://localhost/").status, 500);
  EXPECT_EQ(servePageRequest(damaged, "app://localhost/short.js").status, 500);
}

}  // namespace
}  // namespace tallyfold
