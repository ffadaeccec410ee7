#!/usr/bin/env bash
# Runs one harness for a time budget over a fresh copy of its committed seeds, so
# that new inputs and findings land in the scratch folder, never in the source tree.
# Usage: run-fuzzer.sh <harness executable> <seed folder> <scratch folder> <seconds>
set -euo pipefail
fuzzer=$1 seeds=$2 scratch=$3 seconds=$4

rm -rf "$scratch"
mkdir -p "$scratch/corpus" "$scratch/findings"
cp -R "$seeds"/. "$scratch/corpus/"
# An input that runs for ten seconds is a hang, and fails like a crash.
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$scratch/findings/" "$scratch/corpus"
