#pragma once
// The period-by-period steps both repayment methods share, with the events applied
// between them. loan_schedule.cpp runs them without events, loan_plan.cpp with.
#include <vector>

#include "tools/interest/loan_events.hpp"
#include "tools/interest/loan_schedule.hpp"

namespace tallyfold {

enum class LoanMode { equalPayment, equalPrincipal };

struct LoanRows {
  double payment = 0;  // equal payment: the first instalment; equal principal: the monthly principal
  std::vector<ScheduleRow> rows;
  std::vector<LoanEventOutcome> events;  // in the order applied
};

// The rows of a loan of `principal` (unrounded) at `annualRate` (a fraction) over
// `months` periods, with `events` read by readLoanEvents, in any order.
LoanRows loanRows(LoanMode mode, double principal, double annualRate, int months,
                  const std::vector<LoanEvent>& events);

}  // namespace tallyfold
