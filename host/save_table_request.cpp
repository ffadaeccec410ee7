/*
 * Turns the JSON text of a saveTable request into a checked SaveTableRequest in two stages.
 * RequestReader follows the parser's events with a stack of frames, collecting members and cells
 * and stopping at wrong nesting, repeated members or exceeded limits. parseSaveTableRequest then
 * judges what is known only at the end: required members, format, file name, title and clashing
 * sheet names. An empty result means the text did not name this operation; otherwise the result
 * carries either the request or an error text.
 */
#include "host/save_table_request.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tallyfold {
namespace {

using Json = nlohmann::json;

// Where the reader stands in the expected shape; each frame is one open array or object.
enum class Frame : std::uint8_t { top, sheets, sheet, header, rows, row, numberCell, skipped };

bool isSheetNameChar(char32_t c) {
  return c != '[' && c != ']' && c != ':' && c != '*' && c != '?' && c != '/' && c != '\\';
}

// Counts UTF-8 characters by leaving out continuation bytes (binary 10xxxxxx): "Añb" has four
// bytes but counts as three.
std::size_t codePoints(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Spreadsheet programs refuse a sheet name longer than 31 characters, with any of
// []:*?/\ or with an apostrophe at either end.
bool validSheetName(std::string_view name) {
  if (name.empty() || codePoints(name) > 31) return false;
  if (name.front() == '\'' || name.back() == '\'') return false;
  // Going byte by byte is enough, because every byte of a multi-byte UTF-8 character is 0x80 or
  // above and cannot equal one of the forbidden ASCII characters.
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return isSheetNameChar(static_cast<char32_t>(c)); });
}

// The name becomes a file in the folder the user picks: one plain name, no folder.
bool validFileName(std::string_view name) {
  // The limit is in bytes and applies before the extension is added. Refusing a leading dot also
  // rules out "." and "..".
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '/' || c == '\\';
  });
}

// Bytes outside A to Z stay as they are, which keeps UTF-8 sequences intact; the clash check thus
// folds case for ASCII letters only.
std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

// Builds the request straight from the parser's events, so a large table is never held
// twice (as a JSON tree and as cells). Any event out of place stops the parse.
class RequestReader final : public nlohmann::json_sax<Json> {
 public:
  std::optional<std::string> op;
  std::optional<std::string> format;
  std::optional<std::string> name;
  std::optional<std::string> title;
  std::vector<ExportSheet> sheets;
  bool sawSheets = false;
  bool otherMember = false;  // a top-level member no saveTable request has
  bool tooLarge = false;

  bool null() override {
    if (current() == Frame::row) return addCell(ExportCell{});
    return scalarOutsideTable();
  }
  bool boolean(bool) override { return scalarOutsideTable(); }
  // The flag records that the number was written as an integer, which the decimals of a number
  // cell require.
  bool number_integer(number_integer_t value) override { return number(static_cast<double>(value), true); }
  bool number_unsigned(number_unsigned_t value) override { return number(static_cast<double>(value), true); }
  bool number_float(number_float_t value, const string_t&) override { return number(value, false); }
  bool binary(binary_t&) override { return false; }

  bool string(string_t& value) override {
    switch (current()) {
      case Frame::top: return topString(value);
      case Frame::sheet:
        if (key_ != "name" || sheetSeen_.name) return false;
        sheetSeen_.name = true;
        sheets.back().name = std::move(value);
        return true;
      case Frame::header:
        if (value.size() > maxCellTextBytes || sheets.back().header.size() >= maxExportColumns) return false;
        sheets.back().header.push_back(std::move(value));
        return true;
      case Frame::row: {
        if (value.size() > maxCellTextBytes) return false;
        ExportCell cell;
        // An empty string leaves the cell at its default, the same as null, and still takes up its
        // column.
        if (!value.empty()) {
          cell.kind = ExportCell::Kind::text;
          cell.text = std::move(value);
        }
        return addCell(std::move(cell));
      }
      case Frame::skipped: return true;
      default: return false;
    }
  }

