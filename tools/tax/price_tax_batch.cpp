#include "tools/tax/price_tax_batch.hpp"

#include <optional>
#include <utility>

#include "common/amount_helpers.hpp"
#include "common/batch_cells.hpp"
#include "common/pasted_lines.hpp"
#include "common/utf8.hpp"
#include "common/white_space.hpp"

namespace tallyfold {

namespace {

bool isFieldSeparator(char32_t c) {
  return c == U'\t' || c == U',' || c == U'\uFF0C' || c == U';' || c == U'\uFF1B';
}

struct Field {
  std::string_view text;                 // trimmed
  std::optional<std::size_t> nextStart;  // set when a separator ended the field
};

Field nextField(std::string_view line, std::size_t start) {
  for (std::size_t pos = start; pos < line.size();) {
    const DecodedCodePoint decoded = decodeUtf8(line, pos);
    if (isFieldSeparator(decoded.value)) {
      return {trimWhiteSpace(line.substr(start, pos - start)), pos + decoded.length};
    }
    pos += decoded.length;
  }
  return {trimWhiteSpace(line.substr(start)), std::nullopt};
}

// A spreadsheet's row: the cells between tabs, trimmed.
Field nextCell(std::string_view line, std::size_t start) {
  const std::size_t tab = line.find('\t', start);
  if (tab == std::string_view::npos) return {trimWhiteSpace(line.substr(start)), std::nullopt};
  return {trimWhiteSpace(line.substr(start, tab - start)), tab + 1};
}

// A line with a tab was copied from a spreadsheet's cells, so only tabs separate and a
// comma inside a cell is the amount's own grouping. A line that is one grouped number
// is one amount. Only other lines split at commas and semicolons too.
Result<PriceTaxSplit> splitLine(std::string_view line, double defaultRate, TaxMode mode) {
  const bool cells = line.find('\t') != std::string_view::npos;
  if (!cells && isGroupedAmount(line)) return splitPriceTax(line, defaultRate, mode);
  const auto next = cells ? nextCell : nextField;
  const Field amount = next(line, 0);
  if (!amount.nextStart) return splitPriceTax(amount.text, defaultRate, mode);
  return splitPriceTax(amount.text, next(line, *amount.nextStart).text, mode);
}

PriceTaxBatchRow rowOf(const PastedLine& line, Result<PriceTaxSplit> result) {
  PriceTaxBatchRow row;
  row.line = line.number;
  row.input = line.text;
  if (!result) {
    row.error = result.error();
    return row;
  }
  PriceTaxSplit split = std::move(result).value();
  row.excl = std::move(split.lines.excl);
  row.tax = std::move(split.lines.tax);
  row.incl = std::move(split.lines.incl);
  row.rateText = std::move(split.rateText);
  row.rateWarning = split.rate > 1;
  return row;
}

}  // namespace

std::size_t priceTaxBatchRowCount(std::span<const PastedLine> lines) {
  // The line break that ends the last line opens no line of its own.
  std::size_t count = lines.size();
  while (count > 0 && lines[count - 1].text.empty()) --count;
  return count;
}

std::span<const PastedLine> priceTaxBatchLines(std::span<const PastedLine> lines) {
  return lines.first(priceTaxBatchRowCount(lines));
}

std::vector<PriceTaxBatchRow> splitPriceTaxLines(std::span<const PastedLine> lines, double defaultRate,
                                                 TaxMode mode) {
  std::vector<PriceTaxBatchRow> rows;
  rows.reserve(lines.size());
  for (const PastedLine& line : lines) {
    if (line.text.empty()) {
      rows.emplace_back().line = line.number;
    } else {
      rows.push_back(rowOf(line, splitLine(line.text, defaultRate, mode)));
    }
  }
  return rows;
}

std::vector<PriceTaxBatchRow> splitPriceTaxBatch(std::string_view text, double defaultRate, TaxMode mode) {
  const std::vector<PastedLine> lines = splitPastedLines(text);
  return splitPriceTaxLines(priceTaxBatchLines(lines), defaultRate, mode);
}

std::string priceTaxBatchCells(std::span<const PriceTaxBatchRow> rows) {
  // Room for every cell at once: a text grown by doubling would copy a long batch's
  // cells again and again.
  std::size_t size = 0;
  for (const PriceTaxBatchRow& row : rows) {
    size += row.input.size() + row.excl.size() + row.tax.size() + row.incl.size() + row.rateText.size() +
            priceTaxBatchCellsPerRow + 1 + (row.error ? errorCodeName(*row.error).size() : 0);
  }
  std::string cells;
  cells.reserve(size);
  for (const PriceTaxBatchRow& row : rows) {
    appendCell(cells, row.input);
    appendCell(cells, row.error ? errorCodeName(*row.error) : std::string_view());
    for (const std::string* cell : {&row.excl, &row.tax, &row.incl, &row.rateText}) appendCell(cells, *cell);
    appendCell(cells, row.rateWarning ? "1" : "");
  }
  return cells;
}

std::vector<PriceTaxBatchRow> priceTaxBatchRowsFromCells(std::string_view cells) {
  const std::vector<std::string_view> cell = splitCells(cells);
  std::vector<PriceTaxBatchRow> rows;
  rows.reserve(cell.size() / priceTaxBatchCellsPerRow);
  for (std::size_t at = 0; at + priceTaxBatchCellsPerRow <= cell.size(); at += priceTaxBatchCellsPerRow) {
    PriceTaxBatchRow& row = rows.emplace_back();
    row.line = static_cast<int>(rows.size());
    row.input = cell[at];
    row.error = errorCodeFromName(cell[at + 1]);
    row.excl = cell[at + 2];
    row.tax = cell[at + 3];
    row.incl = cell[at + 4];
    row.rateText = cell[at + 5];
    row.rateWarning = cell[at + 6] == "1";
  }
  return rows;
}

std::string priceTaxBatchTsv(const std::vector<PriceTaxBatchRow>& rows,
                             const std::function<std::string(ErrorCode)>& errorText) {
  std::string tsv = "输入\t不含税\t税额\t含税\t税率";
  for (const PriceTaxBatchRow& row : rows) {
    tsv += '\n';
    if (row.input.empty()) continue;
    // The input is one cell, so every row has the header's columns.
    for (char c : row.input) tsv += c == '\t' ? ' ' : c;
    if (row.error) {
      tsv += '\t';
      tsv += errorText(*row.error);
    } else {
      for (const std::string* cell : {&row.excl, &row.tax, &row.incl, &row.rateText}) {
        tsv += '\t';
        tsv += *cell;
      }
    }
  }
  return tsv;
}

}  // namespace tallyfold
