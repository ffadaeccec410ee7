#!/usr/bin/env bash
# Builds Tallyfold in Release into build/ and packs it for Debian as
# build/tallyfold_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash dev/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tallyfold -j "$(nproc)"
cd build
cpack
