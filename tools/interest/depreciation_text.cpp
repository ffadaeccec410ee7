#include "tools/interest/depreciation_text.hpp"

#include "common/amount_helpers.hpp"

namespace tallyfold {

std::string depreciationScheduleText(const std::vector<DepreciationRow>& schedule) {
  std::string out;
  for (const DepreciationRow& row : schedule) {
    if (!out.empty()) out += '\n';
    out += std::to_string(row.period) + '\t' + std::to_string(row.year) + '\t' +
           std::to_string(row.month);
    for (double amount : {row.amount, row.accumulated, row.bookValue}) {
      out += '\t' + formatFixed(amount);
    }
  }
  return out;
}

}  // namespace tallyfold
