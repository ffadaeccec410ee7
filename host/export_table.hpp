#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyfold {

// One cell of a table the page hands over for saving: nothing, a text kept as typed,
// or a number the spreadsheet can sum, shown with a fixed count of decimals.
struct ExportCell {
  enum class Kind : std::uint8_t { empty, text, number };
  Kind kind = Kind::empty;
  std::uint8_t decimals = 0;
  double number = 0;
  std::string text;
};

// One sheet of the saved file; a header row may be empty (a summary of labels and values).
struct ExportSheet {
  std::string name;
  std::vector<std::string> header;
  std::vector<std::vector<ExportCell>> rows;
};

enum class ExportFormat : std::uint8_t { xlsx, csv };

struct SaveTableRequest {
  ExportFormat format = ExportFormat::xlsx;
  std::string fileName;     // what the save dialog suggests, with its extension
  std::string dialogTitle;  // in the page's language; the host has no texts of its own
  std::vector<ExportSheet> sheets;
};

// The most a page may hand over: beyond them the request is refused as too large
// rather than holding the window for minutes or exhausting memory.
inline constexpr std::size_t maxExportRows = 200000;
inline constexpr std::size_t maxRequestBytes = std::size_t{64} << 20;
// Spreadsheet programs' own limits and what a page could sensibly ask for.
inline constexpr std::size_t maxExportColumns = 256;
inline constexpr std::size_t maxExportSheets = 8;
inline constexpr std::size_t maxCellTextBytes = 32767;
inline constexpr int maxExportDecimals = 10;

}  // namespace tallyfold
