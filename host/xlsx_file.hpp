#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "host/export_table.hpp"

namespace tallyfold {

// Writes the sheets as an Excel workbook at `path` (replacing what is there): numbers as
// numbers with a format of their decimals and thousands separators, texts as texts, a
// bold header row that stays in view while scrolling, and columns as wide as their
// widest cell. Yields the reason it failed, or an empty text.
std::string writeXlsxFile(const std::filesystem::path& path, const std::vector<ExportSheet>& sheets);

}  // namespace tallyfold
