#pragma once
// Batch benchmarks time one call over a whole pasted column; this adds the time per line.
#include <benchmark/benchmark.h>

namespace tallyfold {

inline void reportPerLine(benchmark::State& state, int lineCount) {
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(lineCount),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace tallyfold
