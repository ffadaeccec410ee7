#!/usr/bin/env bash
# Runs one fuzzing harness for longer than the test command does (600 s unless
# told otherwise), built with clang under ASan and UBSan into build-sanitize/.
# New inputs and findings go to a fresh scratch folder, never into the source tree;
# copy an input that reaches new ground into fuzz/corpus/<harness>/ by hand.
# Usage: bash dev/fuzz.sh <harness> [seconds]; the harnesses are the folders of fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."

harness=${1:-}
seconds=${2:-600}
if [ -z "$harness" ] || [ ! -d "fuzz/corpus/$harness" ] || ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: bash dev/fuzz.sh <harness> [seconds]" >&2
  echo "harnesses: $(ls fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi

bash dev/install-deps.sh --with-tests
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target "${harness}_fuzz" -j "$(nproc)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tallyfold-fuzz-$harness.XXXXXX")
echo "Fuzzing $harness for $seconds s; new inputs go to $scratch/corpus, findings to $scratch/findings"
bash fuzz/run-fuzzer.sh "build-sanitize/fuzz/${harness}_fuzz" "fuzz/corpus/$harness" "$scratch" "seconds=$seconds"
