#!/usr/bin/env bash
# Prints how many jobs to run side by side: the value of the first of the
# variables named that is set to a whole number of at least 1, else the
# number of cores. build.sh asks it with CMAKE_BUILD_PARALLEL_LEVEL, the
# test runs with CTEST_PARALLEL_LEVEL and then CMAKE_BUILD_PARALLEL_LEVEL,
# so that a limit set for a shared machine holds for every step. A variable
# set to anything else is passed over with one line saying so.
set -euo pipefail
for name in "$@"; do
  value="${!name:-}"
  [ -n "$value" ] || continue
  if [[ "$value" =~ ^[0-9]+$ ]] && [ "$((10#$value))" -ge 1 ]; then
    echo "$((10#$value))"
    exit 0
  fi
  echo "$(basename "$0"): $name='$value' is not a whole number of at least 1; passed over" >&2
done
nproc
