// The uppercase writer and reader over 100 000 amounts of every length from fen to 兆;
// the per_op counter is the time of one conversion.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/amount/rmb_reader.hpp"
#include "tools/amount/rmb_uppercase.hpp"

namespace {

// Also the divisor of per_op, so each timed run must convert exactly this many texts.
constexpr std::size_t amountCount = 100'000;

std::vector<std::string> amountTexts() {
  std::mt19937_64 random(20260612);  // fixed, so every run measures the same amounts
  std::vector<std::string> texts;
  texts.reserve(amountCount);
  for (std::size_t i = 0; i < amountCount; ++i) {
    const auto digits = static_cast<int>(random() % 16) + 1;
    // Up to 16 digits are drawn, at most 9999999999999999, which fits 64 bits. Leading digits may
    // be zero, so 0, 0, 7 gives plain 7 and short amounts come up a little more often.
    std::uint64_t yuan = random() % 10;
    for (int d = 1; d < digits; ++d) yuan = yuan * 10 + random() % 10;
    const auto cents = random() % 100;
    std::string text = random() % 4 == 0 ? "-" : "";
    text += std::to_string(yuan);
    // Cents below 10 need the extra zero: 5 is written ".05", not ".5".
    text += cents < 10 ? ".0" : ".";
    text += std::to_string(cents);
    texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> uppercaseTexts() {
  std::vector<std::string> texts;
  texts.reserve(amountCount);
  for (const std::string& amount : amountTexts()) {
    std::string text = "人民币";
    // The result is used without a check, so every generated amount must be one the writer
    // accepts. The currency prefix goes before the whole text, in front of whatever marks a
    // negative.
    text += tallyfold::rmbToUppercase(amount)->text;
    texts.push_back(std::move(text));
  }
  return texts;
}

// The flags multiply the count by the iterations, divide by the elapsed time and invert the rate:
// 100 000 conversions in 50 ms give 0.5 µs each.
void perOperation(benchmark::State& state) {
  state.counters["per_op"] =
      benchmark::Counter(static_cast<double>(amountCount),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_rmbToUppercase(benchmark::State& state) {
  const std::vector<std::string> texts = amountTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(tallyfold::rmbToUppercase(text));
  }
  perOperation(state);
}
BENCHMARK(BM_rmbToUppercase)->Unit(benchmark::kMillisecond);

void BM_rmbParseUppercase(benchmark::State& state) {
  // Prepared outside the loop, so the writer's cost stays out of the reader's time.
  const std::vector<std::string> texts = uppercaseTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(tallyfold::rmbParseUppercase(text));
  }
  perOperation(state);
}
BENCHMARK(BM_rmbParseUppercase)->Unit(benchmark::kMillisecond);

}  // namespace
