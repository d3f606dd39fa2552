#!/usr/bin/env bash
# Configures and builds the whole tree into build/. The first run configures;
# options given later (build.sh -DDREVIN_BENCH=OFF) configure the existing
# folder again with them, as cmake keeps them in its cache.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ ! -f build/build.ninja ] || [ "$#" -gt 0 ]; then
  cmake -S . -B build -G Ninja "$@"
fi
cmake --build build -j "$(nproc)"
