#pragma once
// The whole year of salary tax: every month's withholding by the cumulative method
// from the same monthly pay and deductions, with the year's totals.
#include <array>
#include <string>
#include <string_view>

#include "common/result.hpp"
#include "tools/tax/salary_tax.hpp"

namespace tallyfold {

struct SalaryTaxYearInput {
  std::string_view gross;       // monthly gross pay
  std::string_view social;      // monthly special deductions; empty counts as 0
  std::string_view additional;  // monthly special additional deductions; empty counts as 0
};

struct SalaryTaxYear {
  std::array<SalaryTax, 12> months;  // January first, each as computeSalaryTax gives it
  double totalTax = 0;               // the months' taxes summed, to cents
  double totalNetPay = 0;
};

// Month m is computeSalaryTax with month m. Fails as computeSalaryTax does, with
// "invalidGross", "invalidSocial" or "invalidAdditional".
Result<SalaryTaxYear> salaryTaxYear(const SalaryTaxYearInput& input);

// The year as a tab-separated table under a Chinese header, one line a month ("1月"),
// then the totals ("合计"), for a spreadsheet.
std::string salaryTaxYearTsv(const SalaryTaxYear& year);

}  // namespace tallyfold