  bool start_object(std::size_t) override {
    if (frames_.empty()) {
      frames_.push_back(Frame::top);
      return true;
    }
    switch (frames_.back()) {
      // An object directly under the top level can only be the value of an unknown member; "name":
      // {} stops the parse.
      case Frame::top: return skipValue_ && startSkipped();
      case Frame::sheets:
        if (sheets.size() >= maxExportSheets) return false;
        sheets.emplace_back();
        // Without this reset the second sheet's "name" would be taken for a repeat and refused.
        sheetSeen_ = {};
        frames_.push_back(Frame::sheet);
        return true;
      case Frame::row:
        cellSeen_ = {};
        pendingCell_ = ExportCell{};
        pendingCell_.kind = ExportCell::Kind::number;
        frames_.push_back(Frame::numberCell);
        return true;
      case Frame::skipped: frames_.push_back(Frame::skipped); return true;
      default: return false;
    }
  }

  bool key(string_t& value) override {
    key_ = std::move(value);
    if (frames_.back() == Frame::top) {
      // Unknown members are passed over instead of stopping the parse, since "op" may come after
      // them. {"x":[1],"op":"saveTable"} is therefore recognised and then refused as malformed,
      // while the same text with another operation gives an empty result.
      skipValue_ = key_ != "op" && key_ != "format" && key_ != "name" && key_ != "title" && key_ != "sheets";
      if (skipValue_) otherMember = true;
    }
    return true;
  }

  bool end_object() override {
    const Frame frame = frames_.back();
    frames_.pop_back();
    // Members may come in any order, but all three must have appeared; an empty header or rows
    // array is enough.
    if (frame == Frame::sheet) return sheetSeen_.name && sheetSeen_.header && sheetSeen_.rows;
    if (frame == Frame::numberCell) {
      if (!cellSeen_.n || !cellSeen_.d) return false;
      // The cell joins its row only when its object closes, so "n" and "d" may come in either
      // order. The numberCell frame is already popped, leaving the row on top again.
      return addCell(std::move(pendingCell_));
    }
    return true;
  }

  bool start_array(std::size_t) override {
    switch (current()) {
      case Frame::top:
        if (skipValue_) return startSkipped();
        if (key_ != "sheets" || sawSheets) return false;
        sawSheets = true;
        frames_.push_back(Frame::sheets);
        return true;
      case Frame::sheet:
        if (key_ == "header" && !sheetSeen_.header) {
          sheetSeen_.header = true;
          frames_.push_back(Frame::header);
          return true;
        }
        if (key_ == "rows" && !sheetSeen_.rows) {
          sheetSeen_.rows = true;
          frames_.push_back(Frame::rows);
          return true;
        }
        return false;
      case Frame::rows:
        // The count runs across all sheets, so the limit holds for the whole request. The flag
        // lets the caller report the size instead of a malformed request.
        if (++rowCount_ > maxExportRows) {
          tooLarge = true;
          return false;
        }
        sheets.back().rows.emplace_back();
        frames_.push_back(Frame::row);
        return true;
      case Frame::skipped: frames_.push_back(Frame::skipped); return true;
      default: return false;
    }
  }

