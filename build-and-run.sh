#!/usr/bin/env bash
# Builds Quillory and starts it (arguments are passed on, e.g. -o).
set -euo pipefail
cd "$(dirname "$0")"
# ccache shares its results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
./scripts/install-packages.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target quillory
exec ./build/bin/quillory "$@"
