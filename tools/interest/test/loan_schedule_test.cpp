/*
 * Checks the two plain loan schedules, equal payment and equal principal, from typed text to
 * rounded rows. Both functions take the same three texts and return a plan or the first error, so
 * many tests run one set of cases through both. The month parser, the totals and the table text
 * are also tested alone. Much of the file guards the end of a plan: the row that settles the loan
 * takes the rounding remainder, leaves exactly nothing owed, and may come before the last month.
 */
#include "tools/interest/loan_schedule.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// The fields follow the order in which the tables below are written: period, payment, principal,
// interest, and the balance after paying.
struct Row {
  int period;
  double payment, principal, interest, balance;
};

void expectRows(const std::vector<ScheduleRow>& actual, const std::vector<Row>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("period " + std::to_string(expected[i].period));
    EXPECT_EQ(actual[i].period, expected[i].period);
    // Amounts are compared exactly, without a tolerance, so each must be the very double that its
    // two-decimal literal stands for.
    EXPECT_EQ(actual[i].payment, expected[i].payment);
    EXPECT_EQ(actual[i].principal, expected[i].principal);
    EXPECT_EQ(actual[i].interest, expected[i].interest);
    EXPECT_EQ(actual[i].balance, expected[i].balance);
  }
}

TEST(ParseLoanMonths, ReadsMonthsOrYearsAsTypedAndRefusesFractionsAndOtherWords) {
  // A term is a whole number from 1 to 1200 months after conversion, so 100 years just fits and
  // 101 does not. "12.0" passes because its value is whole. The 400 nines are beyond even the
  // range of a double and must give no value rather than a wrapped one.
  const struct {
    std::string text;
    std::optional<int> expected;
  } cases[] = {
      {"12", 12},
      {"  360 ", 360},
      {"+6", 6},
      {"1", 1},
      {"1200", 1200},
      {"1201", std::nullopt},
      {"0", std::nullopt},
      {"-3", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"期12", std::nullopt},
      // The units people write after a term.
      {"30年", 360},
      {"30 年", 360},
      {"100年", 1200},
      {"101年", std::nullopt},
      {"360个月", 360},
      {"360月", 360},
      {"360期", 360},
      {"12期", 12},
      {"12.0", 12},
      // A fraction or another word is no term, never a shorter one.
      {"12.5", std::nullopt},
      {"2.5年", std::nullopt},
      {"1e3", std::nullopt},
      {"12天", std::nullopt},
      {"360 months", std::nullopt},
      {"30年6个月", std::nullopt},
      {std::string(400, '9'), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseLoanMonths(c.text), c.expected);
  }
}

TEST(EqualPaymentSchedule, TenThousandAtSixPercentOverTwelveMonthsRowByRow) {
  const Result<LoanPlan> result = equalPaymentSchedule("10000", "6", "12");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->mode, "equalPayment");
  EXPECT_EQ(result->principal, 10000);
  EXPECT_EQ(result->ratePercent, 6);
  EXPECT_EQ(result->months, 12);
  // This is 10000 × 0.005 / (1 - 1.005^-12), rounded to cents. Because of the rounding, twelve
  // equal payments would not repay the loan exactly, and the last row corrects that.
  EXPECT_EQ(result->monthlyPayment, 860.66);
  // First and last payment stay unset here, as the monthly payment does in the other mode, so a
  // reader must test them before use.
  EXPECT_FALSE(result->firstPayment);
  EXPECT_FALSE(result->lastPayment);
  EXPECT_EQ(result->totalInterest, 327.96);
  // The total adds the rounded rows, 11 × 860.66 + 860.70, and is not taken from an unrounded
  // formula.
  EXPECT_EQ(result->totalPayment, 10327.96);
  // Interest is worked out on the rounded balance and the instalment pays the rest: in month 2,
  // 9189.34 × 0.005 = 45.95, which leaves 814.71 for principal. Month 12 repays the 856.42 still
  // owed plus 4.28 interest, 4 cents above the regular payment.
  expectRows(result->schedule, {
                                   {1, 860.66, 810.66, 50.00, 9189.34},
                                   {2, 860.66, 814.71, 45.95, 8374.63},
                                   {3, 860.66, 818.79, 41.87, 7555.84},
                                   {4, 860.66, 822.88, 37.78, 6732.96},
                                   {5, 860.66, 827.00, 33.66, 5905.96},
                                   {6, 860.66, 831.13, 29.53, 5074.83},
                                   {7, 860.66, 835.29, 25.37, 4239.54},
                                   {8, 860.66, 839.46, 21.20, 3400.08},
                                   {9, 860.66, 843.66, 17.00, 2556.42},
                                   {10, 860.66, 847.88, 12.78, 1708.54},
                                   {11, 860.66, 852.12, 8.54, 856.42},
                                   {12, 860.70, 856.42, 4.28, 0.00},
                               });
}

