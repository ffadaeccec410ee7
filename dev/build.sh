#!/usr/bin/env bash
# Configures and builds everything into build/ (the native engine, its tests and
# benchmarks, the WebAssembly engine, the staged page and the host).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
