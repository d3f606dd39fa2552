#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The tests that open
# windows need a display, so the whole run goes under a virtual X server.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
scripts/install-deps.sh
scripts/build.sh
cd build
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --output-on-failure -j "$(nproc)" --timeout 300
