#!/usr/bin/env bash
# Runs one harness over a fresh copy of its committed seeds, so that new inputs and
# findings land in the scratch folder, never in the source tree.
# Usage: run-fuzzer.sh <harness executable> <seed folder> <scratch folder> <budget> [random seed]
# The budget is either `runs=N`, a number of inputs (the test command's: with its fixed
# random seed a run tries the same inputs on any machine and under any load, so it fails
# only on a change to the code and never does less because the CPU was shared), or
# `seconds=N` (dev/fuzz.sh's: without a seed, libFuzzer picks a new one each time and
# goes somewhere new).
set -euo pipefail
fuzzer=$1 seeds=$2 scratch=$3 budget=$4 seed=${5:-0}

case "$budget" in
  runs=[0-9]*) limit=-runs=${budget#runs=} ;;
  seconds=[0-9]*) limit=-max_total_time=${budget#seconds=} ;;
  *)
    echo "run-fuzzer.sh: the budget is runs=N or seconds=N, not '$budget'" >&2
    exit 2
    ;;
esac

rm -rf "$scratch"
mkdir -p "$scratch/corpus" "$scratch/findings"
cp -R "$seeds"/. "$scratch/corpus/"
# An input that runs for ten seconds is a hang, and fails like a crash.
exec "$fuzzer" -seed="$seed" "$limit" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$scratch/findings/" "$scratch/corpus"
