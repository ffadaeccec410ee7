#pragma once
// Monthly repayment plans: equal instalments (an annuity) or equal principal.
// Every amount is rounded to cents where it is computed, and the last month takes
// what the rounding left, so each schedule ends at a balance of exactly 0.00.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rate_note.hpp"
#include "common/result.hpp"

namespace tallyfold {

// Longer terms are refused as "invalidMonths": a term of a hundred years is
// already far beyond any loan, and every month is a row the page draws.
inline constexpr int maxLoanMonths = 1200;

struct ScheduleRow {
  int period = 0;  // [1, months]
  double payment = 0;
  double principal = 0;
  double interest = 0;
  double balance = 0;       // owed after this month, never below 0
  bool prepayment = false;  // a prepayment's own row, after its period's regular row
};

struct ScheduleTotals {
  double totalPayment = 0;
  double totalInterest = 0;
};

struct LoanPlan {
  std::string mode;  // "equalPayment" or "equalPrincipal"
  double principal = 0;
  double ratePercent = 0;
  std::optional<RateFractionNote> rateNote;  // a bare rate of 1 or less, read as a fraction
  int months = 0;
  std::optional<double> monthlyPayment;  // equal payment only
  std::optional<double> firstPayment;    // equal principal only
  std::optional<double> lastPayment;     // equal principal only
  double totalPayment = 0;
  double totalInterest = 0;
  std::vector<ScheduleRow> schedule;
};

// A term in months, 1 to maxLoanMonths, as people type it: "360", "360个月", "360月",
// "360期", or years: "30年" is 360. A fraction ("12.5"), any other word after the
// number ("12天", "1e3"), "0", "" and "1201" have no value.
std::optional<int> parseLoanMonths(std::string_view text);

// Principal 10000, rate "6", 12 months: an instalment of 860.66, the last row
// 860.70, total interest 327.96. Fails with "invalidPrincipal" (unreadable, zero or
// below), "invalidRate" or "invalidMonths", in that order.
Result<LoanPlan> equalPaymentSchedule(std::string_view principal, std::string_view rate,
                                      std::string_view months);

// Principal 10000, rate "6", 12 months: 833.33 of principal a month, 833.37 in the
// last; first payment 883.33, last 837.54, total interest 325.00. Fails as
// equalPaymentSchedule does.
Result<LoanPlan> equalPrincipalSchedule(std::string_view principal, std::string_view rate,
                                        std::string_view months);

// The payments and the interests added in period order, each sum rounded to cents.
ScheduleTotals scheduleTotals(const std::vector<ScheduleRow>& schedule);

// The plan as a tab-separated table with a Chinese header, lines joined by LF
// with none after the last.
std::string scheduleToTsv(const std::vector<ScheduleRow>& schedule);

}  // namespace tallyfold
