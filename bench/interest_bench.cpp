// Whole computations as a click runs them: texts in, every row of the plan out.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/interest/allocation.hpp"
#include "tools/interest/depreciation.hpp"
#include "tools/interest/loan_plan.hpp"
#include "tools/interest/loan_schedule.hpp"

namespace {

void BM_equalPaymentSchedule(benchmark::State& state) {
  // The term is passed as text, as a form field would hold it; the two arguments are 360 and 1200
  // months.
  const std::string months = std::to_string(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::equalPaymentSchedule("1,000,000", "4.9%", months));
  }
}
BENCHMARK(BM_equalPaymentSchedule)->Arg(360)->Arg(1200);

void BM_equalPrincipalSchedule(benchmark::State& state) {
  const std::string months = std::to_string(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::equalPrincipalSchedule("1,000,000", "4.9%", months));
  }
}
BENCHMARK(BM_equalPrincipalSchedule)->Arg(360)->Arg(1200);

void BM_scheduleToTsv1200(benchmark::State& state) {
  // The plan is computed once, so the loop times only the writing of the text. Its result is
  // dereferenced without a check, so these inputs must stay ones the computation accepts.
  const tallyfold::Result<tallyfold::LoanPlan> loan =
      tallyfold::equalPaymentSchedule("1,000,000", "4.9%", "1200");
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::scheduleToTsv(loan->schedule));
}
BENCHMARK(BM_scheduleToTsv1200);

// A 30-year mortgage as borrowers live it: a prepayment and a rate reset every other
// year, alternating the two prepayment options, with dates and yearly subtotals.
void BM_computeLoan360With12Events(benchmark::State& state) {
  tallyfold::LoanInput input{"equalPayment", "1,000,000", "4.9%", "360", "2027-01-31", {}};
  for (int event = 0; event < 6; ++event) {
    // Prepayments fall at periods 12, 36 and so on up to 132, each followed 12 periods later by a
    // rate change, the last at 144. The events are therefore added in ascending order, all within
    // the first 144 of the 360 periods.
    const int period = 24 * event + 12;
    input.events.push_back({"prepayment", std::to_string(period), "50000",
                            event % 2 == 0 ? "shortenTerm" : "lowerInstalment", ""});
    // A rate change leaves the amount and option blank and fills the last field, the reverse of a
    // prepayment.
    input.events.push_back(
        {"rateChange", std::to_string(period + 12), "", "", event % 2 == 0 ? "4.2%" : "3.95%"});
  }
  for (auto _ : state) {
    // Both the computation and the building of its table are inside the loop, so the time covers
    // the two together.
    const tallyfold::Result<tallyfold::LoanOutcome> loan = tallyfold::computeLoan(input);
    benchmark::DoNotOptimize(tallyfold::loanTable(*loan));
  }
}
BENCHMARK(BM_computeLoan360With12Events);

void BM_computeDepreciation100Years(benchmark::State& state) {
  const tallyfold::DepreciationInput input{"1,000,000", "5000", "100", "", ""};
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::computeDepreciation(input));
}
BENCHMARK(BM_computeDepreciation100Years);

std::string weightColumn(int lines) {
  std::string column;
  for (int line = 1; line <= lines; ++line) column += std::to_string(line % 97 + 1) + ".5\r\n";
  return column;
}

void BM_allocateByWeights10000(benchmark::State& state) {
  const std::string weights = weightColumn(10000);
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::allocateByWeights("1,234,567.89", weights));
}
BENCHMARK(BM_allocateByWeights10000);

void BM_allocationToTsv10000(benchmark::State& state) {
  // The allocation is made before the loop, which then times only its conversion to text.
  const tallyfold::Result<tallyfold::Allocation> result =
      tallyfold::allocateByWeights("1,234,567.89", weightColumn(10000));
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::allocationToTsv(*result));
}
BENCHMARK(BM_allocationToTsv10000);

}  // namespace
