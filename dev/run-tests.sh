#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite: the engine
# (natively), the host, the page in Chromium and the real app under Xvfb; then the
# engine again and the fuzzers under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage's wall time, printed again at the end: the whole command has to stay
# within 15 minutes on a quiet 2-core machine, and this shows where they go.
stage_times=()
stage_start=$SECONDS
stage_done() {
  stage_times+=("$(printf '%-34s %4d s' "$1" $((SECONDS - stage_start)))")
  stage_start=$SECONDS
}
print_stage_times() {
  echo
  echo "=== Wall time by stage ==="
  printf '%s\n' "${stage_times[@]}"
  printf '%-34s %4d s\n' "whole command" "$SECONDS"
}
trap print_stage_times EXIT

bash dev/install-deps.sh --with-tests
stage_done "packages checked"
bash dev/build.sh
stage_done "release build"

# Every suite runs once, two at a time (the page suite and the host, install and package
# suites overlap; the real-app suite runs alone). Only the real-app suite reruns a failed file (it drives a real
# pointer on a virtual desktop, where an X event can be lost); each rerun is printed
# again here, after CTest's summary, because a test that needs one is a fault to fix.
retry_log=build/Testing/retried-tests.txt
rm -f "$retry_log"
status=0
ctest --preset release || status=$?
stage_done "release suites (CTest)"
if [ -s "$retry_log" ]; then
  echo
  echo "=== Real-app test files that needed another run ==="
  cat "$retry_log"
  echo
fi
[ "$status" -eq 0 ] || exit "$status"

# The engine tests again and a short run of every fuzzer, built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in a tree of their own (CMakePresets.json:
# only the engine, its tests and the fuzzers, lightly optimised with line tables for the
# reports; each fuzzer keeps one core busy, so two run at a time).
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$(nproc)"
stage_done "sanitized build"
ctest --preset sanitize
stage_done "sanitized engine and fuzzers"
