#!/usr/bin/env bash
# Builds in Release and prints the performance report (start-up and memory against the
# reference window, the single file's start-up in Chromium against the app's, sizes,
# engine benchmarks natively and in the page) as Markdown tables. Measure on a quiet
# machine.
# With TALLYFOLD_BUILD_DIR set, only the targets the report needs are built there instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -n "${TALLYFOLD_BUILD_DIR:-}" ]]; then
  cmake --build "$TALLYFOLD_BUILD_DIR" -j 2 --target tallyfold tallyfold-test tallyfold_bench tallyfold_page_root \
    tallyfold-startup-reference tallyfold-screen-probe tallyfold_web >/dev/null
else
  bash dev/build.sh >/dev/null
fi
exec node bench/report.mjs "${TALLYFOLD_BUILD_DIR:-build}"
