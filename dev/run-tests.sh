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
# suites overlap); the real-app suite runs after them, with no other suite beside it. Only
# the real-app suite reruns a failed file (it drives a real pointer on a virtual desktop,
# where an X event can be lost); each rerun is printed again here, after CTest's summary,
# because a test that needs one is a fault to fix.
retry_log=build/Testing/retried-tests.txt
rm -f "$retry_log"
status=0
ctest --preset release -E '^app$' || status=$?
stage_done "release suites but the real app"

# The real-app suite mostly waits for the app, its web process and X, and leaves most of a
# core idle: the sanitized tree (clang, AddressSanitizer and UndefinedBehaviorSanitizer;
# CMakePresets.json: only the engine, its tests and the fuzzers, lightly optimised with
# line tables for the reports) builds beside it at the lowest priority, its output held
# back until the suite has finished.
cmake --preset sanitize >/dev/null
sanitize_log=build-sanitize/build-output.txt
nice -n 19 cmake --build --preset sanitize -j "$(nproc)" >"$sanitize_log" 2>&1 &
sanitize_build=$!
ctest --preset release -R '^app$' || status=$?
stage_done "real-app suite (+ sanitized build)"
if [ -s "$retry_log" ]; then
  echo
  echo "=== Real-app test files that needed another run ==="
  cat "$retry_log"
  echo
fi
sanitize_status=0
wait "$sanitize_build" || sanitize_status=$?
cat "$sanitize_log"
stage_done "rest of the sanitized build"
[ "$status" -eq 0 ] || exit "$status"
[ "$sanitize_status" -eq 0 ] || exit "$sanitize_status"

# The engine tests again and a short run of every fuzzer in the sanitized tree; each
# fuzzer keeps one core busy, so two run at a time.
ctest --preset sanitize
stage_done "sanitized engine and fuzzers"
