/*
 * Runs the single-month calculation twelve times on the same pay and deductions, sums the results
 * and writes them as a table. The first month that fails ends the run with its error, so a
 * returned year has all twelve months filled.
 */
#include "tools/tax/salary_tax_year.hpp"

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"

namespace tallyfold {

Result<SalaryTaxYear> salaryTaxYear(const SalaryTaxYearInput& input) {
  SalaryTaxYear year;
  double totalTax = 0;
  double totalNetPay = 0;
  for (int month = 1; month <= 12; ++month) {
    const std::string monthText = std::to_string(month);
    const Result<SalaryTax> tax = computeSalaryTax({monthText, input.gross, input.social, input.additional});
    if (!tax) return tax.error();
    year.months[static_cast<std::size_t>(month - 1)] = *tax;
    totalTax += tax->monthTax;
    totalNetPay += tax->netPay;
  }
  // The months are already in cents; this removes the binary error their addition can leave.
  year.totalTax = roundTo(totalTax, 2);
  year.totalNetPay = roundTo(totalNetPay, 2);
  return year;
}

std::string salaryTaxYearTsv(const SalaryTaxYear& year) {
  std::string tsv = "月份\t累计应纳税所得额\t税率\t本月个税\t税后工资";
  int month = 1;
  for (const SalaryTax& tax : year.months) {
    tsv += '\n' + std::to_string(month++) + "月\t" + formatFixed(tax.cumulativeTaxable, 2) + '\t' +
           plainNumberText(tax.ratePercent) + "%\t" + formatFixed(tax.monthTax, 2) + '\t' +
           formatFixed(tax.netPay, 2);
  }
  // The extra tabs leave the taxable and rate columns empty, so the totals stand under tax and net
  // pay.
  tsv += "\n合计\t\t\t" + formatFixed(year.totalTax, 2) + '\t' + formatFixed(year.totalNetPay, 2);
  return tsv;
}

}  // namespace tallyfold
