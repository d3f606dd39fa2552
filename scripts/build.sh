#!/usr/bin/env bash
# Configures and builds into build/: everything, or only the targets named
# (build.sh drevin-client drevin-assets builds those two and what they
# need). The first run configures; options given later (build.sh
# -DDREVIN_BENCH=OFF) configure the existing folder again with them, as
# cmake keeps them in its cache. It runs CMAKE_BUILD_PARALLEL_LEVEL jobs at
# once when that is set, else one per core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
options=()
targets=()
for arg in "$@"; do
  case "$arg" in
    -D*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
if [ ! -f build/build.ninja ] || [ "${#options[@]}" -gt 0 ]; then
  cmake -S . -B build -G Ninja "${options[@]}"
fi
cmake --build build -j "$(scripts/parallel-jobs.sh CMAKE_BUILD_PARALLEL_LEVEL)" "${targets[@]}"
