/*
 * Builds the CSV text in one string that the append helpers extend in place. csvText walks the
 * sheets in order, header first, then rows. Header and text cells pass through the quoting step,
 * while numbers skip it because fixedNumberText formats without regard to locale and so yields no
 * comma.
 */
#include "host/csv_text.hpp"

#include <array>
#include <charconv>

namespace tallyfold {
namespace {

void appendField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    // A quote inside a quoted field is doubled: say "hi" becomes "say ""hi""".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendRow(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    appendField(out, cells[i]);
  }
  out += "\r\n";
}

void appendRow(std::string& out, const std::vector<ExportCell>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    const auto& cell = cells[i];
    if (cell.kind == ExportCell::Kind::number) {
      out += fixedNumberText(cell.number, cell.decimals);
    } else {
      appendField(out, cell.text);
    }
  }
  out += "\r\n";
}

}  // namespace

std::string fixedNumberText(double number, int decimals) {
  // The largest double has 309 digits before the point; sign, point and maxExportDecimals (10)
  // more make 321, which fits.
  std::array<char, 400> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed, decimals);
  // A failed conversion gives empty text.
  std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
  // -0.00 is a rounding artefact, not a debt.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string csvText(const std::vector<ExportSheet>& sheets) {
  std::string out = "\xEF\xBB\xBF";
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0) out += "\r\n";
    if (!sheets[i].header.empty()) appendRow(out, sheets[i].header);
    for (const auto& row : sheets[i].rows) appendRow(out, row);
  }
  return out;
}

}  // namespace tallyfold
