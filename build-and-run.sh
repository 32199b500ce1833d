#!/usr/bin/env bash
# Builds Quillory and starts it (arguments are passed on, e.g. -o).
# Only the program is built: no tests, no benchmarks and no debug information
# (QUILLORY_DEBUG_INFO=1 keeps it). A build folder that ./build-and-test.sh
# has already set up is used as it is.
set -euo pipefail
cd "$(dirname "$0")"
# ccache shares its results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
./scripts/install-packages.sh run
if ! grep -q '^BUILD_TESTING:BOOL=ON' build/CMakeCache.txt 2>/dev/null; then
  if [ "${QUILLORY_DEBUG_INFO:-0}" = 1 ]; then
    type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  else
    # The tested build's optimisation, without the debug information.
    type=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
  fi
  cmake -S . -B build -G Ninja "${type[@]}" -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build build -j"$(nproc)" --target quillory
exec ./build/bin/quillory "$@"
