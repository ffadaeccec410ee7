#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite: the engine
# (natively), the host, the page in Chromium and the real app under Xvfb; then the
# engine again and the fuzzers under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash dev/install-deps.sh --with-tests
bash dev/build.sh
cd build
# The real-app suite drives a real pointer on a virtual desktop; rerunning a failed
# suite absorbs a lost X event, while a real fault fails every run.
ctest --output-on-failure --repeat until-pass:3

# The engine tests again and a short run of every fuzzer, built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in a tree of their own.
cd ..
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALLYFOLD_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)"
cd build-sanitize
ctest --output-on-failure -R '^(engine-sanitized|fuzz-)'
