/*
 * Turns loan events from text into checked values, stopping at the first that cannot be read.
 * Kinds and options are compared with what the two name functions return, so reading and naming
 * cannot drift apart. The checks run from kind to period to value, and that order decides which
 * error an event with several mistakes reports.
 */
#include "tools/interest/loan_events.hpp"

#include "common/amount_helpers.hpp"
#include "common/count_text.hpp"
#include "tools/interest/annual_rate.hpp"

namespace tallyfold {

std::string_view loanEventKindName(LoanEventKind kind) {
  return kind == LoanEventKind::prepayment ? "prepayment" : "rateChange";
}

std::string_view prepaymentOptionName(PrepaymentOption option) {
  return option == PrepaymentOption::shortenTerm ? "shortenTerm" : "lowerInstalment";
}

namespace {

// A period an event can happen in: after the first regular row at the earliest and
// before the last, which repays whatever is left anyway.
std::optional<int> readEventPeriod(std::string_view text, int months) {
  const std::optional<CountText> count = readCount(text);
  if (!count || !(count->unit.empty() || count->unit == "期")) return std::nullopt;
  // With 12 months, 1 to 11 pass and 12 does not; a loan of one month has no period open to
  // events.
  if (!(count->value >= 1 && count->value <= months - 1)) return std::nullopt;
  return static_cast<int>(count->value);
}

Result<LoanEvent> readLoanEvent(const LoanEventText& text, int months) {
  LoanEvent event;
  if (text.kind == loanEventKindName(LoanEventKind::prepayment)) {
    event.kind = LoanEventKind::prepayment;
    if (text.option == prepaymentOptionName(PrepaymentOption::shortenTerm)) {
      event.option = PrepaymentOption::shortenTerm;
    } else if (text.option == prepaymentOptionName(PrepaymentOption::lowerInstalment)) {
      event.option = PrepaymentOption::lowerInstalment;
    } else {
      // A bad option is reported ahead of a bad period. A rate change never gets here, so its
      // option text is ignored.
      return ErrorCode::invalidEventKind;
    }
  } else if (text.kind == loanEventKindName(LoanEventKind::rateChange)) {
    event.kind = LoanEventKind::rateChange;
  } else {
    return ErrorCode::invalidEventKind;
  }
  const std::optional<int> period = readEventPeriod(text.period, months);
  if (!period) return ErrorCode::invalidEventPeriod;
  event.period = *period;
  if (event.kind == LoanEventKind::prepayment) {
    const std::optional<double> amount = parseAmount(text.amount);
    if (!amount || !(*amount > 0)) return ErrorCode::invalidPrepayment;
    event.amount = *amount;
  } else {
    const std::optional<double> rate = parseAnnualRate(text.rate);
    if (!rate) return ErrorCode::invalidRate;
    event.rate = *rate;
  }
  return event;
}

}  // namespace

LoanEventsRead readLoanEvents(const std::vector<LoanEventText>& events, int months) {
  LoanEventsRead read;
  read.events.reserve(events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Result<LoanEvent> event = readLoanEvent(events[i], months);
    const int number = static_cast<int>(i) + 1;
    if (!event) {
      // Events already read are dropped, so a failure never comes with a partial list.
      read.events.clear();
      read.failure = LoanEventError{number, event.error()};
      return read;
    }
    read.events.push_back(*event);
    // The place is stored because the events are later sorted by period, and each outcome must
    // still point back to its input.
    read.events.back().event = number;
  }
  return read;
}

}  // namespace tallyfold
