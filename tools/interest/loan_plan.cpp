/*
 * Builds a loan's repayment plan from typed text, then lays it out as a table to copy. The plain
 * schedule is computed first, because it validates the main inputs and is the yardstick for what
 * events save; if there are events, the rows are then built anew with them. Year sums come last,
 * since they hold indexes into the final schedule. The table walks rows, years and event outcomes
 * side by side and relies on all three being in period order.
 */
#include "tools/interest/loan_plan.hpp"

#include <map>
#include <utility>

#include "calendar/holidays/date_key.hpp"
#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"
#include "common/white_space.hpp"
#include "tools/dates/date_text.hpp"
#include "tools/dates/month_steps.hpp"
#include "tools/interest/annual_rate.hpp"
#include "tools/interest/loan_rows.hpp"

namespace tallyfold {

std::string_view loanLineKindName(LoanLineKind kind) {
  switch (kind) {
    case LoanLineKind::prepayment: return loanEventKindName(LoanEventKind::prepayment);
    case LoanLineKind::rateChange: return loanEventKindName(LoanEventKind::rateChange);
    case LoanLineKind::subtotal: break;
  }
  return "subtotal";
}

namespace {

// The period in which the balance first reaches 0.00; the last row's period when a
// balance too large for cents never quite does.
int repaidInPeriod(const std::vector<ScheduleRow>& schedule) {
  // An exact comparison works because a settling row stores 0 itself, not the result of a
  // subtraction. The fallback needs at least one row.
  for (const ScheduleRow& row : schedule) {
    if (row.balance == 0) return row.period;
  }
  return schedule.back().period;
}

// The last row that is not a prepayment: what the borrower pays in the last month.
double lastRegularPayment(const std::vector<ScheduleRow>& schedule) {
  // Searched from the end because a prepayment's row follows its period's regular row, so one that
  // clears the loan is the very last row.
  for (auto row = schedule.rbegin(); row != schedule.rend(); ++row) {
    if (!row->prepayment) return row->payment;
  }
  return 0;
}

int yearOf(const LoanOutcome& outcome, int period) {
  // Without dates, periods 1 to 12 are year 1 and 13 opens year 2. With a first date in November
  // 2026, periods 1 and 2 fall in 2026 and period 3 opens 2027.
  return outcome.firstDate ? periodDate(*outcome.firstDate, period).year : (period - 1) / 12 + 1;
}

// Each year's sums are added in period order and rounded once, as the totals are.
std::vector<LoanYear> loanYears(const LoanOutcome& outcome) {
  std::vector<LoanYear> years;
  const std::vector<ScheduleRow>& schedule = outcome.plan.schedule;
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    const ScheduleRow& row = schedule[i];
    const int year = yearOf(outcome, row.period);
    // Comparing with the last year alone is enough, as periods never go backwards. Prepayment rows
    // are added in as well, so a year's payment includes what was prepaid.
    if (years.empty() || years.back().year != year) years.push_back({year, 0, 0, 0, 0, 0});
    LoanYear& current = years.back();
    current.payment += row.payment;
    current.principal += row.principal;
    current.interest += row.interest;
    // Overwritten by each row, so the year's last one stands.
    current.balance = row.balance;
    current.lastRow = static_cast<int>(i);
  }
  for (LoanYear& year : years) {
    year.payment = roundTo(year.payment);
    year.principal = roundTo(year.principal);
    year.interest = roundTo(year.interest);
  }
  return years;
}

void applyEvents(LoanOutcome& outcome, LoanMode mode, double principal, double rate,
                 const std::vector<LoanEvent>& events) {
  LoanPlan& plan = outcome.plan;
  // Both base figures must be taken before the schedule and totals below are replaced, or the
  // savings would compare the new plan with itself.
  const double baseInterest = plan.totalInterest;
  const int baseLastPeriod = repaidInPeriod(plan.schedule);
  LoanRows rows = loanRows(mode, principal, rate, plan.months, events);
  plan.schedule = std::move(rows.rows);
  outcome.events = std::move(rows.events);
  const ScheduleTotals totals = scheduleTotals(plan.schedule);
  plan.totalPayment = totals.totalPayment;
  plan.totalInterest = totals.totalInterest;
  if (mode == LoanMode::equalPrincipal) plan.lastPayment = lastRegularPayment(plan.schedule);
  double prepaid = 0;
  for (const ScheduleRow& row : plan.schedule) {
    if (row.prepayment) prepaid += row.payment;
  }
  outcome.totalPrepaid = roundTo(prepaid);
  // Negative when rate rises cost more than the prepayments save.
  outcome.interestSaved = roundTo(baseInterest - plan.totalInterest);
  outcome.lastPeriod = repaidInPeriod(plan.schedule);
  outcome.periodsSaved = baseLastPeriod - outcome.lastPeriod;
}

}  // namespace

// Counts from the first date each time, not from the previous instalment, so a shift in one month
// would not carry into the next.
CivilDate periodDate(CivilDate first, int period) { return monthsAfter(first, period - 1); }

Result<LoanOutcome> computeLoan(const LoanInput& input) {
  int failedEvent = 0;
  return computeLoan(input, failedEvent);
}