TEST(EqualPrincipalSchedule, TenThousandAtSixPercentOverTwelveMonthsRowByRow) {
  const Result<LoanPlan> result = equalPrincipalSchedule("10000", "6%", "12");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->mode, "equalPrincipal");
  EXPECT_FALSE(result->monthlyPayment);
  EXPECT_EQ(result->firstPayment, 883.33);
  EXPECT_EQ(result->lastPayment, 837.54);
  EXPECT_EQ(result->totalInterest, 325.00);
  EXPECT_EQ(result->totalPayment, 10325.00);
  // The principal part is 10000 / 12 = 833.33 and the interest falls with the balance. Eleven such
  // parts make 9166.63, so the last month repays 833.37.
  expectRows(result->schedule, {
                                   {1, 883.33, 833.33, 50.00, 9166.67},
                                   {2, 879.16, 833.33, 45.83, 8333.34},
                                   {3, 875.00, 833.33, 41.67, 7500.01},
                                   {4, 870.83, 833.33, 37.50, 6666.68},
                                   {5, 866.66, 833.33, 33.33, 5833.35},
                                   {6, 862.50, 833.33, 29.17, 5000.02},
                                   {7, 858.33, 833.33, 25.00, 4166.69},
                                   {8, 854.16, 833.33, 20.83, 3333.36},
                                   {9, 850.00, 833.33, 16.67, 2500.03},
                                   {10, 845.83, 833.33, 12.50, 1666.70},
                                   {11, 841.66, 833.33, 8.33, 833.37},
                                   {12, 837.54, 833.37, 4.17, 0.00},
                               });
}

TEST(EqualPaymentSchedule, AtZeroRateTheLastMonthTakesTheRoundingRemainder) {
  const Result<LoanPlan> result = equalPaymentSchedule("100000", "0", "3");
  ASSERT_TRUE(result.ok());
  // Three payments of 33333.33 would leave 0.01 owed, which is why the third is 33333.34.
  EXPECT_EQ(result->monthlyPayment, 33333.33);
  EXPECT_EQ(result->totalInterest, 0);
  EXPECT_EQ(result->totalPayment, 100000);
  expectRows(result->schedule, {
                                   {1, 33333.33, 33333.33, 0, 66666.67},
                                   {2, 33333.33, 33333.33, 0, 33333.34},
                                   {3, 33333.34, 33333.34, 0, 0},
                               });
}

TEST(LoanSchedules, OneMonthRepaysTheRoundedPrincipalWithOneMonthsInterest) {
  // The two functions share one signature, so a loop over their pointers runs the same checks in
  // both modes.
  for (auto schedule : {&equalPaymentSchedule, &equalPrincipalSchedule}) {
    const Result<LoanPlan> result = schedule("1000.006", "12", "1");
    ASSERT_TRUE(result.ok());
    // The principal is rounded before anything is computed, so the single row repays 1000.01 and
    // not the 1000.006 typed.
    EXPECT_EQ(result->principal, 1000.01);
    expectRows(result->schedule, {{1, 1010.01, 1000.01, 10.00, 0}});
    expectRows(schedule("1000", "12", "1")->schedule, {{1, 1010.00, 1000.00, 10.00, 0}});
  }
}

