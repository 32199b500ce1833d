#!/usr/bin/env bash
# Builds the Debian package build/quillory_<version>_amd64.deb.
# Install it with: sudo apt-get install ./build/quillory_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache shares its results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
./scripts/install-packages.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target quillory
cpack --config build/CPackConfig.cmake -B build >/dev/null
ls build/quillory_*.deb
