// The loan term reader and both repayment plans with their table text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/amount_helpers.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tools/interest/loan_schedule.hpp"

using tallyfold::fuzz::require;

// Reads a term alone, then builds one of the two repayment plans from the same three texts and
// checks its length, numbering and closing balance before turning it into table text. A plan that
// is refused ends the run, so the checks after it work on a computed schedule.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool equalPayment = input.ConsumeBool();
  const std::string principal = input.ConsumeRandomLengthString();
  const std::string rate = input.ConsumeRandomLengthString();
  const std::string months = input.ConsumeRemainingBytesAsString();

  if (const auto term = tallyfold::parseLoanMonths(months)) {
    require(*term >= 1 && *term <= tallyfold::maxLoanMonths, "a read term is 1 to 1200 months");
  }
  const tallyfold::Result<tallyfold::LoanPlan> plan =
      equalPayment ? tallyfold::equalPaymentSchedule(principal, rate, months)
                   : tallyfold::equalPrincipalSchedule(principal, rate, months);
  if (!plan) return 0;
  const tallyfold::LoanPlan& loan = *plan;
  // This must hold before the last row is taken as the end of the loan.
  require(loan.schedule.size() == static_cast<std::size_t>(loan.months), "one row per month");
  for (std::size_t i = 0; i < loan.schedule.size(); ++i) {
    // The index counts from 0 and the period from 1, so row 0 must carry period 1 and row 11
    // period 12.
    require(loan.schedule[i].period == static_cast<int>(i) + 1, "rows are numbered from 1");
  }
  // Below about 7e13 a double still holds every cent, so the plan closes exactly.
  if (loan.principal < 7e13 && std::isfinite(loan.schedule.back().interest)) {
    require(loan.schedule.back().balance == 0, "the plan ends at a balance of 0.00");
  }
  const std::string table = tallyfold::scheduleToTsv(loan.schedule);
  require(table.back() != '\n', "the table ends without a line feed");
  return 0;
}
