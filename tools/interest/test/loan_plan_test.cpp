/*
 * Checks loan plans changed by prepayments and rate changes, from the typed events to the printed
 * table. readLoanEvents turns event texts into values or names the first bad one; computeLoan
 * builds the schedule, the savings and the yearly sums; loanTable lays the outcome out as lines
 * with marks. A plan without events must equal the plain schedule, which gives the baseline that
 * savings are measured against. Schedules with events are compared row by row with figures worked
 * by hand. The date tests cover short months, leap years and the last year allowed.
 */
#include "tools/interest/loan_plan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// The default lets regular rows leave out the flag, so in the tables below only a prepayment row
// ends in true.
struct Row {
  int period;
  double payment, principal, interest, balance;
  bool prepayment = false;
};

void expectRows(const std::vector<ScheduleRow>& actual, const std::vector<Row>& expected) {
  // The sizes must match before the loop indexes both vectors. A failed ASSERT leaves this helper
  // alone, so the calling test still goes on to its checks of the totals.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i) + ", period " + std::to_string(expected[i].period));
    EXPECT_EQ(actual[i].period, expected[i].period);
    EXPECT_EQ(actual[i].payment, expected[i].payment);
    EXPECT_EQ(actual[i].principal, expected[i].principal);
    EXPECT_EQ(actual[i].interest, expected[i].interest);
    EXPECT_EQ(actual[i].balance, expected[i].balance);
    EXPECT_EQ(actual[i].prepayment, expected[i].prepayment);
  }
}

// Values go in by position as kind, period, amount, option and rate. The rate stays empty here, as
// the amount and option do in rateFrom.
LoanEventText prepay(std::string period, std::string amount, std::string option) {
  return {"prepayment", std::move(period), std::move(amount), std::move(option), ""};
}

LoanEventText rateFrom(std::string period, std::string rate) {
  return {"rateChange", std::move(period), "", "", std::move(rate)};
}

// 10000 at 6 % over 12 months: 860.66 a month; the first six rows every plan below
// shares, and the balance 5074.83 after period 6.
const std::vector<Row> equalPaymentFirstSix = {
    {1, 860.66, 810.66, 50.00, 9189.34}, {2, 860.66, 814.71, 45.95, 8374.63},
    {3, 860.66, 818.79, 41.87, 7555.84}, {4, 860.66, 822.88, 37.78, 6732.96},
    {5, 860.66, 827.00, 33.66, 5905.96}, {6, 860.66, 831.13, 29.53, 5074.83},
};

