/*
 * Turns typed loan terms into a finished repayment plan. The two public schedule functions differ
 * only in the mode they hand to loanSchedule, which reads the three texts, stops at the first bad
 * one, and gets its rows from loanRows with an empty event list. The headline figures are then
 * taken from those rows, so they agree with the table that scheduleToTsv writes.
 */
#include "tools/interest/loan_schedule.hpp"

#include <utility>

#include "common/amount_helpers.hpp"
#include "common/count_text.hpp"
#include "common/rate_note.hpp"
#include "common/white_space.hpp"
#include "tools/interest/annual_rate.hpp"
#include "tools/interest/loan_rows.hpp"

namespace tallyfold {

namespace {

Result<LoanPlan> loanSchedule(std::string_view principalText, std::string_view rateText,
                              std::string_view monthsText, LoanMode mode) {
  const std::optional<double> principal = parseAmount(principalText);
  if (!principal || *principal <= 0) return ErrorCode::invalidPrincipal;
  const std::optional<double> rate = parseAnnualRate(rateText);
  if (!rate) return ErrorCode::invalidRate;
  const std::optional<int> months = parseLoanMonths(monthsText);
  if (!months) return ErrorCode::invalidMonths;

  LoanPlan result;
  // Rounding here is for display; loanRows below gets the parsed principal and rate as they were
  // read.
  result.principal = roundTo(*principal);
  result.ratePercent = roundTo(*rate * 100, 4);
  result.rateNote = rateFractionNote(rateText, *rate);
  result.months = *months;
  LoanRows rows = loanRows(mode, *principal, *rate, *months, {});
  result.schedule = std::move(rows.rows);
  if (mode == LoanMode::equalPayment) {
    result.mode = "equalPayment";
    result.monthlyPayment = rows.payment;
  } else {
    result.mode = "equalPrincipal";
    // front() and back() need at least one row, which rests on parseLoanMonths refusing a term
    // below 1.
    result.firstPayment = result.schedule.front().payment;
    result.lastPayment = result.schedule.back().payment;
  }
  const ScheduleTotals totals = scheduleTotals(result.schedule);
  result.totalPayment = totals.totalPayment;
  result.totalInterest = totals.totalInterest;
  return result;
}

}  // namespace

std::optional<int> parseLoanMonths(std::string_view text) {
  const std::optional<CountText> count = readCount(text);
  if (!count) return std::nullopt;
  double months = count->value;
  if (count->unit == "年") {
    months *= 12;
  } else if (!(count->unit.empty() || count->unit == "个月" || count->unit == "月" || count->unit == "期")) {
    return std::nullopt;
  }
  // The range is checked after years become months, so "100年" passes as 1200 and "101年" fails as
  // 1212. The check comes before the cast, which is undefined for a double outside the range of
  // int.
  if (!(months >= 1 && months <= maxLoanMonths)) return std::nullopt;
  return static_cast<int>(months);
}

Result<LoanPlan> equalPaymentSchedule(std::string_view principal, std::string_view rate,
                                      std::string_view months) {
  return loanSchedule(principal, rate, months, LoanMode::equalPayment);
}

Result<LoanPlan> equalPrincipalSchedule(std::string_view principal, std::string_view rate,
                                        std::string_view months) {
  return loanSchedule(principal, rate, months, LoanMode::equalPrincipal);
}

ScheduleTotals scheduleTotals(const std::vector<ScheduleRow>& schedule) {
  double payments = 0;
  double interests = 0;
  for (const ScheduleRow& row : schedule) {
    payments += row.payment;
    interests += row.interest;
  }
  // The row amounts are already in cents; rounding the sums clears the binary drift of the
  // additions.
  return {roundTo(payments), roundTo(interests)};
}

std::string scheduleToTsv(const std::vector<ScheduleRow>& schedule) {
  std::string out = "期数\t月供\t本金\t利息\t剩余本金";
  for (const ScheduleRow& row : schedule) {
    out += '\n' + std::to_string(row.period);
    // The order here must match the header's columns: payment, principal, interest, balance.
    for (double amount : {row.payment, row.principal, row.interest, row.balance}) {
      out += '\t' + formatFixed(amount);
    }
  }
  return out;
}

}  // namespace tallyfold