// Near 7e13 a double holds an amount only to a 128th of a unit: the principal typed with
// four decimals and its rounding to cents differ by that 128th, which once rounded was
// left owing 0.01 after the last row.
TEST(LoanSchedules, TheSettlingRowLeavesNothingOwedWhereCentsAreNotHeldExactly) {
  for (auto schedule : {&equalPaymentSchedule, &equalPrincipalSchedule}) {
    const Result<LoanPlan> result = schedule("69900000100000.9816", "4", "1");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->schedule.back().balance, 0);
    // The settling row must repay the same rounded principal that the plan reports, otherwise the
    // two figures would disagree.
    EXPECT_EQ(result->schedule.back().principal, result->principal);
  }
}

// Golden figures of a 30-year mortgage, computed by the same steps in JavaScript.
TEST(LoanSchedules, ThirtyYearMortgageAgreesWithTheStepsComputedInJavaScript) {
  const Result<LoanPlan> payment = equalPaymentSchedule("1,000,000", "4.9", "360");
  ASSERT_TRUE(payment.ok());
  EXPECT_EQ(payment->ratePercent, 4.9);
  EXPECT_EQ(payment->monthlyPayment, 5307.27);
  // The last month pays less this time: 359 × 5307.27 + 5305.19 = 1910615.12.
  EXPECT_EQ(payment->totalPayment, 1910615.12);
  EXPECT_EQ(payment->totalInterest, 910615.12);
  expectRows({payment->schedule.back()}, {{360, 5305.19, 5283.62, 21.57, 0}});

  const Result<LoanPlan> principal = equalPrincipalSchedule("1,000,000", "4.9", "360");
  ASSERT_TRUE(principal.ok());
  EXPECT_EQ(principal->totalPayment, 1737041.08);
  EXPECT_EQ(principal->totalInterest, 737041.08);
  // 1000000 / 360 rounds up to 2777.78, so 359 parts repay slightly too much and the last is only
  // 2776.98.
  expectRows({principal->schedule.front(), principal->schedule.back()},
             {{1, 6861.11, 2777.78, 4083.33, 997222.22}, {360, 2788.32, 2776.98, 11.34, 0}});
}

// 1.00 over 150 months: the regular 0.01 would repay the loan in month 100, so month
// 100 settles it and months 101 to 150 show nothing to pay.
TEST(LoanSchedules, ABalanceRepaidBeforeTheLastMonthLeavesTheLaterRowsAtZero) {
  for (auto schedule : {&equalPaymentSchedule, &equalPrincipalSchedule}) {
    const Result<LoanPlan> result = schedule("1", "0", "150");
    ASSERT_TRUE(result.ok());
    // The schedule keeps one row for each agreed month even when the loan is repaid early, so a
    // period can be found at index period - 1.
    ASSERT_EQ(result->schedule.size(), 150u);
    expectRows({result->schedule[98], result->schedule[99], result->schedule[100], result->schedule[149]},
               {{99, 0.01, 0.01, 0, 0.01}, {100, 0.01, 0.01, 0, 0}, {101, 0, 0, 0, 0}, {150, 0, 0, 0, 0}});
    EXPECT_EQ(result->totalPayment, 1.00);
    EXPECT_EQ(result->totalInterest, 0);
  }
  // The last payment is read from month 150, which is empty, and not from month 100, which settled
  // the loan.
  EXPECT_EQ(equalPrincipalSchedule("1", "0", "150")->lastPayment, 0);
}

