#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The tests that open
# windows need a display, so the whole run goes under a virtual X server.
# The tests run CTEST_PARALLEL_LEVEL at once when that is set, else
# CMAKE_BUILD_PARALLEL_LEVEL (which also limits the build), else one per core.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
scripts/install-deps.sh
scripts/build.sh
jobs=$(scripts/parallel-jobs.sh CTEST_PARALLEL_LEVEL CMAKE_BUILD_PARALLEL_LEVEL)
cd build
"$root/scripts/with-virtual-display.sh" \
  ctest --output-on-failure -j "$jobs" --timeout 300
