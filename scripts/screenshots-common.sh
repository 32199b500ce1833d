#!/bin/sh
# Remakes docs/screenshots/help.png and docs/screenshots/halls-of-fame.png:
# builds the common test program and runs its screenshot test offscreen.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build-screenshots}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target test_common
QT_QPA_PLATFORM=offscreen QUILLORY_SCREENSHOT_DIR="$root/docs/screenshots" \
  "$build/bin/test_common" --gtest_filter='Screenshots.*'
ls -l "$root/docs/screenshots/help.png" "$root/docs/screenshots/halls-of-fame.png"
