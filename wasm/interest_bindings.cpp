// Interest, loans, depreciation and allocation.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "calendar/holidays/date_key.hpp"
#include "common/result.hpp"
#include "tools/dates/year_month_text.hpp"
#include "tools/interest/allocation.hpp"
#include "tools/interest/annual_rate.hpp"
#include "tools/interest/depreciation.hpp"
#include "tools/interest/depreciation_text.hpp"
#include "tools/interest/interest.hpp"
#include "tools/interest/loan_events.hpp"
#include "tools/interest/loan_plan.hpp"
#include "tools/interest/loan_schedule.hpp"
#include "wasm/js_values.hpp"

// val, ErrorCode and Result come with the conversions.
using emscripten::function;
using namespace tallyfold::js;

namespace {

// Null or undefined becomes empty text and a number its String() form, so 4.5 is parsed as "4.5".
// When the parser returns no value the page gets null, without an error code.
val parseAnnualRateJs(const val& text) {
  return optionalNumber(tallyfold::parseAnnualRate(textArgument(text)));
}

// `input` is {principal, rate, basis, days} in day-count mode and
// {principal, rate, basis, startDate, endDate} in date-range mode.
val computeInterestJs(const val& record) {
  // A missing or non-object argument is swapped for an empty object here, so each field read below
  // gives undefined instead of throwing.
  const val input = recordArgument(record);
  const val days = input["days"];
  tallyfold::InterestInput engineInput;
  engineInput.principal = textArgument(input["principal"]);
  engineInput.rate = textArgument(input["rate"]);
  // The basis crosses as a number, unlike the text fields around it: left out, it reaches the
  // engine as NaN, not as empty text.
  engineInput.basis = numberField(input["basis"]);
  // Only undefined and null count as no days and leave the engine's default in place. An empty
  // string is still assigned, so a cleared input box is not the same as an absent field.
  if (!days.isUndefined() && !days.isNull()) engineInput.days = textArgument(days);
  engineInput.startDate = textArgument(input["startDate"]);
  engineInput.endDate = textArgument(input["endDate"]);
  // The callback runs only when the computation succeeded; a failure returns as {ok: false, error}
  // with none of these fields.
  return resultJs(tallyfold::computeInterest(engineInput),
                  [](val& out, const tallyfold::SimpleInterest& interest) {
                    out.set("principal", interest.principal);
                    out.set("ratePercent", interest.ratePercent);
                    out.set("rateNote", rateNoteJs(interest.rateNote));
                    out.set("days", interest.days);
                    out.set("basis", interest.basis);
                    out.set("interest", interest.interest);
                    out.set("total", interest.total);
                  });
}

// The month count is parsed from text by the engine; null tells the page that no count could be
// read.
val parseLoanMonthsJs(const val& text) {
  return optionalWhole(tallyfold::parseLoanMonths(textArgument(text)));
}

// The rows as a schedule gave them to the page.
std::vector<tallyfold::ScheduleRow> scheduleOf(const val& rows) {
  // Anything but an array gives an empty schedule, and a row that is not an object is read as one
  // without fields.
  return rowsArgument<tallyfold::ScheduleRow>(rows, [](const val& row) {
    // The values are positional, so their order must follow the struct's members. The prepayment
    // registered below is not read and keeps its default. A missing period becomes 0 and a
    // fractional one is cut toward zero (3.9 gives 3), while a missing amount stays NaN.
    return tallyfold::ScheduleRow{wholeField(row["period"]), numberField(row["payment"]),
                                  numberField(row["principal"]), numberField(row["interest"]),
                                  numberField(row["balance"])};
  });
}

// The plan's terms and totals; the payments a mode does not have are left out.
void setLoanPlan(val& out, const tallyfold::LoanPlan& plan) {
  out.set("mode", plan.mode);
  out.set("principal", plan.principal);
  out.set("ratePercent", plan.ratePercent);
  out.set("rateNote", rateNoteJs(plan.rateNote));
  out.set("months", plan.months);
  // These three tests ask whether a payment is present, not whether it is nonzero, so a payment of
  // 0 is still set. An absent one leaves no key at all, and the page reads undefined instead of
  // the null used for other optional values.
  if (plan.monthlyPayment) out.set("monthlyPayment", *plan.monthlyPayment);
  if (plan.firstPayment) out.set("firstPayment", *plan.firstPayment);
  if (plan.lastPayment) out.set("lastPayment", *plan.lastPayment);
  out.set("totalPayment", plan.totalPayment);
  out.set("totalInterest", plan.totalInterest);
}

// Both fixed-schedule functions below end here, so their results have the same shape and differ
// only in the payments the plan carries.
val loanResultJs(const Result<tallyfold::LoanPlan>& result) {
  return resultJs(result, [](val& out, const tallyfold::LoanPlan& plan) {
    setLoanPlan(out, plan);
    // Each row crosses whole through the ScheduleRow registration at the end of the file; without
    // that registration the conversion would fail at run time.
    out.set("schedule", arrayJs(plan.schedule));
  });
}

// All three arguments go to the engine as text, so parsing and its failures belong there and come
// back as an error code.
val equalPaymentScheduleJs(const val& principal, const val& rate, const val& months) {
  return loanResultJs(
      tallyfold::equalPaymentSchedule(textArgument(principal), textArgument(rate), textArgument(months)));
}

val equalPrincipalScheduleJs(const val& principal, const val& rate, const val& months) {
  return loanResultJs(
      tallyfold::equalPrincipalSchedule(textArgument(principal), textArgument(rate), textArgument(months)));
}

// The engine returns plain totals here, not a Result, so the object has no ok field to test. An
// argument that is not an array is totalled as a schedule without rows.
val scheduleTotalsJs(const val& schedule) {
  const tallyfold::ScheduleTotals totals = tallyfold::scheduleTotals(scheduleOf(schedule));
  val out = val::object();
  out.set("totalPayment", totals.totalPayment);
  out.set("totalInterest", totals.totalInterest);
  return out;
}

// The rows are rebuilt from what the page holds, so the text follows the page's copy of the
// schedule, not a stored engine result.
std::string scheduleToTsvJs(const val& schedule) { return tallyfold::scheduleToTsv(scheduleOf(schedule)); }

// The events as the view passes them; anything but an array reads as none.
std::vector<tallyfold::LoanEventText> loanEventsOf(const val& list) {
  return rowsArgument<tallyfold::LoanEventText>(list, [](const val& event) {
    // Each field stays text, so a period passed as the number 12 arrives as "12" and a missing one
    // as empty, left for the engine to judge. The order here must match the struct's members.
    return tallyfold::LoanEventText{textArgument(event["kind"]), textArgument(event["period"]),
                                    textArgument(event["amount"]), textArgument(event["option"]),
                                    textArgument(event["rate"])};
  });
}

// Gives the outcome of each event in the engine's order. Which keys an item has depends on its
// kind, so the page must look at kind before reading the rest.
val loanEventsJs(const std::vector<tallyfold::LoanEventOutcome>& events) {
  return arrayJs(events, [](const tallyfold::LoanEventOutcome& event) {
    val item = val::object();
    item.set("event", event.event);
    item.set("kind", std::string(tallyfold::loanEventKindName(event.kind)));
    item.set("period", event.period);
    item.set("applied", event.applied);
    // A prepayment carries option and amount, any other kind ratePercent. The unused members are
    // left out so the page cannot mistake them for real values.
    if (event.kind == tallyfold::LoanEventKind::prepayment) {
      item.set("option", std::string(tallyfold::prepaymentOptionName(event.option)));
      item.set("amount", event.amount);
    } else {
      item.set("ratePercent", event.ratePercent);
    }
    item.set("paymentAfter", event.paymentAfter);
    item.set("lastPeriodAfter", event.lastPeriodAfter);
    return item;
  });
}

// Pairs the table's text with marks that point at some of its lines, so the page can treat those
// lines by kind without parsing the text.
val loanTableJs(const tallyfold::LoanTable& table) {
  val marks = arrayJs(table.marks, [](const tallyfold::LoanLineMark& mark) {
    val item = val::object();
    item.set("line", mark.line);
    item.set("kind", std::string(tallyfold::loanLineKindName(mark.kind)));
    // Each kind adds the one detail that belongs to it: a subtotal its year, a prepayment its
    // option, a rate change its new percent. There is no default branch, so any other kind carries
    // just line and kind.
    switch (mark.kind) {
      case tallyfold::LoanLineKind::subtotal: item.set("year", mark.year); break;
      case tallyfold::LoanLineKind::prepayment:
        item.set("option", std::string(tallyfold::prepaymentOptionName(mark.option)));
        break;
      case tallyfold::LoanLineKind::rateChange: item.set("ratePercent", mark.ratePercent); break;
    }
    return item;
  });
  val out = val::object();
  out.set("text", table.text);
  out.set("marks", marks);
  return out;
}

// `input` is {mode, principal, rate, months, firstDate, events: [{kind, period, amount,
// option, rate}]}; missing fields are empty. A failure of an event also carries
// `event`, its place in the list from 1, so the view can name it.
val computeLoanJs(const val& record) {
  const val input = recordArgument(record);
  // Zero means that no event is to blame. The engine call below receives this variable and can set
  // it to a place counted from 1.
  int failedEvent = 0;
  const Result<tallyfold::LoanOutcome> result = tallyfold::computeLoan(
      {textArgument(input["mode"]), textArgument(input["principal"]), textArgument(input["rate"]),
       textArgument(input["months"]), textArgument(input["firstDate"]), loanEventsOf(input["events"])},
      failedEvent);
  // Failures are handled before resultJs because its failure object has no room for the event. If
  // the second event is at fault the page gets {ok: false, error, event: 2}; with failedEvent
  // still 0 the event key is absent.
  if (!result) {
    val out = failureJs(result.error());
    if (failedEvent > 0) out.set("event", failedEvent);
    return out;
  }
  // The failure case has already returned, so this call always takes the success path and fills
  // the object.
  return resultJs(result, [](val& out, const tallyfold::LoanOutcome& loan) {
    const tallyfold::LoanPlan& plan = loan.plan;
    setLoanPlan(out, plan);
    out.set("totalPrincipal", loan.totalPrincipal);
    out.set("interestSharePercent", loan.interestSharePercent);
    out.set("schedule", arrayJs(plan.schedule));
    // The key is always set: a loan without a first date gives null, not a missing field.
    out.set("firstDate", loan.firstDate ? val(tallyfold::formatYmd(*loan.firstDate)) : val::null());
    out.set("years", arrayJs(loan.years));
    out.set("events", loanEventsJs(loan.events));
    out.set("totalPrepaid", loan.totalPrepaid);
    out.set("interestSaved", loan.interestSaved);
    out.set("lastPeriod", loan.lastPeriod);
    out.set("periodsSaved", loan.periodsSaved);
    // The table is built from the same outcome as the fields above, so its text and marks describe
    // the schedule sent with it.
    out.set("table", loanTableJs(tallyfold::loanTable(loan)));
  });
}

// "2026-04", or null for none.
val yearMonthJs(const std::optional<tallyfold::YearMonth>& month) {
  return optionalJs(month,
                    [](const tallyfold::YearMonth& value) { return val(tallyfold::formatYearMonth(value)); });
}

// As with loan months, null stands for text that gave no value.
val parseUsefulYearsJs(const val& text) {
  return optionalWhole(tallyfold::parseUsefulYears(textArgument(text)));
}

// `input` is {cost, salvage, years, method, startMonth}; a missing salvage is empty,
// that is no salvage, a missing method straight line, a missing start month none.
val computeDepreciationJs(const val& record) {
  const val input = recordArgument(record);
  // The five texts fill the engine's input by position, so cost, salvage, years, method and
  // startMonth must stay in the order of its members.
  return resultJs(tallyfold::computeDepreciation({textArgument(input["cost"]), textArgument(input["salvage"]),
                                                  textArgument(input["years"]), textArgument(input["method"]),
                                                  textArgument(input["startMonth"])}),
                  [](val& out, const tallyfold::Depreciation& depreciation) {
                    out.set("method", std::string(tallyfold::depreciationMethodName(depreciation.method)));
                    out.set("startMonth", yearMonthJs(depreciation.startMonth));
                    out.set("yearly", arrayJs(depreciation.yearly));
                    // The tables are made from the finished result, inside the callback, so they
                    // exist only on success. They go under their own object, which keeps
                    // tables.years apart from the top-level years set below.
                    const tallyfold::DepreciationTables tables = tallyfold::depreciationTables(depreciation);
                    val copied = val::object();
                    copied.set("years", tables.years);
                    copied.set("months", tables.months);
                    out.set("tables", copied);
                    out.set("cost", depreciation.cost);
                    out.set("salvage", depreciation.salvage);
                    // Null when the engine gives no percentage, so the page can tell that from a
                    // salvage of 0 percent.
                    out.set("salvagePercent", optionalNumber(depreciation.salvagePercent));
                    out.set("years", depreciation.years);
                    out.set("depreciable", depreciation.depreciable);
                    out.set("annual", depreciation.annual);
                    out.set("monthly", depreciation.monthly);
                    out.set("schedule", arrayJs(depreciation.schedule));
                  });
}

// The rows as computeDepreciation gave them to the page, read field by field like a schedule's.
std::string depreciationScheduleTextJs(const val& rows) {
  return tallyfold::depreciationScheduleText(
      rowsArgument<tallyfold::DepreciationRow>(rows, [](const val& row) {
        // A missing period, year or month reads as 0 and a missing amount as NaN, so an incomplete
        // row does not throw. The values are positional and must follow the struct's members.
        return tallyfold::DepreciationRow{wholeField(row["period"]),       wholeField(row["year"]),
                                          wholeField(row["month"]),        numberField(row["amount"]),
                                          numberField(row["accumulated"]), numberField(row["bookValue"])};
      }));
}

val parseWeightJs(const val& text) { return optionalNumber(tallyfold::parseWeight(textArgument(text))); }

// The weights arrive as one text that the engine splits itself. A JavaScript array would be joined
// by String() first, so [1, 2] would be read as "1,2".
val allocateByWeightsJs(const val& total, const val& weights) {
  return resultJs(tallyfold::allocateByWeights(textArgument(total), textArgument(weights)),
                  [](val& out, const tallyfold::Allocation& allocation) {
                    out.set("weightSum", allocation.weightSum);
                    out.set("sumShares", allocation.sumShares);
                    out.set("rows", arrayJs(allocation.rows));
                    out.set("skippedLines", arrayJs(allocation.skippedLines));
                    // Null for no remainder, which stays distinct from a remainder of 0.
                    out.set("roundingRemainder", optionalNumber(allocation.roundingRemainder));
                  });
}

// The result as allocateByWeights gave it to the page. The input texts are not
// copied, so they are not carried back.
std::string allocationToTsvJs(const val& record) {
  // The result is rebuilt from the fields read below; roundingRemainder is not among them and
  // keeps its default.
  const val result = recordArgument(record);
  tallyfold::Allocation engineResult;
  engineResult.weightSum = numberField(result["weightSum"]);
  engineResult.sumShares = numberField(result["sumShares"]);
  engineResult.rows = rowsArgument<tallyfold::AllocationRow>(result["rows"], [](const val& row) {
    // The empty braces hold the place of the input text, so that weight, share and ratio land in
    // their own members.
    return tallyfold::AllocationRow{wholeField(row["line"]),
                                    {},
                                    numberField(row["weight"]),
                                    numberField(row["share"]),
                                    numberField(row["ratio"])};
  });
  // Entries that are not usable whole numbers become 0 instead of being dropped, so the count
  // stays that of the page's array.
  engineResult.skippedLines =
      listArgument<int>(result["skippedLines"], [](const val& line) { return wholeField(line); });
  return tallyfold::allocationToTsv(engineResult);
}

}  // namespace

