// The amount helpers over a mix of the inputs money fields see: plain, grouped, signed,
// bracketed, malformed, and values on rounding edges or far out of range.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <string>
#include <vector>

#include "common/amount_helpers.hpp"
#include "common/number_text.hpp"

namespace {

const std::vector<std::string> amountTexts{
    "1234.56",          "  1,234,567.89 ",  "-100", "（12.30）", "\u22125", "0.005", "12.3.4", "abc", "",
    "9999999999999998", "1 234\u3000567.5", "(-5)",
};

const std::vector<double> values{
    1234.56, 1.005,         2.675, -0.004, 70368744177664.125, 0.1 + 0.2, 1e21, 5e-324,
    -1e-7,   123456789.123, 1e300, 42,
};

void BM_parseAmount(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::parseAmount(amountTexts[i]));
    i = (i + 1) % amountTexts.size();
  }
}
BENCHMARK(BM_parseAmount);

void BM_formatFixed(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::formatFixed(values[i], 2));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_formatFixed);

void BM_plainNumberText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::plainNumberText(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_plainNumberText);

}  // namespace
