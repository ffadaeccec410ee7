// Price–tax separation over a pasted column of 100 000 lines in one call, its TSV copy
// text, and the salary tax; per_line is the time of one line.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/per_line_counter.hpp"
#include "tools/tax/price_tax_batch.hpp"
#include "tools/tax/salary_tax.hpp"

namespace {

constexpr int lineCount = 100'000;

// Amounts as pasted from a spreadsheet (CR LF), some with their own rate after a
// tab, comma or semicolon, now and then an empty line or a word.
std::string pastedColumn() {
  static constexpr const char* ownRates[] = {"", "\t13%", ",6%", ";9", "\uFF0C0.03", "\t1%"};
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
    const auto cents = random() % 1'000'000'000;
    column +=
        std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) + std::to_string(cents % 10);
    column += ownRates[random() % std::size(ownRates)];
  }
  return column;
}

void BM_SplitPriceTaxBatch(benchmark::State& state) {
  const std::string column = pastedColumn();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::splitPriceTaxBatch(column, 0.13, tallyfold::TaxMode::inclusive));
  }
  tallyfold::reportPerLine(state, lineCount);
}
BENCHMARK(BM_SplitPriceTaxBatch)->Unit(benchmark::kMillisecond);

void BM_PriceTaxBatchTsv(benchmark::State& state) {
  const std::vector<tallyfold::PriceTaxBatchRow> rows =
      tallyfold::splitPriceTaxBatch(pastedColumn(), 0.13, tallyfold::TaxMode::inclusive);
  // The page passes its messages; one fixed text stands in for them.
  const auto message = [](tallyfold::ErrorCode) { return std::string("请输入有效金额"); };
  for (auto _ : state) benchmark::DoNotOptimize(tallyfold::priceTaxBatchTsv(rows, message));
  tallyfold::reportPerLine(state, lineCount);
}
BENCHMARK(BM_PriceTaxBatchTsv)->Unit(benchmark::kMillisecond);

void BM_ComputeSalaryTax(benchmark::State& state) {
  const tallyfold::SalaryTaxInput inputs[] = {
      {"1", "15000", "2000", "2000"},
      {"12", "15000", "2000", "2000"},
      {"12", "100000", "", ""},
      {"7", "8,000.50", "1234.5", ""},
  };
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tallyfold::computeSalaryTax(inputs[i]));
    i = (i + 1) % std::size(inputs);
  }
}
BENCHMARK(BM_ComputeSalaryTax);

}  // namespace
