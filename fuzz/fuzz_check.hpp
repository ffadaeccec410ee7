#pragma once
// What the harnesses share: an invariant that must hold for every input. A broken
// one aborts, so libFuzzer keeps the input and reports it like a crash.
#include <cstdio>
#include <cstdlib>

namespace tallyfold::fuzz {

inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace tallyfold::fuzz
