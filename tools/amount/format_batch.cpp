/*
 * Maps the page's mode name to a conversion and runs the shared batch loop with it.
 */
#include "tools/amount/format_batch.hpp"

#include "tools/amount/amount_format.hpp"
#include "tools/amount/rmb_uppercase.hpp"

namespace tallyfold {

FormatConvert readFormatConvert(std::string_view text) {
  return text == "rmb" ? FormatConvert::uppercase : FormatConvert::thousands;
}

std::vector<FormatBatchRow> formatBatchLines(std::span<const PastedLine> lines, FormatConvert convert,
                                             int digits) {
  // `digits` plays no part here: the uppercase is written to the cent.
  if (convert == FormatConvert::uppercase) return runBatchLines(lines, rmbToUppercase);
  return runBatchLines(lines, [digits](std::string_view line) { return formatThousands(line, digits); });
}

}  // namespace tallyfold
