#!/usr/bin/env bash
# Builds the test programs into build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs their tests under a virtual X server
# (many tests make textures), all but the process tests, which start the
# built client and stay with the plain build, and the checks of the build
# itself (the floors and the single definitions), which judge sources and
# links the sanitizers change nothing of. The programs the tests run
# (the stand-in asset writer, the development server) and the stand-in asset
# folder are those of the plain build, which must be built first
# (scripts/build.sh or ./test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ ! -f build/stand-in-assets/written ]; then
  echo "sanitized-tests.sh: build the plain build first (scripts/build.sh)" >&2
  exit 1
fi
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DDREVIN_SANITIZE=ON -DDREVIN_BENCH=OFF
fi
cmake --build build-asan -j "$(scripts/parallel-jobs.sh CMAKE_BUILD_PARALLEL_LEVEL)" --target test-programs
jobs=$(scripts/parallel-jobs.sh CTEST_PARALLEL_LEVEL CMAKE_BUILD_PARALLEL_LEVEL)
cd build-asan
export DREVIN_BUILD_DIR="$root/build"
# The leak check at the exit scans each thread's dynamic TLS blocks as the
# interceptor of __tls_get_addr recorded them; under load that record now and
# then holds a block with a bogus range (seen: 0x1419 to 0x180000251b, after
# the graphics driver's own TLS), and the check's tracer crashes reading it
# ("Tracer caught signal 11"). Without the interceptor those blocks are
# ordinary heap blocks, reached from the thread's own TLS as any other.
export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1"
# The graphics driver of the virtual display starts no threads of its own:
# its rasterizer draws on the calling thread (the small pictures of the tests
# draw faster so) and it keeps no shader cache on disk, whose writing thread
# could be ending just as the leak check at the exit stops every thread,
# which makes the check fail.
export LP_NUM_THREADS=0
export MESA_SHADER_CACHE_DISABLE=true
"$root/scripts/with-virtual-display.sh" \
  ctest --output-on-failure -j "$jobs" --timeout 300 -E 'Process\.|^Floors|^LibrariesDefineEachFunctionOnce$'
