#!/usr/bin/env bash
# Installs what is missing, builds Tallyfold and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash dev/install-deps.sh
bash dev/build.sh
exec build/host/tallyfold
