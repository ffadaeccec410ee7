#include "tools/interest/loan_schedule.hpp"

#include <cmath>

#include "common/amount_helpers.hpp"
#include "common/rate_note.hpp"
#include "common/count_text.hpp"
#include "common/white_space.hpp"
#include "tools/interest/annual_rate.hpp"

namespace tallyfold {

namespace {

enum class LoanMode { equalPayment, equalPrincipal };

// The annuity instalment. Where the growth factor leaves the doubles (1 + f rounds
// to 1, or the power overflows) the formula gives Infinity or NaN; its limits there
// are the plain share P / N and the plain interest P × f.
double instalment(double principal, double monthlyRate, int months) {
  if (monthlyRate == 0) return roundTo(principal / months);
  const double growth = std::pow(1 + monthlyRate, months);
  const double payment = roundTo(((principal * monthlyRate) * growth) / (growth - 1));
  if (std::isfinite(payment)) return payment;
  return growth == 1 ? roundTo(principal / months) : roundTo(principal * monthlyRate);
}

double balanceAfter(double balance, double repaid) {
  const double left = roundTo(balance - repaid);
  return left < 0 ? 0 : left;
}

// A row settles the loan in the last month, and also earlier when its regular
// principal part would bring the balance to 0.00: it then repays just what is
// still owed, and every later row is 0.00, so no month repays money already repaid.
bool settles(int period, int months, double balance, double principalPart) {
  return period == months || roundTo(balance - principalPart) <= 0;
}

std::vector<ScheduleRow> equalPaymentRows(double principal, double monthlyRate, int months,
                                          double payment) {
  std::vector<ScheduleRow> rows;
  rows.reserve(static_cast<std::size_t>(months));
  double balance = principal;
  for (int period = 1; period <= months; ++period) {
    const double interest = roundTo(balance * monthlyRate);
    double principalPart = roundTo(payment - interest);
    double paid = payment;
    if (settles(period, months, balance, principalPart)) {
      principalPart = roundTo(balance);
      paid = roundTo(principalPart + interest);
    }
    balance = balanceAfter(balance, principalPart);
    rows.push_back({period, paid, principalPart, interest, balance});
  }
  return rows;
}

std::vector<ScheduleRow> equalPrincipalRows(double principal, double monthlyRate, int months) {
  const double share = roundTo(principal / months);
  std::vector<ScheduleRow> rows;
  rows.reserve(static_cast<std::size_t>(months));
  double balance = principal;
  for (int period = 1; period <= months; ++period) {
    const double principalPart =
        settles(period, months, balance, share) ? roundTo(balance) : share;
    const double interest = roundTo(balance * monthlyRate);
    const double paid = roundTo(principalPart + interest);
    balance = balanceAfter(balance, principalPart);
    rows.push_back({period, paid, principalPart, interest, balance});
  }
  return rows;
}

Result<LoanPlan> loanSchedule(std::string_view principalText, std::string_view rateText,
                              std::string_view monthsText, LoanMode mode) {
  const std::optional<double> principal = parseAmount(principalText);
  if (!principal || *principal <= 0) return ErrorCode::invalidPrincipal;
  const std::optional<double> rate = parseAnnualRate(rateText);
  if (!rate) return ErrorCode::invalidRate;
  const std::optional<int> months = parseLoanMonths(monthsText);
  if (!months) return ErrorCode::invalidMonths;

  LoanPlan result;
  result.principal = roundTo(*principal);
  result.ratePercent = roundTo(*rate * 100, 4);
  result.rateNote = rateFractionNote(rateText, *rate);
  result.months = *months;
  const double monthlyRate = *rate / 12;
  if (mode == LoanMode::equalPayment) {
    result.mode = "equalPayment";
    const double payment = instalment(*principal, monthlyRate, *months);
    result.monthlyPayment = payment;
    result.schedule = equalPaymentRows(*principal, monthlyRate, *months, payment);
  } else {
    result.mode = "equalPrincipal";
    result.schedule = equalPrincipalRows(*principal, monthlyRate, *months);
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
  } else if (!(count->unit.empty() || count->unit == "个月" || count->unit == "月" ||
               count->unit == "期")) {
    return std::nullopt;
  }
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
  return {roundTo(payments), roundTo(interests)};
}

std::string scheduleToTsv(const std::vector<ScheduleRow>& schedule) {
  std::string out = "期数\t月供\t本金\t利息\t剩余本金";
  for (const ScheduleRow& row : schedule) {
    out += '\n' + std::to_string(row.period);
    for (double amount : {row.payment, row.principal, row.interest, row.balance}) {
      out += '\t' + formatFixed(amount);
    }
  }
  return out;
}

}  // namespace tallyfold
