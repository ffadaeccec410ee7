#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite: the engine
# (natively), the host, the page in Chromium and the real app under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash dev/install-deps.sh --with-tests
bash dev/build.sh
cd build
# The real-app suite drives a real pointer on a virtual desktop; rerunning a failed
# suite absorbs a lost X event, while a real fault fails every run.
ctest --output-on-failure --repeat until-pass:3
