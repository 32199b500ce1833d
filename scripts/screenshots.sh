#!/usr/bin/env bash
# Remakes the pictures in docs/screenshots from the windows themselves
# (drawn offscreen). Run after a build: ./build-and-test.sh or cmake --build build.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$PWD/docs/screenshots"
mkdir -p "$out"
cmake --build build
cd build/bin
for t in test_*; do
  QT_QPA_PLATFORM=offscreen QUILLORY_SCREENSHOT_DIR="$out" ./"$t" --gtest_filter='Screenshots*' >/dev/null
done
ls "$out"