  bool end_array() override {
    frames_.pop_back();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  struct SheetSeen {
    bool name = false, header = false, rows = false;
  };
  struct CellSeen {
    bool n = false, d = false;
  };

  bool startSkipped() {
    frames_.push_back(Frame::skipped);
    return true;
  }

  // Outside any object (a bare value) counts as skipped: no operation is named then.
  Frame current() const { return frames_.empty() ? Frame::skipped : frames_.back(); }

  // A value of a member no saveTable request has is passed over; anywhere else a
  // value that is not a string, null or number cell is out of place.
  bool scalarOutsideTable() const {
    return current() == Frame::skipped || (current() == Frame::top && skipValue_);
  }

  bool topString(std::string& value) {
    std::optional<std::string>* slot = nullptr;
    if (key_ == "op") slot = &op;
    if (key_ == "format") slot = &format;
    if (key_ == "name") slot = &name;
    if (key_ == "title") slot = &title;
    // Only the value of an unknown member may pass without a slot; "sheets" given as a string ends
    // here with false.
    if (slot == nullptr) return skipValue_;
    // A repeated member stops the parse instead of replacing the first value.
    if (*slot) return false;
    *slot = std::move(value);
    return true;
  }

  bool number(double value, bool integral) {
    if (current() != Frame::numberCell) return scalarOutsideTable();
    if (key_ == "n" && !cellSeen_.n) {
      if (!std::isfinite(value)) return false;
      cellSeen_.n = true;
      pendingCell_.number = value;
      return true;
    }
    // The range is checked before the value is narrowed to eight bits. 2.0 is refused because it
    // arrives as a float, and -1 because it is negative.
    if (key_ == "d" && !cellSeen_.d && integral && value >= 0 && value <= maxExportDecimals) {
      cellSeen_.d = true;
      pendingCell_.decimals = static_cast<std::uint8_t>(value);
      return true;
    }
    return false;
  }

  // Needs an open row: start_array has added both the row and its frame before any cell event can
  // arrive.
  bool addCell(ExportCell cell) {
    auto& row = sheets.back().rows.back();
    if (row.size() >= maxExportColumns) return false;
    row.push_back(std::move(cell));
    return true;
  }

  std::vector<Frame> frames_;
  // The latest key at any depth. Nested objects overwrite it, which does no harm because each
  // member's value directly follows its own key.
  std::string key_;
  bool skipValue_ = false;
  SheetSeen sheetSeen_;
  CellSeen cellSeen_;
  ExportCell pendingCell_;
  std::size_t rowCount_ = 0;
};

}  // namespace

SaveTableParse parseSaveTableRequest(std::string_view json) {
  // Measured on the raw text before any parsing, so the operation is not yet known when this
  // answer is given.
  if (json.size() > maxRequestBytes) return {true, std::nullopt, "table too large"};
  RequestReader reader;
  const bool complete = Json::sax_parse(json.begin(), json.end(), &reader);
  // Comes before the check of "op", because the row limit can stop the parse before a later "op"
  // has been read.
  if (reader.tooLarge) return {true, std::nullopt, "table too large"};
  // Without "saveTable" named (or before the parse stopped) the request is left to the
  // window operations' own reading, which refuses whatever it does not know.
  if (!reader.op || *reader.op != "saveTable") return {};
  // An incomplete parse is refused even though "op" was read: the reader may have stopped halfway
  // through the sheets.
  if (!complete || reader.otherMember || !reader.format || !reader.name || !reader.sawSheets ||
      reader.sheets.empty()) {
    return {true, std::nullopt, "malformed request"};
  }
  SaveTableRequest request;
  if (*reader.format == "xlsx") {
    request.format = ExportFormat::xlsx;
  } else if (*reader.format == "csv") {
    request.format = ExportFormat::csv;
  } else {
    return {true, std::nullopt, "malformed request"};
  }
  if (!validFileName(*reader.name)) return {true, std::nullopt, "malformed request"};
  // The title is optional and becomes an empty string when absent; a line break in it is refused.
  if (reader.title &&
      (reader.title->size() > 200 || reader.title->find_first_of("\r\n") != std::string::npos)) {
    return {true, std::nullopt, "malformed request"};
  }
  request.dialogTitle = reader.title.value_or("");
  std::vector<std::string> seenNames;
  for (const auto& sheet : reader.sheets) {
    // Names are compared in lower case, so "Data" and "data" in one request count as a clash.
    auto lower = lowerAscii(sheet.name);
    if (!validSheetName(sheet.name) ||
        std::find(seenNames.begin(), seenNames.end(), lower) != seenNames.end()) {
      return {true, std::nullopt, "malformed request"};
    }
    seenNames.push_back(std::move(lower));
  }
  // The extension comes from the format and is added whatever the name ends in: "report.csv" saved
  // as xlsx becomes "report.csv.xlsx".
  request.fileName = *reader.name + (request.format == ExportFormat::xlsx ? ".xlsx" : ".csv");
  request.sheets = std::move(reader.sheets);
  return {true, std::move(request), {}};
}

}  // namespace tallyfold
