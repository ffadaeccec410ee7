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
# suites overlap); the real-app suite runs after them, with no other release suite beside
# it. Only the real-app suite reruns a failed file (it drives a real pointer on a virtual
# desktop, where an X event can be lost); each rerun is printed again here, after CTest's
# summary, because a test that needs one is a fault to fix.
retry_log=build/Testing/retried-tests.txt
rm -f "$retry_log"
status=0
ctest --preset release -E '^app$' || status=$?
stage_done "release suites but the real app"

# The real-app suite mostly waits for the app, its web process and X, and leaves most of a
# core idle: the sanitized tree (clang, AddressSanitizer and UndefinedBehaviorSanitizer;
# CMakePresets.json: only the engine, its tests and the fuzzers, lightly optimised with
# line tables for the reports) builds beside it at the lowest priority, and then runs
# there the engine tests again and every fuzzer, two at a time. Each fuzzer tries a fixed
# number of inputs (fuzz/CMakeLists.txt), so sharing the CPU makes it slower, never
# shorter. Their output is held back until the real-app suite has finished.
cmake --preset sanitize >/dev/null
sanitize_log=build-sanitize/sanitized-output.txt
sanitize_times=build-sanitize/sanitized-stage-times.txt
(
  start=$SECONDS
  build_status=0
  nice -n 19 cmake --build --preset sanitize -j "$(nproc)" || build_status=$?
  printf '%-34s %4d s\n' "  sanitized build (beside)" $((SECONDS - start)) >"$sanitize_times"
  [ "$build_status" -eq 0 ] || exit "$build_status"
  start=$SECONDS
  tests_status=0
  nice -n 19 ctest --preset sanitize || tests_status=$?
  printf '%-34s %4d s\n' "  sanitized engine, fuzzers (beside)" $((SECONDS - start)) >>"$sanitize_times"
  exit "$tests_status"
) >"$sanitize_log" 2>&1 &
sanitized=$!
ctest --preset release -R '^app$' || status=$?
stage_done "real-app suite (+ sanitized tree)"
if [ -s "$retry_log" ]; then
  echo
  echo "=== Real-app test files that needed another run ==="
  cat "$retry_log"
  echo
fi
sanitize_status=0
wait "$sanitized" || sanitize_status=$?
echo
echo "=== Sanitized build, engine tests and fuzzers ==="
cat "$sanitize_log"
stage_done "rest of the sanitized tree"
[ -f "$sanitize_times" ] && mapfile -t -O "${#stage_times[@]}" stage_times <"$sanitize_times"
# Every failure above is on the output; the status is the first one's.
[ "$status" -eq 0 ] || exit "$status"
exit "$sanitize_status"
