#!/usr/bin/env bash
# Builds Quillory and starts it (arguments are passed on, e.g. -o).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-packages.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target quillory
exec ./build/bin/quillory "$@"