Result<LoanOutcome> computeLoan(const LoanInput& input, int& failedEvent) {
  // Cleared up front so that failures in the other inputs leave 0, whatever the caller passed in.
  failedEvent = 0;
  const LoanMode mode = input.mode == "equalPrincipal" ? LoanMode::equalPrincipal : LoanMode::equalPayment;
  Result<LoanPlan> base = mode == LoanMode::equalPrincipal
                              ? equalPrincipalSchedule(input.principal, input.rate, input.months)
                              : equalPaymentSchedule(input.principal, input.rate, input.months);
  if (!base) return base.error();

  LoanOutcome outcome;
  outcome.plan = std::move(base).value();
  const int months = outcome.plan.months;
  if (!trimWhiteSpace(input.firstDate).empty()) {
    const std::optional<ParsedDate> first = parseDateText(input.firstDate);
    if (!first) return ErrorCode::invalidDate;
    outcome.firstDate = CivilDate{first->year, first->month, first->day};
    // Checking the last period of the plain schedule covers the plan with events too, since events
    // never lengthen it.
    if (periodDate(*outcome.firstDate, months).year > 9999) return ErrorCode::invalidDate;
  }
  const LoanEventsRead read = readLoanEvents(input.events, months);
  if (read.failure) {
    failedEvent = read.failure->event;
    return read.failure->error;
  }

  if (read.events.empty()) {
    outcome.lastPeriod = repaidInPeriod(outcome.plan.schedule);
  } else {
    // Both were read above, by the same readers.
    applyEvents(outcome, mode, *parseAmount(input.principal), *parseAnnualRate(input.rate), read.events);
  }
  // Summed from the final rows, so prepaid principal counts as repaid.
  double principalRepaid = 0;
  for (const ScheduleRow& row : outcome.plan.schedule) principalRepaid += row.principal;
  outcome.totalPrincipal = roundTo(principalRepaid);
  const LoanPlan& plan = outcome.plan;
  // Interest of 500 in payments of 10500 gives 4.8. The test avoids dividing by zero when nothing
  // is paid.
  outcome.interestSharePercent =
      plan.totalPayment > 0 ? roundTo(plan.totalInterest * 100 / plan.totalPayment, 1) : 0;
  outcome.years = loanYears(outcome);
  return outcome;
}

LoanTable loanTable(const LoanOutcome& outcome) {
  const bool dated = outcome.firstDate.has_value();
  bool noted = false;
  // The rate in force from a period on: the last change applied there.
  std::map<int, double> newRates;
  for (const LoanEventOutcome& event : outcome.events) {
    if (!event.applied) continue;
    noted = true;
    // Outcomes come in the order applied, so of several changes in one period the last overwrites
    // the others, and only its rate is noted.
    if (event.kind == LoanEventKind::rateChange) newRates[event.period] = event.ratePercent;
  }

  LoanTable table;
  std::string& text = table.text;
  text = dated ? "期数\t还款日期\t月供\t本金\t利息\t剩余本金" : "期数\t月供\t本金\t利息\t剩余本金";
  if (noted) text += "\t说明";
  int line = 0;
  const auto amounts = [&text](std::initializer_list<double> values) {
    for (double value : values) text += '\t' + formatFixed(value);
  };
  // Each applied prepayment has exactly one row, in the same order, so this iterator moves on with
  // the prepayment rows. The search below skips rate changes and events that were not applied;
  // that pairing keeps it within the list.
  auto prepayment = outcome.events.begin();
  std::size_t year = 0;
  const std::vector<ScheduleRow>& schedule = outcome.plan.schedule;
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    const ScheduleRow& row = schedule[i];
    text += '\n' + std::to_string(row.period);
    if (dated) text += '\t' + formatYmd(periodDate(*outcome.firstDate, row.period));
    amounts({row.payment, row.principal, row.interest, row.balance});
    // Written even when there is no note, so every line has the same number of cells.
    if (noted) text += '\t';
    if (row.prepayment) {
      while (prepayment->kind != LoanEventKind::prepayment || !prepayment->applied) ++prepayment;
      const PrepaymentOption option = (prepayment++)->option;
      text += option == PrepaymentOption::shortenTerm ? "提前还款（缩短期限）" : "提前还款（减少月供）";
      table.marks.push_back({line, LoanLineKind::prepayment, 0, option, 0});
    } else if (const auto rate = newRates.find(row.period); rate != newRates.end()) {
      text += "利率调整为 " + plainNumberText(rate->second) + "%";
      table.marks.push_back({line, LoanLineKind::rateChange, 0, PrepaymentOption::shortenTerm, rate->second});
      // Erased once noted, so a change marks a single row.
      newRates.erase(rate);
    }
    ++line;
    const LoanYear& closing = outcome.years[year];
    if (closing.lastRow != static_cast<int>(i)) continue;
    const std::string number = std::to_string(closing.year);
    text += '\n' + (dated ? number + "年小计" : "第" + number + "年小计");
    // An empty date cell keeps the sums under their own columns.
    if (dated) text += '\t';
    amounts({closing.payment, closing.principal, closing.interest, closing.balance});
    if (noted) text += '\t';
    table.marks.push_back({line, LoanLineKind::subtotal, closing.year, PrepaymentOption::shortenTerm, 0});
    ++line;
    ++year;
  }
  return table;
}

}  // namespace tallyfold
