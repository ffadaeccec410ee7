#include "tools/interest/loan_rows.hpp"

#include <algorithm>
#include <cmath>

#include "common/amount_helpers.hpp"

namespace tallyfold {

namespace {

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

// The plan in force between two events.
struct LoanState {
  LoanMode mode = LoanMode::equalPayment;
  double balance = 0;
  double monthlyRate = 0;
  double payment = 0;  // the instalment, or the monthly principal
  int last = 0;        // the last period: it repays whatever is left
  // After "shorten term" the plan ends where a regular row repays the balance,
  // which is not known ahead.
  bool open = false;
};

// A row settles the loan in the last period, and also earlier when its regular
// principal part would bring the balance to 0.00: it then repays just what is
// still owed, and every later row is 0.00, so no month repays money already repaid.
struct RowStep {
  ScheduleRow row;
  bool settled = false;
};

RowStep regularRow(LoanState& state, int period) {
  const bool equalPayment = state.mode == LoanMode::equalPayment;
  const double interest = roundTo(state.balance * state.monthlyRate);
  // Where the instalment is only the interest (a rate so high that the annuity's growth
  // overflows), the two can part by a rounding of amounts too large to hold every cent;
  // a negative part would grow the balance month by month until it overflows too.
  double principalPart = equalPayment ? std::max(0.0, roundTo(state.payment - interest)) : state.payment;
  const bool settled = period == state.last || roundTo(state.balance - principalPart) <= 0;
  if (settled) principalPart = roundTo(state.balance);
  const double paid = equalPayment && !settled ? state.payment : roundTo(principalPart + interest);
  // A settling row repays all that is owed. Where a double holds cents only to a fraction
  // (near 7e13), the balance and its rounding can differ by that fraction, and taking one
  // from the other would leave a cent standing after the last row.
  state.balance = settled ? 0 : balanceAfter(state.balance, principalPart);
  return {{period, paid, principalPart, interest, state.balance, false}, settled};
}

// The period in which the plan in force ends, stepping from `from` on a copy.
int endingPeriod(LoanState state, int from) {
  for (int period = from; period < state.last; ++period) {
    if (regularRow(state, period).settled) return period;
  }
  return state.last;
}

// From here the last period is fixed: where the open plan would end now.
void fixTerm(LoanState& state, int from) {
  if (!state.open) return;
  state.last = endingPeriod(state, from);
  state.open = false;
}

LoanEventOutcome outcomeOf(const LoanEvent& event) {
  LoanEventOutcome outcome;
  outcome.event = event.event;
  outcome.kind = event.kind;
  outcome.period = event.period;
  outcome.option = event.option;
  if (event.kind == LoanEventKind::rateChange) outcome.ratePercent = roundTo(event.rate * 100, 4);
  return outcome;
}

// What the plan is after an event that left something owed, from period `from` on.
void describeAfter(const LoanState& state, int from, LoanEventOutcome& outcome) {
  outcome.paymentAfter = state.payment;
  outcome.lastPeriodAfter = state.open ? endingPeriod(state, from) : state.last;
}

// At the start of the period: the instalment is worked out anew for the periods the
// plan in force has left, so a rate change never undoes a shortened term. Equal
// principal keeps its monthly principal.
void changeRate(LoanState& state, const LoanEvent& event, LoanEventOutcome& outcome) {
  const double monthlyRate = event.rate / 12;
  if (state.mode == LoanMode::equalPayment) {
    fixTerm(state, event.period);
    state.payment = instalment(state.balance, monthlyRate, state.last - event.period + 1);
  }
  state.monthlyRate = monthlyRate;
  outcome.applied = true;
  describeAfter(state, event.period, outcome);
}

// After the period's regular row, in a row of its own. What is left either keeps the
// payment and ends sooner, or keeps the last period and pays less each month.
ScheduleRow prepay(LoanState& state, const LoanEvent& event, LoanEventOutcome& outcome) {
  const double amount = roundTo(std::min(event.amount, state.balance));
  state.balance = balanceAfter(state.balance, amount);
  outcome.applied = true;
  outcome.amount = amount;
  const int next = event.period + 1;
  if (state.balance == 0) {
    state.last = event.period;
    state.open = false;
    state.payment = 0;
  } else if (event.option == PrepaymentOption::shortenTerm) {
    state.open = true;
  } else {
    fixTerm(state, next);
    const int left = state.last - event.period;  // [1, months - 1]
    state.payment = state.mode == LoanMode::equalPayment ? instalment(state.balance, state.monthlyRate, left)
                                                         : roundTo(state.balance / left);
  }
  describeAfter(state, next, outcome);
  return {event.period, amount, amount, 0, state.balance, true};
}

}  // namespace

LoanRows loanRows(LoanMode mode, double principal, double annualRate, int months,
                  const std::vector<LoanEvent>& events) {
  LoanState state{mode, principal, annualRate / 12, 0, months, false};
  state.payment = mode == LoanMode::equalPayment ? instalment(principal, state.monthlyRate, months)
                                                 : roundTo(principal / months);
  LoanRows result;
  result.payment = state.payment;
  result.rows.reserve(static_cast<std::size_t>(months) + events.size());
  result.events.reserve(events.size());

  // Period order; within a period the rate changes (at its start) before the
  // prepayments (after its row), each kind in input order.
  std::vector<LoanEvent> ordered = events;
  std::stable_sort(ordered.begin(), ordered.end(), [](const LoanEvent& a, const LoanEvent& b) {
    const auto rank = [](const LoanEvent& e) { return e.kind == LoanEventKind::rateChange ? 0 : 1; };
    return a.period != b.period ? a.period < b.period : rank(a) < rank(b);
  });
  std::size_t next = 0;
  const auto takeEvent = [&](int period, LoanEventKind kind) -> const LoanEvent* {
    if (next == ordered.size() || ordered[next].period != period || ordered[next].kind != kind) {
      return nullptr;
    }
    return &ordered[next++];
  };

  for (int period = 1; period <= state.last; ++period) {
    while (const LoanEvent* event = takeEvent(period, LoanEventKind::rateChange)) {
      LoanEventOutcome outcome = outcomeOf(*event);
      if (state.balance != 0) changeRate(state, *event, outcome);
      result.events.push_back(outcome);
    }
    const RowStep step = regularRow(state, period);
    result.rows.push_back(step.row);
    if (state.open && step.settled) state.last = period;
    while (const LoanEvent* event = takeEvent(period, LoanEventKind::prepayment)) {
      LoanEventOutcome outcome = outcomeOf(*event);
      if (state.balance != 0) result.rows.push_back(prepay(state, *event, outcome));
      result.events.push_back(outcome);
    }
  }
  // Events after the plan has ended change nothing.
  for (; next < ordered.size(); ++next) result.events.push_back(outcomeOf(ordered[next]));
  return result;
}

}  // namespace tallyfold