// Works on a copy, so the shared first six rows stay the same for every case that extends them.
std::vector<Row> afterFirstSix(std::vector<Row> rest) {
  std::vector<Row> rows = equalPaymentFirstSix;
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

TEST(ComputeLoan, WithoutEventsOrDateIsThePlainScheduleToTheCent) {
  // The cases include a zero rate, a term given in years, and a loan of 0.05 over 7 months. That
  // last one has a monthly share of 0.01 and is repaid in month 5, yet it must still report no
  // periods saved, because no event shortened it.
  const struct {
    std::string mode, principal, rate, months;
  } cases[] = {
      {"equalPayment", "10000", "6", "12"},      {"equalPrincipal", "10000", "6", "12"},
      {"equalPayment", "1000000", "4.9", "360"}, {"equalPrincipal", "1000000", "4.9", "30年"},
      {"equalPayment", "100000", "0", "3"},      {"equalPrincipal", "0.05", "3.1", "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode + " " + c.principal + " " + c.rate + " " + c.months);
    const Result<LoanPlan> plain = c.mode == "equalPrincipal"
                                       ? equalPrincipalSchedule(c.principal, c.rate, c.months)
                                       : equalPaymentSchedule(c.principal, c.rate, c.months);
    const Result<LoanOutcome> loan = computeLoan({c.mode, c.principal, c.rate, c.months, "", {}});
    ASSERT_TRUE(plain.ok());
    ASSERT_TRUE(loan.ok());
    ASSERT_EQ(loan->plan.schedule.size(), plain->schedule.size());
    for (std::size_t i = 0; i < plain->schedule.size(); ++i) {
      const ScheduleRow& a = loan->plan.schedule[i];
      const ScheduleRow& b = plain->schedule[i];
      // One combined ASSERT ends the test at the first differing row, so a shift early in a
      // 360-month plan does not report every later row as well.
      ASSERT_TRUE(a.period == b.period && a.payment == b.payment && a.principal == b.principal &&
                  a.interest == b.interest && a.balance == b.balance && !a.prepayment)
          << "period " << b.period;
    }
    EXPECT_EQ(loan->plan.totalInterest, plain->totalInterest);
    EXPECT_EQ(loan->plan.totalPayment, plain->totalPayment);
    EXPECT_EQ(loan->plan.monthlyPayment, plain->monthlyPayment);
    EXPECT_TRUE(loan->events.empty());
    EXPECT_EQ(loan->interestSaved, 0);
    EXPECT_EQ(loan->periodsSaved, 0);
  }
}

// Each plan worked by hand from the rows above: a prepayment comes after its period's
// regular row; "shorten term" keeps the instalment, "lower instalment" works it out
// anew over the periods left; a rate change recomputes the instalment from its period.
TEST(ComputeLoan, EqualPaymentEventsAgainstHandWorkedSchedules) {
  const struct {
    std::string name;
    // Events need not be listed by period: one case gives the rate change from period 8 before the
    // prepayment in period 6, and the prepayment still takes effect first.
    std::vector<LoanEventText> events;
    // In the first case 5074.83 less 2000.00 leaves 3074.83. Period 7 then bears 3074.83 × 0.005 =
    // 15.37 interest, so 845.29 of the unchanged 860.66 repays principal. The last row pays 526.27
    // plus 2.63 interest, 528.90 in all.
    std::vector<Row> rows;
    // Interest saved is measured against the 327.96 of the same loan without events: 327.96 -
    // 274.84 = 53.12 in the first case. A rate change counts as well as a prepayment, as the 0 %
    // case shows with 89.17 saved.
    double totalInterest, interestSaved, totalPrepaid;
    // Periods saved are the 12 agreed less the last period paid, so a lower instalment or a rate
    // change alone saves none.
    int lastPeriod, periodsSaved;
  } cases[] = {
      {"2000 prepaid in period 6, shorter term: the same 860.66 until period 10",
       {prepay("6", "2000", "shortenTerm")},
       afterFirstSix({{6, 2000.00, 2000.00, 0.00, 3074.83, true},
                      {7, 860.66, 845.29, 15.37, 2229.54},
                      {8, 860.66, 849.51, 11.15, 1380.03},
                      {9, 860.66, 853.76, 6.90, 526.27},
                      {10, 528.90, 526.27, 2.63, 0.00}}),
       274.84,
       53.12,
       2000,
       10,
       2},
      {"2000 prepaid in period 6, lower instalment: 3074.83 over 6 periods at 521.48",
       {prepay("6", "2000", "lowerInstalment")},
       afterFirstSix({{6, 2000.00, 2000.00, 0.00, 3074.83, true},
                      {7, 521.48, 506.11, 15.37, 2568.72},
                      {8, 521.48, 508.64, 12.84, 2060.08},
                      {9, 521.48, 511.18, 10.30, 1548.90},
                      {10, 521.48, 513.74, 7.74, 1035.16},
                      {11, 521.48, 516.30, 5.18, 518.86},
                      {12, 521.45, 518.86, 2.59, 0.00}}),
       292.81,
       35.15,
       2000,
       12,
       0},
      {"a rate of 0 % from period 7: 5074.83 / 6 = 845.81, the last period the rest",
       {rateFrom("7", "0")},
       afterFirstSix({{7, 845.81, 845.81, 0.00, 4229.02},
                      {8, 845.81, 845.81, 0.00, 3383.21},
                      {9, 845.81, 845.81, 0.00, 2537.40},
                      {10, 845.81, 845.81, 0.00, 1691.59},
                      {11, 845.81, 845.81, 0.00, 845.78},
                      {12, 845.78, 845.78, 0.00, 0.00}}),
       238.79,
       89.17,
       0,
       12,
       0},
      {"12 % from period 8 after a shortening: 2229.54 over the 3 periods to period 10",
       {rateFrom("8", "12%"), prepay("6", "2000", "shortenTerm")},
       afterFirstSix({{6, 2000.00, 2000.00, 0.00, 3074.83, true},
                      {7, 860.66, 845.29, 15.37, 2229.54},
                      {8, 758.09, 735.79, 22.30, 1493.75},
                      {9, 758.09, 743.15, 14.94, 750.60},
                      {10, 758.11, 750.60, 7.51, 0.00}}),
       298.91,
       29.05,
       2000,
       10,
       2},
      {"more than is owed pays the balance and ends the plan in period 3",
       {prepay("3", "20000", "lowerInstalment")},
       {{1, 860.66, 810.66, 50.00, 9189.34},
        {2, 860.66, 814.71, 45.95, 8374.63},
        {3, 860.66, 818.79, 41.87, 7555.84},
        {3, 7555.84, 7555.84, 0.00, 0.00, true}},
       137.82,
       190.14,
       7555.84,
       3,
       9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<LoanOutcome> loan = computeLoan({"equalPayment", "10000", "6", "12", "", c.events});
    ASSERT_TRUE(loan.ok());
    expectRows(loan->plan.schedule, c.rows);
    // In the 0 % case the total is just the interest of the first six rows, 238.79, since no later
    // row adds any.
    EXPECT_EQ(loan->plan.totalInterest, c.totalInterest);
    EXPECT_EQ(loan->interestSaved, c.interestSaved);
    // This sums what was really taken, not what was typed: the 20000 offered in period 3 counts as
    // the 7555.84 then owed.
    EXPECT_EQ(loan->totalPrepaid, c.totalPrepaid);
    EXPECT_EQ(loan->lastPeriod, c.lastPeriod);
    EXPECT_EQ(loan->periodsSaved, c.periodsSaved);
  }
}

TEST(ComputeLoan, EqualPrincipalEventsAgainstHandWorkedSchedules) {
  // 12000 at 6 % over 12 months: 1000.00 principal a month, 8000 owed after period 4.
  const std::vector<Row> firstFour = {
      {1, 1060.00, 1000.00, 60.00, 11000.00},     {2, 1055.00, 1000.00, 55.00, 10000.00},
      {3, 1050.00, 1000.00, 50.00, 9000.00},      {4, 1045.00, 1000.00, 45.00, 8000.00},
      {4, 3000.00, 3000.00, 0.00, 5000.00, true},
  };
  // The shared rows already hold the prepayment as a fifth row, so the rest starts at period 5
  // with 5000.00 owed.
  const auto afterFirstFour = [&firstFour](std::vector<Row> rest) {
    std::vector<Row> rows = firstFour;
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
  };
  const struct {
    std::string name;
    std::vector<LoanEventText> events;
    // With a lower instalment the principal part is spread anew, 5000 / 8 = 625.00, and interest
    // is taken on the new balance. Half cents round up: in period 6, 4375 × 0.005 = 21.875 is
    // charged as 21.88.
    std::vector<Row> rows;
    int lastPeriod;
  } cases[] = {
      {"shorter term: 1000.00 a month until the 1000.00 left in period 9",
       {prepay("4", "3000", "shortenTerm")},
       afterFirstFour({{5, 1025.00, 1000.00, 25.00, 4000.00},
                       {6, 1020.00, 1000.00, 20.00, 3000.00},
                       {7, 1015.00, 1000.00, 15.00, 2000.00},
                       {8, 1010.00, 1000.00, 10.00, 1000.00},
                       {9, 1005.00, 1000.00, 5.00, 0.00}}),
       9},
      {"lower instalment: 5000 over the 8 periods left is 625.00 a month",
       {prepay("4", "3000", "lowerInstalment")},
       afterFirstFour({{5, 650.00, 625.00, 25.00, 4375.00},
                       {6, 646.88, 625.00, 21.88, 3750.00},
                       {7, 643.75, 625.00, 18.75, 3125.00},
                       {8, 640.63, 625.00, 15.63, 2500.00},
                       {9, 637.50, 625.00, 12.50, 1875.00},
                       {10, 634.38, 625.00, 9.38, 1250.00},
                       {11, 631.25, 625.00, 6.25, 625.00},
                       {12, 628.13, 625.00, 3.13, 0.00}}),
       12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<LoanOutcome> loan = computeLoan({"equalPrincipal", "12000", "6", "12", "", c.events});
    ASSERT_TRUE(loan.ok());
    expectRows(loan->plan.schedule, c.rows);
    EXPECT_EQ(loan->lastPeriod, c.lastPeriod);
    EXPECT_EQ(loan->totalPrepaid, 3000);
  }

  // A rate change keeps the monthly principal: 12 % on 6000 from period 7.
  const Result<LoanOutcome> reset =
      computeLoan({"equalPrincipal", "12000", "6", "12", "", {rateFrom("7", "12")}});
  ASSERT_TRUE(reset.ok());
  ASSERT_EQ(reset->plan.schedule.size(), 12u);
  // Without a prepayment row each period has one row, so index 6 is period 7. The first changed
  // row bears 6000 × 0.01 = 60.00 interest.
  expectRows({reset->plan.schedule.begin() + 6, reset->plan.schedule.end()},
             {{7, 1060.00, 1000.00, 60.00, 5000.00},
              {8, 1050.00, 1000.00, 50.00, 4000.00},
              {9, 1040.00, 1000.00, 40.00, 3000.00},
              {10, 1030.00, 1000.00, 30.00, 2000.00},
              {11, 1020.00, 1000.00, 20.00, 1000.00},
              {12, 1010.00, 1000.00, 10.00, 0.00}});
  // The first six periods cost 285 at 6 % and the last six 210 at 12 %.
  EXPECT_EQ(reset->plan.totalInterest, 495);
}

TEST(ComputeLoan, AnEventAfterThePlanHasEndedIsListedAsNotApplied) {
  const Result<LoanOutcome> loan = computeLoan(
      {"equalPayment", "10000", "6", "12", "", {prepay("3", "20000", "shortenTerm"), rateFrom("9", "3")}});
  ASSERT_TRUE(loan.ok());
  ASSERT_EQ(loan->events.size(), 2u);
  EXPECT_TRUE(loan->events[0].applied);
  // The listed amount is cut to the balance owed, so it can differ from the 20000 typed.
  EXPECT_EQ(loan->events[0].amount, 7555.84);
  EXPECT_FALSE(loan->events[1].applied);
  // Events are numbered from 1 in the order they were typed, so this is the rate change at index
  // 1. It is kept in the list with its period although it did nothing.
  EXPECT_EQ(loan->events[1].event, 2);
  EXPECT_EQ(loan->events[1].period, 9);
  EXPECT_EQ(loan->plan.schedule.back().period, 3);
}

TEST(ReadLoanEvents, NamesTheFirstEventThatCannotBeRead) {
  const struct {
    std::vector<LoanEventText> events;
    // The position counts from 1, so that 0 is free to mean that no event is at fault.
    int event;
    // For a 12-month loan both kinds of event must fall in a whole period from 1 to 11. Amounts
    // must be above zero, and an unknown option is reported under the same code as an unknown
    // kind.
    std::string_view error;
  } cases[] = {
      {{prepay("0", "100", "shortenTerm")}, 1, "invalidEventPeriod"},
      {{prepay("12", "100", "shortenTerm")}, 1, "invalidEventPeriod"},  // the last period repays all anyway
      {{prepay("2.5", "100", "shortenTerm")}, 1, "invalidEventPeriod"},
      {{prepay("3", "0", "shortenTerm")}, 1, "invalidPrepayment"},
      {{prepay("3", "-5", "lowerInstalment")}, 1, "invalidPrepayment"},
      {{prepay("3", "abc", "lowerInstalment")}, 1, "invalidPrepayment"},
      {{prepay("3", "100", "sooner")}, 1, "invalidEventKind"},
      {{rateFrom("3", "4.2"), rateFrom("5", "abc")}, 2, "invalidRate"},
      {{rateFrom("3", "4.2"), {"holiday", "4", "", "", ""}}, 2, "invalidEventKind"},
      // What the loan view was once walked through: a rate change, then a prepayment.
      {{rateFrom("12", "4.5"), prepay("6", "1000", "shortenTerm")}, 1, "invalidEventPeriod"},
      {{rateFrom("3", "x"), prepay("6", "1000", "shortenTerm")}, 1, "invalidRate"},
      {{rateFrom("3", "4.5"), prepay("0", "1000", "shortenTerm")}, 2, "invalidEventPeriod"},
      {{rateFrom("3", "4.5"), prepay("6.5", "1000", "shortenTerm")}, 2, "invalidEventPeriod"},
      {{rateFrom("3", "4.5"), prepay("6", "0", "shortenTerm")}, 2, "invalidPrepayment"},
      {{rateFrom("3", "4.5"), prepay("6", "abc", "shortenTerm")}, 2, "invalidPrepayment"},
  };
  for (const auto& c : cases) {
    const LoanEventsRead read = readLoanEvents(c.events, 12);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->event, c.event);
    EXPECT_EQ(errorCodeName(read.failure->error), c.error);
    // A failure hands back no events at all, even when those before the bad one could be read, so
    // a caller cannot apply half a list.
    EXPECT_TRUE(read.events.empty());
  }
  // Period and amount accept the forms people write: a unit after the number, a currency sign and
  // thousands separators. The result keeps the typed order, period 11 before period 1, and a rate
  // is held as a fraction rather than as a percentage.
  const LoanEventsRead read =
      readLoanEvents({prepay("11期", "¥1,000", "shortenTerm"), rateFrom("1", "0.042")}, 12);
  ASSERT_FALSE(read.failure.has_value());
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events[0].period, 11);
  EXPECT_EQ(read.events[0].amount, 1000);
  EXPECT_EQ(read.events[1].rate, 0.042);

  // The loan fails with the event's code and names the event; a failure of the loan's
  // own rate comes first and names none.
  int failedEvent = -1;
  // The starting value -1 is neither an event number nor the 0 for none, so a call that left
  // failedEvent unset would show up.
  EXPECT_EQ(
      errorOf(computeLoan(
          {"equalPayment", "10000", "6", "12", "", {rateFrom("2", "5"), prepay("3", "0", "shortenTerm")}},
          failedEvent)),
      "invalidPrepayment");
  EXPECT_EQ(failedEvent, 2);
  EXPECT_EQ(errorOf(computeLoan({"equalPayment", "10000", "x", "12", "", {prepay("3", "0", "shortenTerm")}},
                                failedEvent)),
            "invalidRate");
  // The second call must clear the 2 left by the first. Its event is bad too, but the loan's own
  // rate is checked earlier, so no event is to blame.
  EXPECT_EQ(failedEvent, 0);
}

// The page names the events' kinds and options as the result names them, and words a
// table line by its kind.
TEST(LoanNames, ReadBackAsTheKindsAndOptionsTheyName) {
  for (const PrepaymentOption option : {PrepaymentOption::shortenTerm, PrepaymentOption::lowerInstalment}) {
    // The names are fed back through the reader, so a renamed kind or option that the reader does
    // not know fails here.
    const LoanEventsRead read =
        readLoanEvents({{std::string(loanEventKindName(LoanEventKind::prepayment)), "3", "100",
                         std::string(prepaymentOptionName(option)), ""},
                        {std::string(loanEventKindName(LoanEventKind::rateChange)), "4", "", "", "5"}},
                       12);
    ASSERT_EQ(read.events.size(), 2u) << prepaymentOptionName(option);
    EXPECT_EQ(read.events[0].kind, LoanEventKind::prepayment);
    EXPECT_EQ(read.events[0].option, option);
    EXPECT_EQ(read.events[1].kind, LoanEventKind::rateChange);
  }
  // A table line and the event behind it share one name, so code that picks wording or style by
  // name can treat both alike.
  EXPECT_EQ(loanLineKindName(LoanLineKind::prepayment), loanEventKindName(LoanEventKind::prepayment));
  EXPECT_EQ(loanLineKindName(LoanLineKind::rateChange), loanEventKindName(LoanEventKind::rateChange));
  EXPECT_EQ(loanLineKindName(LoanLineKind::subtotal), "subtotal");
}

TEST(ComputeLoan, DatesStepByMonthFromTheFirstAndYearsAddUp) {
  // 14000 at 0 % over 14 months from 2027-11-30: Feb takes its last day, March its 30th.
  const Result<LoanOutcome> loan = computeLoan({"equalPrincipal", "14000", "0", "14", "2027-11-30", {}});
  ASSERT_TRUE(loan.ok());
  ASSERT_TRUE(loan->firstDate.has_value());
  const LoanTable table = loanTable(*loan);
  // With a start date the subtotals follow calendar years, so 2027 closes after two payments. A
  // subtotal leaves the date cell empty to keep the columns aligned, and repeats the balance of
  // the row above instead of summing it.
  const std::string expected =
      "期数\t还款日期\t月供\t本金\t利息\t剩余本金\n"
      "1\t2027-11-30\t1000.00\t1000.00\t0.00\t13000.00\n"
      "2\t2027-12-30\t1000.00\t1000.00\t0.00\t12000.00\n"
      "2027年小计\t\t2000.00\t2000.00\t0.00\t12000.00\n"
      "3\t2028-01-30\t1000.00\t1000.00\t0.00\t11000.00\n"
      "4\t2028-02-29\t1000.00\t1000.00\t0.00\t10000.00\n"
      "5\t2028-03-30\t1000.00\t1000.00\t0.00\t9000.00\n";
  EXPECT_EQ(table.text.substr(0, expected.size()), expected);
  ASSERT_EQ(loan->years.size(), 2u);
  EXPECT_EQ(loan->years[0].year, 2027);
  EXPECT_EQ(loan->years[1].year, 2028);
  // Periods 3 to 14 all fall in 2028, twelve payments of 1000.00.
  EXPECT_EQ(loan->years[1].payment, 12000);
  EXPECT_EQ(loan->years[1].balance, 0);
  EXPECT_TRUE(
      table.text.ends_with("\n14\t2028-12-30\t1000.00\t1000.00\t0.00\t0.00\n"
                           "2028年小计\t\t12000.00\t12000.00\t0.00\t0.00"));

  // Each date is counted from the first one, not from the one before. From January 31, period 2
  // falls on February 28, yet period 3 returns to March 31; stepping from February would leave it
  // on the 28th. Period 49 of a loan from 2024-02-29 is 48 months on and lands on a leap day
  // again.
  const struct {
    std::string first;
    int period;
    CivilDate expected;
  } dates[] = {
      {"2027-01-31", 2, {2027, 2, 28}},  {"2027-01-31", 3, {2027, 3, 31}},  {"2028-01-31", 2, {2028, 2, 29}},
      {"2024-02-29", 13, {2025, 2, 28}}, {"2024-02-29", 49, {2028, 2, 29}}, {"2026-12-15", 2, {2027, 1, 15}},
  };
  for (const auto& d : dates) {
    const Result<LoanOutcome> dated = computeLoan({"equalPayment", "1000", "5", "60", d.first, {}});
    ASSERT_TRUE(dated.ok());
    const CivilDate date = periodDate(*dated->firstDate, d.period);
    EXPECT_TRUE(date.year == d.expected.year && date.month == d.expected.month && date.day == d.expected.day)
        << d.first << " period " << d.period;
  }
  EXPECT_EQ(errorOf(computeLoan({"equalPayment", "1000", "5", "12", "2026-02-30", {}})), "invalidDate");
  // The start is a real date, but payment 24 would fall 23 months later, in February 10001, so the
  // whole loan is refused.
  EXPECT_EQ(errorOf(computeLoan({"equalPayment", "1000", "5", "24", "9999-03-01", {}})), "invalidDate");
}

TEST(LoanTable, WithoutDatesClosesEveryTwelvePeriodsAndNotesTheEvents) {
  const Result<LoanOutcome> loan =
      computeLoan({"equalPrincipal",
                   "12000",
                   "6",
                   "13",
                   "",
                   {prepay("12", "100", "lowerInstalment"), rateFrom("2", "3")}});
  ASSERT_TRUE(loan.ok());
  const LoanTable table = loanTable(*loan);
  std::vector<std::string> lines;
  // The text has no closing line feed, so find gives npos on the last line and min turns that into
  // the end of the text. Setting start one past the size then ends the loop. A trailing line feed
  // would add an empty line and fail the count below.
  for (std::size_t start = 0; start <= table.text.size();) {
    const std::size_t end = std::min(table.text.find('\n', start), table.text.size());
    lines.push_back(table.text.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 1u + 13 + 1 + 2);  // header, 13 periods, a prepayment, two subtotals
  // The last column for remarks belongs to a plan with events; the dated plan without them has
  // none. There is no date column here, as no first date was given.
  EXPECT_EQ(lines[0], "期数\t月供\t本金\t利息\t剩余本金\t说明");
  EXPECT_TRUE(lines[2].starts_with("2\t")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("\t利率调整为 3%")) << lines[2];
  EXPECT_TRUE(lines[13].starts_with("12\t100.00\t100.00\t0.00\t")) << lines[13];
  EXPECT_TRUE(lines[13].ends_with("\t提前还款（减少月供）")) << lines[13];
  EXPECT_TRUE(lines[14].starts_with("第1年小计\t")) << lines[14];
  EXPECT_TRUE(lines[16].starts_with("第2年小计\t")) << lines[16];
  // Ordinary rows get no mark. The four marks are the rate change, the prepayment and two
  // subtotals, in the order of their lines.
  ASSERT_EQ(table.marks.size(), 4u);
  EXPECT_EQ(table.marks[0].kind, LoanLineKind::rateChange);
  EXPECT_EQ(table.marks[0].line, 1);
  EXPECT_EQ(table.marks[1].kind, LoanLineKind::prepayment);
  EXPECT_EQ(table.marks[2].kind, LoanLineKind::subtotal);
  EXPECT_EQ(table.marks[2].line, 13);
}

}  // namespace
}  // namespace tallyfold
