#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite: the engine
# (natively), the host, the page in Chromium and the real app under Xvfb; then the
# engine again and the fuzzers under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash dev/install-deps.sh --with-tests
bash dev/build.sh

# Every suite runs once. Only the real-app suite reruns a failed file (it drives a real
# pointer on a virtual desktop, where an X event can be lost); each rerun is printed
# again here, after CTest's summary, because a test that needs one is a fault to fix.
retry_log=build/Testing/retried-tests.txt
rm -f "$retry_log"
status=0
(cd build && ctest --output-on-failure) || status=$?
if [ -s "$retry_log" ]; then
  echo
  echo "=== Real-app test files that needed another run ==="
  cat "$retry_log"
  echo
fi
[ "$status" -eq 0 ] || exit "$status"

# The engine tests again and a short run of every fuzzer, built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in a tree of their own.
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALLYFOLD_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)"
cd build-sanitize
ctest --output-on-failure -R '^(engine-sanitized|fuzz-)'
