// Whole computations as a click runs them: texts in, every row of the plan out.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/interest/allocation.hpp"
#include "tools/interest/depreciation.hpp"
#include "tools/interest/loan_schedule.hpp"

namespace {

void BM_equalPaymentSchedule(benchmark::State& state) {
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
  const tallyfold::Result<tallyfold::LoanPlan> loan =
      tallyfold::equalPaymentSchedule("1,000,000", "4.9%", "1200");
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::scheduleToTsv(loan->schedule));
}
BENCHMARK(BM_scheduleToTsv1200);

void BM_computeDepreciation100Years(benchmark::State& state) {
  const tallyfold::DepreciationInput input{"1,000,000", "5000", "100"};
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
  const tallyfold::Result<tallyfold::Allocation> result =
      tallyfold::allocateByWeights("1,234,567.89", weightColumn(10000));
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::allocationToTsv(*result));
}
BENCHMARK(BM_allocationToTsv10000);

}  // namespace
