#pragma once
#include <filesystem>
#include <string>

#include "host/export_table.hpp"

namespace tallyfold {

// Writes the request's sheets in its format to `path`. The file is written beside it
// under a temporary name and renamed only when complete, so the chosen name never holds
// a partial file, and a file already there stays as it was when writing fails.
// Yields the reason it failed, or an empty text.
std::string saveTableFile(const std::filesystem::path& path, const SaveTableRequest& request);

}  // namespace tallyfold