// 10.00 at 60 % over 60 months: the instalment 0.53 would overpay in month 59, which
// pays the remaining 0.46 with its interest instead; month 60 is empty.
TEST(EqualPaymentSchedule, TheSettlingMonthPaysOnlyWhatIsOwedWithItsInterest) {
  const Result<LoanPlan> result = equalPaymentSchedule("10", "60", "60");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->monthlyPayment, 0.53);
  // Index 56 is period 57. In month 59 the interest is 0.46 × 0.05 = 0.02 after rounding, which
  // makes the payment 0.48.
  expectRows({result->schedule.begin() + 56, result->schedule.end()}, {{57, 0.53, 0.46, 0.07, 0.94},
                                                                       {58, 0.53, 0.48, 0.05, 0.46},
                                                                       {59, 0.48, 0.46, 0.02, 0},
                                                                       {60, 0, 0, 0, 0}});
  // 58 payments of 0.53 and one of 0.48 make 31.22; less the 10.00 borrowed, 21.22 is interest.
  EXPECT_EQ(result->totalPayment, 31.22);
  EXPECT_EQ(result->totalInterest, 21.22);
}

// A rate so small that 1 + f is 1, or so large that the growth factor overflows,
// still gives a finite plan: the plain share and the plain interest.
TEST(EqualPaymentSchedule, ExtremeRatesStillGiveFiniteInstalments) {
  // The usual formula would divide by zero here, as 1 + f cannot be told from 1. The instalment
  // falls back to 1200 / 12.
  const Result<LoanPlan> tiny = equalPaymentSchedule("1200", "0.000000000000000001", "12");
  ASSERT_TRUE(tiny.ok());
  EXPECT_EQ(tiny->monthlyPayment, 100);
  EXPECT_EQ(tiny->totalPayment, 1200);

  const Result<LoanPlan> huge = equalPaymentSchedule("100000", "20000", "360");
  ASSERT_TRUE(huge.ok());
  // One month's interest is 100000 × 200 / 12 = 1666666.67. The instalment equals it, so nothing
  // is repaid until the last row takes the whole 100000.
  EXPECT_EQ(huge->monthlyPayment, 1666666.67);
  EXPECT_EQ(huge->schedule.front().principal, 0);
  EXPECT_EQ(huge->schedule.back().principal, 100000);
  EXPECT_TRUE(std::isfinite(huge->totalPayment));

  // Here the monthly interest is too large for a double to hold every cent, so the
  // instalment and the interest part by a rounding: the principal part stays 0.00
  // rather than below it, and the balance never grows.
  const Result<LoanPlan> vast = equalPaymentSchedule("919999999.199999900", "1115518657", "99");
  ASSERT_TRUE(vast.ok());
  for (const ScheduleRow& row : vast->schedule) {
    SCOPED_TRACE(row.period);
    EXPECT_GE(row.principal, 0);
    // The balance stays at the principal rounded to cents through month 98, and month 99 clears it
    // in one payment.
    EXPECT_EQ(row.balance, row.period < 99 ? 919999999.2 : 0);
  }
  EXPECT_TRUE(std::isfinite(vast->totalPayment));
}

TEST(LoanSchedules, SayWhenABareRateOfOneOrLessWasReadAsAFraction) {
  for (auto schedule : {equalPaymentSchedule, equalPrincipalSchedule}) {
    // The note keeps the text as typed beside the percentage it was read as. The sign in "0.049%"
    // makes that rate plain, so it needs no note.
    EXPECT_EQ(schedule("10000", "0.049", "12")->rateNote, (RateFractionNote{"0.049", "4.9"}));
    EXPECT_EQ(schedule("10000", "4.9", "12")->rateNote, std::nullopt);
    EXPECT_EQ(schedule("10000", "0.049%", "12")->rateNote, std::nullopt);
  }
}

