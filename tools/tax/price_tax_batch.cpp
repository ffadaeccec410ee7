#include "tools/tax/price_tax_batch.hpp"

#include <optional>
#include <utility>

#include "common/utf8.hpp"
#include "common/white_space.hpp"
#include "common/pasted_lines.hpp"

namespace tallyfold {

namespace {

bool isFieldSeparator(char32_t c) {
  return c == U'\t' || c == U',' || c == U'\uFF0C' || c == U';' || c == U'\uFF1B';
}

struct Field {
  std::string_view text;                // trimmed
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

Result<PriceTaxSplit> splitLine(std::string_view line, double defaultRate, TaxMode mode) {
  const Field amount = nextField(line, 0);
  if (!amount.nextStart) return splitPriceTax(amount.text, defaultRate, mode);
  return splitPriceTax(amount.text, nextField(line, *amount.nextStart).text, mode);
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
  return row;
}

}  // namespace

std::vector<PriceTaxBatchRow> splitPriceTaxBatch(std::string_view text, double defaultRate,
                                                 TaxMode mode) {
  std::vector<PriceTaxBatchRow> rows;
  for (const PastedLine& line : splitPastedLines(text)) {
    if (line.text.empty()) continue;
    rows.push_back(rowOf(line, splitLine(line.text, defaultRate, mode)));
  }
  return rows;
}

std::string priceTaxBatchTsv(const std::vector<PriceTaxBatchRow>& rows,
                             const std::function<std::string(ErrorCode)>& errorText) {
  std::string tsv = "输入\t不含税\t税额\t含税\t税率";
  for (const PriceTaxBatchRow& row : rows) {
    tsv += '\n';
    tsv += row.input;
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
