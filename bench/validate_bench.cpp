// One check of a typed number, normalising included; both inputs pass, so every step runs.
#include <benchmark/benchmark.h>

#include "tools/validate/bank_card.hpp"
#include "tools/validate/id_card.hpp"

namespace {

void BM_validateIdCard(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::validateIdCard(" 000000 19991231 002x "));
}
BENCHMARK(BM_validateIdCard);

void BM_validateBankCard(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::validateBankCard("6217-0012 3456 7890 122"));
}
BENCHMARK(BM_validateBankCard);

}  // namespace
