#pragma once
// A loan as a borrower lives it: the repayment plan of loan_schedule.hpp with
// prepayments and rate changes applied in period order, instalment dates, and the
// payments added up by year. Without events or a first date, the rows are exactly
// those of equalPaymentSchedule and equalPrincipalSchedule.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holidays/civil_day.hpp"
#include "common/result.hpp"
#include "tools/interest/loan_events.hpp"
#include "tools/interest/loan_schedule.hpp"

namespace tallyfold {

struct LoanInput {
  std::string mode;  // "equalPrincipal"; anything else is equal payment
  std::string principal;
  std::string rate;
  std::string months;
  std::string firstDate;  // the first instalment's date; empty for none
  std::vector<LoanEventText> events;
};

// One year of the plan: a calendar year when the plan has dates, otherwise twelve
// periods counted from the first.
struct LoanYear {
  int year = 0;  // 2027, or 1 for periods 1-12
  double payment = 0;
  double principal = 0;
  double interest = 0;
  double balance = 0;  // owed at the end of the year
  int lastRow = 0;     // index of the year's last row in the schedule
};

struct LoanOutcome {
  LoanPlan plan;  // schedule rows include the prepayment rows
  std::optional<CivilDate> firstDate;
  double totalPrincipal = 0;
  double interestSharePercent = 0;  // of everything paid, to one decimal
  std::vector<LoanYear> years;
  // Only with events; all measured against the same loan without them.
  std::vector<LoanEventOutcome> events;
  double totalPrepaid = 0;
  double interestSaved = 0;
  int lastPeriod = 0;  // the period in which nothing is owed any more
  int periodsSaved = 0;
};

// Reads the inputs in the order principal, rate, months, first date, events; the
// first failure is the result: "invalidPrincipal", "invalidRate", "invalidMonths",
// "invalidDate" (unreadable, or a last instalment after 9999-12-31), then the code of
// the first event readLoanEvents cannot read; `failedEvent` is then that event's place
// in the input (from 1), and 0 for every other outcome, so the page can name it.
//
// Rate changes take effect from the start of their period, prepayments after their
// period's regular row, each in a row of its own (interest 0.00); events of one
// period go rate changes first, then in input order. 10000 at 6 % over 12 months
// with 2000 prepaid in period 6, shortening the term: the instalment stays 860.66,
// and the plan ends in period 10 instead of 12.
Result<LoanOutcome> computeLoan(const LoanInput& input, int& failedEvent);
Result<LoanOutcome> computeLoan(const LoanInput& input);

// The date of period `period` (from 1): monthsAfter(first, period - 1).
CivilDate periodDate(CivilDate first, int period);

// The kinds of line of the copied table that the page words in its own language.
enum class LoanLineKind { subtotal, prepayment, rateChange };
// "subtotal", and for an event's line the name of the event's kind.
std::string_view loanLineKindName(LoanLineKind kind);

struct LoanLineMark {
  int line = 0;  // index among the table's lines after the header
  LoanLineKind kind = LoanLineKind::subtotal;
  int year = 0;                                             // subtotal
  PrepaymentOption option = PrepaymentOption::shortenTerm;  // prepayment
  double ratePercent = 0;                                   // rate change
};

struct LoanTable {
  std::string text;  // tab-separated, Chinese header and labels, LF between lines
  std::vector<LoanLineMark> marks;
};

// The schedule as copied: a header "期数", ["还款日期",] "月供", "本金", "利息",
// "剩余本金" [, "说明"], then every row, each year closed by its subtotal line
// ("2027年小计", or "第1年小计" without dates) with the year's sums and the balance
// at its end. The date column is there when the plan has dates, the note column when
// an event was applied: "提前还款（缩短期限）", "提前还款（减少月供）" on a
// prepayment's row and "利率调整为 4.2%" on the first row at a new rate.
LoanTable loanTable(const LoanOutcome& outcome);

}  // namespace tallyfold
