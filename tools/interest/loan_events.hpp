#pragma once
// Prepayments and rate changes: the events a loan may meet, as typed, as read and as
// applied.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"

namespace tallyfold {

enum class LoanEventKind { prepayment, rateChange };

// What a prepayment buys: the same instalment for fewer periods, or the same term
// at a lower instalment (equal principal: a lower monthly principal).
enum class PrepaymentOption { shortenTerm, lowerInstalment };

// The names the page and LoanEventText give them: "prepayment" and "rateChange",
// "shortenTerm" and "lowerInstalment".
std::string_view loanEventKindName(LoanEventKind kind);
std::string_view prepaymentOptionName(PrepaymentOption option);

// One event as the user typed it.
struct LoanEventText {
  std::string kind;    // "prepayment" or "rateChange"
  std::string period;  // the period it happens in: "13" or "13期"
  std::string amount;  // prepayment: the amount to prepay
  std::string option;  // prepayment: "shortenTerm" or "lowerInstalment"
  std::string rate;    // rate change: the new annual rate, read like the loan's rate
};

// What became of one event, in the order the events were applied.
struct LoanEventOutcome {
  int event = 0;  // its place in the input, from 1
  LoanEventKind kind = LoanEventKind::prepayment;
  int period = 0;
  bool applied = false;                                     // false: the loan was already repaid by then
  PrepaymentOption option = PrepaymentOption::shortenTerm;  // prepayment only
  double amount = 0;       // prepayment: what was prepaid, at most the balance
  double ratePercent = 0;  // rate change: the new rate in percent, as read
  // After the event: the instalment (equal payment) or the monthly principal (equal
  // principal) in force, and the last period the plan then runs to.
  double paymentAfter = 0;
  int lastPeriodAfter = 0;
};

// The event that could not be read: its place in the input (from 1) and why.
struct LoanEventError {
  int event = 0;
  ErrorCode error = ErrorCode::invalidEventPeriod;
  friend bool operator==(const LoanEventError&, const LoanEventError&) = default;
};

// An event as read: the period a whole number in range, the amount in cents.
struct LoanEvent {
  int event = 0;  // its place in the input, from 1
  LoanEventKind kind = LoanEventKind::prepayment;
  int period = 0;
  double amount = 0;  // prepayment
  PrepaymentOption option = PrepaymentOption::shortenTerm;
  double rate = 0;  // rate change: annual, as a fraction
};

struct LoanEventsRead {
  std::vector<LoanEvent> events;          // every event, when none failed
  std::optional<LoanEventError> failure;  // else the first that failed
};

// Reads the events of a loan of `months` periods in input order. The first one that
// fails names the failure: a kind or option other than those named above
// ("invalidEventKind"), a period that is not a whole number from 1 to months - 1
// ("13" and "13期" are period 13: "invalidEventPeriod"), a prepayment amount that
// parseAmount cannot read, zero or below ("invalidPrepayment"), a rate that
// parseAnnualRate cannot read ("invalidRate").
LoanEventsRead readLoanEvents(const std::vector<LoanEventText>& events, int months);

}  // namespace tallyfold
