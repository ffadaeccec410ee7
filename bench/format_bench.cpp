// Amount formatting over a pasted column of 100 000 lines, converted in one call as the
// page does; the per_line counter is the time of one line.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "bench/per_line_counter.hpp"
#include "tools/amount/amount_format.hpp"
#include "tools/amount/format_batch.hpp"
#include "tools/amount/rmb_uppercase.hpp"

namespace {

constexpr int lineCount = 100'000;

std::string grouped(std::uint64_t yuan) {
  const std::string digits = std::to_string(yuan);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Amounts as a spreadsheet pastes them: CR LF, grouping commas, now and then a
// negative, an empty line or a word.
std::string pastedColumn() {
  std::mt19937_64 random(20261215);  // fixed, so every run measures the same column
  std::string column;
  for (int i = 0; i < lineCount; ++i) {
    if (i > 0) column += "\r\n";
    const auto kind = random() % 50;
    if (kind == 0) continue;
    if (kind == 1) {
      column += "n/a";
      continue;
    }
    const auto cents = random() % 100;
    if (kind == 2) column += "-";
    column += grouped(random() % 100'000'000) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
  }
  return column;
}

void BM_RunBatchThousands(benchmark::State& state) {
  const std::string column = pastedColumn();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::runBatch(
        column, [](std::string_view line) { return tallyfold::formatThousands(line, 2); }));
  }
  tallyfold::reportPerLine(state, lineCount);
}
BENCHMARK(BM_RunBatchThousands)->Unit(benchmark::kMillisecond);

void BM_RunBatchUppercase(benchmark::State& state) {
  const std::string column = pastedColumn();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::runBatch(column, tallyfold::rmbToUppercase));
  }
  tallyfold::reportPerLine(state, lineCount);
}
BENCHMARK(BM_RunBatchUppercase)->Unit(benchmark::kMillisecond);

}  // namespace
