// A loan as borrowers live it: prepayments and rate changes as typed, a first date,
// and the copied table with its dates and yearly subtotals.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.hpp"
#include "tools/interest/loan_plan.hpp"

using tallyfold::fuzz::require;

namespace {

// A known word most of the time, so the fuzzer reaches the schedule, else any text.
std::string pick(FuzzedDataProvider& input, const char* first, const char* second) {
  // The free text is capped at 16 characters, so one field cannot use up the input that the later
  // fields and events draw on.
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: return first;
    case 1: return second;
    default: return input.ConsumeRandomLengthString(16);
  }
}

// Lists the codes that may come with a nonzero failedEvent. An event failing with any other code
// aborts the run, so a new kind of event error has to be added here.
bool isEventCode(tallyfold::ErrorCode code) {
  using tallyfold::ErrorCode;
  return code == ErrorCode::invalidEventKind || code == ErrorCode::invalidEventPeriod ||
         code == ErrorCode::invalidPrepayment || code == ErrorCode::invalidRate;
}

}  // namespace

// Builds a loan with up to eight events, computes it, then checks the outcome from the inside out:
// which event failed, the rows, the years over those rows, and the copied table made from both.
// Each stage relies on the one before, as the row and year lists must be known to be non-empty
// before back() is called on them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  tallyfold::LoanInput loan;
  loan.mode = input.ConsumeBool() ? "equalPrincipal" : "equalPayment";
  loan.principal = input.ConsumeRandomLengthString(24);
  loan.rate = input.ConsumeRandomLengthString(16);
  loan.months = input.ConsumeRandomLengthString(8);
  loan.firstDate = input.ConsumeRandomLengthString(16);
  const int count = input.ConsumeIntegralInRange(0, 8);
  for (int i = 0; i < count; ++i) {
    tallyfold::LoanEventText event;
    event.kind = pick(input, "prepayment", "rateChange");
    event.period = input.ConsumeRandomLengthString(8);
    event.amount = input.ConsumeRandomLengthString(16);
    event.option = pick(input, "shortenTerm", "lowerInstalment");
    event.rate = input.ConsumeRandomLengthString(12);
    loan.events.push_back(std::move(event));
  }

  // Neither outcome accepts -1, so computeLoan has to set this on success as well as on failure.
  // Zero means no event is to blame, and events count from 1: with three events, 1 to 3 name one
  // of them.
  int failedEvent = -1;
  const tallyfold::Result<tallyfold::LoanOutcome> result = tallyfold::computeLoan(loan, failedEvent);
  if (!result) {
    require(failedEvent >= 0 && failedEvent <= count, "a failing event is one of those given");
    require(failedEvent == 0 || isEventCode(result.error()), "an event fails with an event's code");
    return 0;
  }
  require(failedEvent == 0, "a loan that computes names no failing event");
  const tallyfold::LoanOutcome& outcome = *result;
  const std::vector<tallyfold::ScheduleRow>& rows = outcome.plan.schedule;
  require(!rows.empty(), "a plan has rows");
  require(outcome.events.size() == loan.events.size(), "every event has an outcome");
  int period = 1;
  for (const tallyfold::ScheduleRow& row : rows) {
    // Rows may share a period but not go back: 1, 2, 2, 3 passes and 1, 3, 2 fails.
    require(row.period >= period && row.period <= outcome.plan.months, "rows go forward within the term");
    require(row.balance >= 0, "the balance never goes below 0.00");
    period = row.period;
  }
  require(outcome.lastPeriod >= 1 && outcome.lastPeriod <= outcome.plan.months,
          "the loan ends within its term");
  // Below about 7e13 a double still holds every cent, so the plan closes exactly.
  if (outcome.plan.principal < 7e13 && std::isfinite(outcome.plan.totalInterest)) {
    require(rows.back().balance == 0, "the plan ends at a balance of 0.00");
  }

  const std::vector<tallyfold::LoanYear>& years = outcome.years;
  // lastRow is an index from 0 into the rows, so for 24 rows the last year must hold 23.
  require(!years.empty() && years.back().lastRow == static_cast<int>(rows.size()) - 1,
          "the last year closes the plan");
  for (std::size_t i = 1; i < years.size(); ++i) {
    // Both must grow strictly, so a year appears once and closes at least one row of its own.
    require(years[i].year > years[i - 1].year && years[i].lastRow > years[i - 1].lastRow,
            "years follow one another");
  }
  const tallyfold::LoanTable table = tallyfold::loanTable(outcome);
  // The last line has no line feed after it, hence the one added.
  const std::size_t lines =
      static_cast<std::size_t>(std::count(table.text.begin(), table.text.end(), '\n')) + 1;
  // For example, 24 rows spread over 3 years must give 1 + 24 + 3 = 28 lines.
  require(lines == 1 + rows.size() + years.size(), "a header, every row and a subtotal per year");
  for (const tallyfold::LoanLineMark& mark : table.marks) {
    // The limit is one below the line count: with 28 lines a mark may be 0 to 26.
    require(mark.line >= 0 && static_cast<std::size_t>(mark.line) < lines - 1,
            "marks name lines of the table");
  }
  return 0;
}
