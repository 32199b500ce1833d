#!/usr/bin/env bash
# Remakes the fractal pictures in docs/screenshots (mandelbrot.png,
# mandelbrot-zoom.png, logistic.png, pentagram-1.png, pentagram-2.png) from
# the windows themselves, drawn offscreen.
# Usage: scripts/screenshots-fractals.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="$PWD/docs/screenshots"
mkdir -p "$out"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target test_fractals -j2
cd "$build/bin"
QT_QPA_PLATFORM=offscreen QUILLORY_SCREENSHOT_DIR="$out" ./test_fractals --gtest_filter='Screenshots*'
ls -l "$out"/mandelbrot.png "$out"/mandelbrot-zoom.png "$out"/logistic.png "$out"/pentagram-1.png "$out"/pentagram-2.png
