#!/usr/bin/env bash
# Runs one harness for a time budget over a fresh copy of its committed seeds, so
# that new inputs and findings land in the scratch folder, never in the source tree.
# Usage: run-fuzzer.sh <harness executable> <seed folder> <scratch folder> <seconds> [random seed]
# The test command passes a fixed random seed, so that a run's inputs are always the
# same ones and it fails only on a change to the code; without one, libFuzzer picks a
# new seed each time and goes somewhere new (dev/fuzz.sh).
set -euo pipefail
fuzzer=$1 seeds=$2 scratch=$3 seconds=$4 seed=${5:-0}

rm -rf "$scratch"
mkdir -p "$scratch/corpus" "$scratch/findings"
cp -R "$seeds"/. "$scratch/corpus/"
# An input that runs for ten seconds is a hang, and fails like a crash.
exec "$fuzzer" -seed="$seed" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$scratch/findings/" "$scratch/corpus"