TEST(LoanSchedules, ReportTheFirstBadInputInOrder) {
  // Rows with several bad fields show that principal is checked first, then rate, then months.
  // Unlike simple interest, a loan must have a principal above zero, so the bracketed negative
  // "(100)" is refused, and so is text with markup around a number.
  const struct {
    const char* principal;
    const char* rate;
    const char* months;
    const char* error;
  } cases[] = {
      {"0", "5", "12", "invalidPrincipal"},
      {"-100", "5", "12", "invalidPrincipal"},
      {"(100)", "5", "12", "invalidPrincipal"},
      {"abc", "bad", "bad", "invalidPrincipal"},
      {"", "5", "12", "invalidPrincipal"},
      {"100", "-5", "12", "invalidRate"},
      {"100", "%", "0", "invalidRate"},
      {"100", "5", "0", "invalidMonths"},
      {"100", "5", "", "invalidMonths"},
      {"100", "5", "months", "invalidMonths"},
      {"100", "5", "1201", "invalidMonths"},
      // What the loan view was once walked through.
      {"0", "6", "12", "invalidPrincipal"},
      {"-100", "6", "12", "invalidPrincipal"},
      {"abc", "6", "12", "invalidPrincipal"},
      {"<b>10000</b>", "6", "12", "invalidPrincipal"},
      {"10000", "-1", "12", "invalidRate"},
      {"10000", "6", "0", "invalidMonths"},
      {"10000", "6", "", "invalidMonths"},
      {"10000", "6", "abc", "invalidMonths"},
      {"10000", "6", "1201", "invalidMonths"},
      {"10000", "6", "12.5", "invalidMonths"},
      {"10000", "6", "12天", "invalidMonths"},
  };
  for (const auto& c : cases) {
    for (auto schedule : {&equalPaymentSchedule, &equalPrincipalSchedule}) {
      SCOPED_TRACE(std::string(c.principal) + " / " + c.rate + " / " + c.months);
      const Result<LoanPlan> result = schedule(c.principal, c.rate, c.months);
      EXPECT_EQ(errorOf(result), c.error);
    }
  }
}

TEST(LoanSchedules, AFractionalTermIsNoTermAndYearsCountTwelveMonths) {
  // Refusing the fraction matters because cutting it to 12 would quietly compute a different loan.
  EXPECT_EQ(errorOf(equalPaymentSchedule("10000", "6", "12.5")), "invalidMonths");
  EXPECT_EQ(equalPaymentSchedule("10000", "6", "1年")->schedule.size(), 12u);
  EXPECT_EQ(equalPaymentSchedule("10000", "6", "12期")->schedule.size(), 12u);
}

TEST(LoanSchedules, TheLongestTermComputesEveryMonth) {
  const Result<LoanPlan> result = equalPrincipalSchedule("5000000", "3.1", "1200");
  ASSERT_TRUE(result.ok());
  // 1200 is the longest term accepted. The rounded share 4166.67 is slightly high, so the last of
  // the rows repays 4162.67 and still ends on zero.
  ASSERT_EQ(result->schedule.size(), 1200u);
  EXPECT_EQ(result->schedule.back().balance, 0);
}

TEST(ScheduleTotals, AddsTheRoundedRowsAndRoundsOnlyTheSums) {
  // These rows are not a real schedule; the amounts are picked because their sum in doubles is not
  // the double 0.3, so the check fails unless the sum itself is rounded.
  const std::vector<ScheduleRow> rows = {{1, 0.1, 0.1, 0.1, 0}, {2, 0.2, 0.2, 0.2, 0}};
  const ScheduleTotals totals = scheduleTotals(rows);
  EXPECT_EQ(totals.totalPayment, 0.3);  // 0.1 + 0.2 is 0.30000000000000004
  EXPECT_EQ(totals.totalInterest, 0.3);
  // No rows give totals of zero rather than an error.
  EXPECT_EQ(scheduleTotals({}).totalPayment, 0);
}

TEST(ScheduleToTsv, WritesAChineseHeaderAndTwoDecimalAmountsWithoutATrailingLineFeed) {
  const Result<LoanPlan> result = equalPaymentSchedule("100000", "0", "3");
  // The text is built from the rows alone, so it has neither totals nor the mode. Zero interest is
  // still written with two decimals.
  EXPECT_EQ(scheduleToTsv(result->schedule),
            "期数\t月供\t本金\t利息\t剩余本金\n"
            "1\t33333.33\t33333.33\t0.00\t66666.67\n"
            "2\t33333.33\t33333.33\t0.00\t33333.34\n"
            "3\t33333.34\t33333.34\t0.00\t0.00");
}

}  // namespace
}  // namespace tallyfold
