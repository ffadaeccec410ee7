#pragma once
// The income tax to withhold from this month's salary by cumulative withholding,
// assuming the same pay and deductions in every month of the year so far.
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

struct SalaryTaxInput {
  std::string_view month;       // "1" to "12"
  std::string_view gross;       // monthly gross pay
  std::string_view social;      // monthly special deductions; empty counts as 0
  std::string_view additional;  // monthly special additional deductions; empty counts as 0
};

struct SalaryTax {
  double gross = 0;  // the three inputs, to cents
  double social = 0;
  double additional = 0;
  double cumulativeTaxable = 0;
  double cumulativeTax = 0;
  double monthTax = 0;
  double netPay = 0;       // gross - special deductions - monthTax
  double ratePercent = 0;  // the bracket's rate as a whole percentage
};

// computeSalaryTax({"12", "15000", "2000", "2000"})->monthTax == 600. Fails with
// "invalidMonth", "invalidGross", "invalidSocial" or "invalidAdditional": the first
// failing field in that order decides.
Result<SalaryTax> computeSalaryTax(const SalaryTaxInput& input);

}  // namespace tallyfold
