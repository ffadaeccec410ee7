/*
 * Checks the page table compiled into the host against the folder it was made from, asking
 * servePageRequest for each regular file there and comparing status, type and bytes with the file
 * on disk. The size comparison at the end catches the reverse case, table entries with no file
 * behind them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/page_files.hpp"
#include "host/page_serving.hpp"

namespace tallyfold {
namespace {

namespace fs = std::filesystem;

// The table compiled into the host against the tree it was made from.
TEST(EmbeddedPageFiles, serveEveryStagedFileWithItsTypeAndExactBytes) {
  const fs::path root = TALLYFOLD_PAGE_ROOT;
  std::size_t staged = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    ++staged;
    // Page paths start at the root and use forward slashes: assets/a.js under the root is
    // requested as /assets/a.js.
    const auto path = "/" + entry.path().lexically_relative(root).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<unsigned char> plain{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    const auto response = servePageRequest(embeddedPageFiles(), "app://localhost" + path);
    EXPECT_EQ(response.status, 200) << path;
    EXPECT_NE(response.contentType, "application/octet-stream")
        << path << " has a type the host does not know";
    EXPECT_EQ(response.contentType, contentTypeForPath(path)) << path;
    EXPECT_TRUE(response.body == plain) << path << " differs after the round trip";
  }
  EXPECT_EQ(embeddedPageFiles().size(), staged);
  EXPECT_EQ(servePageRequest(embeddedPageFiles(), "app://localhost/").body,
            servePageRequest(embeddedPageFiles(), "app://localhost/index.html").body);
}

}  // namespace
}  // namespace tallyfold
