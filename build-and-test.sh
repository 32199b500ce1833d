#!/usr/bin/env bash
# Builds Quillory and runs every test. Installs what is missing on Debian 12 first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-packages.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
