/*
 * Builds an .xlsx workbook from export sheets through libxlsxwriter. For each sheet a first pass
 * over header and rows estimates the column widths, and a second pass writes the cells from top to
 * bottom. Workbook owns the library handle for one write: the constructor opens it, write fills
 * and closes it, and the destructor closes it when write returned early. Failures travel back as
 * text, with an empty string for success.
 */
#include "host/xlsx_file.hpp"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>

#include "host/csv_text.hpp"

namespace tallyfold {
namespace {

// Column widths are counted in characters of the default font; a Chinese character
// takes about two.
constexpr double minColumnWidth = 6;
constexpr double maxColumnWidth = 60;

// Counts characters by their UTF-8 lead bytes: "金额A" gives 2 + 2 + 1 = 5.
std::size_t displayWidth(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Continuation bytes (10xxxxxx) belong to a character already counted.
    if ((byte & 0xC0) == 0x80) continue;
    // Lead bytes of U+0800 and above: CJK and full-width forms lie there.
    width += byte >= 0xE2 ? 2 : 1;
  }
  return width;
}

// The width with the separators Excel will show, which the fixed text lacks: "-1234567.89" has 11
// characters and 7 whole digits, so (7 - 1) / 3 = 2 commas make it 13.
std::size_t numberWidth(const ExportCell& cell) {
  const auto text = fixedNumberText(cell.number, cell.decimals);
  const auto point = text.find('.');
  const std::size_t whole =
      (point == std::string::npos ? text.size() : point) - (text.starts_with('-') ? 1 : 0);
  // The test for zero matters because `whole` is unsigned: 0 - 1 would wrap to a huge width.
  return text.size() + (whole > 0 ? (whole - 1) / 3 : 0);
}

std::vector<double> columnWidths(const ExportSheet& sheet) {
  std::vector<std::size_t> widths(sheet.header.size(), 0);
  const auto widen = [&widths](std::size_t column, std::size_t width) {
    // A row may hold more cells than the header, so the list grows to fit.
    if (column >= widths.size()) widths.resize(column + 1, 0);
    widths[column] = std::max(widths[column], width);
  };
  for (std::size_t column = 0; column < sheet.header.size(); ++column)
    widen(column, displayWidth(sheet.header[column]));
  for (const auto& row : sheet.rows) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      const auto& cell = row[column];
      if (cell.kind == ExportCell::Kind::number) widen(column, numberWidth(cell));
      if (cell.kind == ExportCell::Kind::text) widen(column, displayWidth(cell.text));
    }
  }
  std::vector<double> fitted;
  for (const auto width : widths) {
    // Two characters of margin come before the clamp: a width of 3 becomes 5 and is raised to 6,
    // one of 70 is cut to 60.
    fitted.push_back(std::clamp(static_cast<double>(width) + 2, minColumnWidth, maxColumnWidth));
  }
  return fitted;
}

std::string numberFormat(int decimals) {
  return decimals > 0 ? "#,##0." + std::string(static_cast<std::size_t>(decimals), '0') : "#,##0";
}

class Workbook {
 public:
  explicit Workbook(const std::filesystem::path& path) {
    // Rows go straight to the file as they are written: a 200 000-row table is never
    // held a second time in memory.
    lxw_workbook_options options{};
    // In this mode a row is flushed once a later one begins, so cells must be written in ascending
    // row order.
    options.constant_memory = LXW_TRUE;
    book_ = workbook_new_opt(path.c_str(), &options);
  }
  // A copy would close the same handle twice.
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;
  ~Workbook() {
    if (book_ != nullptr) workbook_close(book_);
  }

  // Works once per object: the handle is gone after a full run.
  std::string write(const std::vector<ExportSheet>& sheets) {
    if (book_ == nullptr) return "out of memory";
    lxw_format* bold = workbook_add_format(book_);
    format_set_bold(bold);
    // One format per count of decimals, shared by the sheets. A number cell's `decimals` is the
    // index, so it must lie in 0 to maxExportDecimals.
    std::array<lxw_format*, maxExportDecimals + 1> numbers{};
    for (std::size_t decimals = 0; decimals < numbers.size(); ++decimals) {
      numbers[decimals] = workbook_add_format(book_);
      format_set_num_format(numbers[decimals], numberFormat(static_cast<int>(decimals)).c_str());
    }
    for (const auto& sheet : sheets) {
      lxw_worksheet* page = workbook_add_worksheet(book_, sheet.name.c_str());
      // The library refuses a name that is too long, repeated or holds forbidden characters.
      if (page == nullptr) return "cannot add the sheet " + sheet.name;
      const auto widths = columnWidths(sheet);
      for (std::size_t column = 0; column < widths.size(); ++column) {
        const auto col = static_cast<lxw_col_t>(column);
        worksheet_set_column(page, col, col, widths[column], nullptr);
      }
      lxw_row_t row = 0;
      if (!sheet.header.empty()) {
        for (std::size_t column = 0; column < sheet.header.size(); ++column) {
          const auto error = worksheet_write_string(page, 0, static_cast<lxw_col_t>(column),
                                                    sheet.header[column].c_str(), bold);
          if (error != LXW_NO_ERROR) return lxw_strerror(error);
        }
        worksheet_freeze_panes(page, 1, 0);
        row = 1;
      }
      // Cells that are neither number nor text are skipped and stay blank, and an empty row still
      // takes up its row number.
      for (const auto& cells : sheet.rows) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
          const auto& cell = cells[column];
          const auto col = static_cast<lxw_col_t>(column);
          lxw_error error = LXW_NO_ERROR;
          if (cell.kind == ExportCell::Kind::number) {
            error = worksheet_write_number(page, row, col, cell.number, numbers[cell.decimals]);
          } else if (cell.kind == ExportCell::Kind::text) {
            error = worksheet_write_string(page, row, col, cell.text.c_str(), nullptr);
          }
          if (error != LXW_NO_ERROR) return lxw_strerror(error);
        }
        ++row;
      }
    }
    // The library creates the output file only on closing, so a path that cannot be written is
    // reported here.
    const lxw_error error = workbook_close(book_);
    // Closing frees the book even when it fails, so the destructor must not see the handle again.
    book_ = nullptr;
    return error == LXW_NO_ERROR ? std::string() : std::string(lxw_strerror(error));
  }

 private:
  lxw_workbook* book_ = nullptr;
};

}  // namespace

std::string writeXlsxFile(const std::filesystem::path& path, const std::vector<ExportSheet>& sheets) {
  Workbook book(path);
  return book.write(sheets);
}

}  // namespace tallyfold