// This block runs when the module starts and registers the row types and functions with embind.
// The quoted names are what the page calls and reads, so changing one breaks its callers, while
// the C++ names behind them can change freely.
EMSCRIPTEN_BINDINGS(interest_tools) {
  // Only the members listed here cross: one added to the struct but not to this list would never
  // reach the page.
  emscripten::value_object<tallyfold::ScheduleRow>("ScheduleRow")
      .field("period", &tallyfold::ScheduleRow::period)
      .field("payment", &tallyfold::ScheduleRow::payment)
      .field("principal", &tallyfold::ScheduleRow::principal)
      .field("interest", &tallyfold::ScheduleRow::interest)
      .field("balance", &tallyfold::ScheduleRow::balance)
      .field("prepayment", &tallyfold::ScheduleRow::prepayment);
  emscripten::value_object<tallyfold::LoanYear>("LoanYear")
      .field("year", &tallyfold::LoanYear::year)
      .field("payment", &tallyfold::LoanYear::payment)
      .field("principal", &tallyfold::LoanYear::principal)
      .field("interest", &tallyfold::LoanYear::interest)
      .field("balance", &tallyfold::LoanYear::balance)
      .field("lastRow", &tallyfold::LoanYear::lastRow);
  emscripten::value_object<tallyfold::DepreciationYear>("DepreciationYear")
      .field("year", &tallyfold::DepreciationYear::year)
      .field("amount", &tallyfold::DepreciationYear::amount)
      .field("accumulated", &tallyfold::DepreciationYear::accumulated)
      .field("bookValue", &tallyfold::DepreciationYear::bookValue);
  // This registration serves the way out; rows coming back are read field by field, so a new
  // member has to be added in both places.
  emscripten::value_object<tallyfold::DepreciationRow>("DepreciationRow")
      .field("period", &tallyfold::DepreciationRow::period)
      .field("year", &tallyfold::DepreciationRow::year)
      .field("month", &tallyfold::DepreciationRow::month)
      .field("amount", &tallyfold::DepreciationRow::amount)
      .field("accumulated", &tallyfold::DepreciationRow::accumulated)
      .field("bookValue", &tallyfold::DepreciationRow::bookValue);
  emscripten::value_object<tallyfold::AllocationRow>("AllocationRow")
      .field("line", &tallyfold::AllocationRow::line)
      .field("input", &tallyfold::AllocationRow::input)
      .field("weight", &tallyfold::AllocationRow::weight)
      .field("share", &tallyfold::AllocationRow::share)
      .field("ratio", &tallyfold::AllocationRow::ratio);
  // Each entry binds the Js wrapper, not the engine function of similar name, since the wrapper
  // does the conversion of missing values and results.
  function("parseAnnualRate", &parseAnnualRateJs);
  function("computeInterest", &computeInterestJs);
  function("parseLoanMonths", &parseLoanMonthsJs);
  function("equalPaymentSchedule", &equalPaymentScheduleJs);
  function("equalPrincipalSchedule", &equalPrincipalScheduleJs);
  function("scheduleTotals", &scheduleTotalsJs);
  function("scheduleToTsv", &scheduleToTsvJs);
  function("computeLoan", &computeLoanJs);
  function("parseUsefulYears", &parseUsefulYearsJs);
  function("computeDepreciation", &computeDepreciationJs);
  function("depreciationScheduleText", &depreciationScheduleTextJs);
  function("parseWeight", &parseWeightJs);
  function("allocateByWeights", &allocateByWeightsJs);
  function("allocationToTsv", &allocationToTsvJs);
}
