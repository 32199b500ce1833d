#!/bin/sh
# Renders the four board-game windows in mid-game to docs/screenshots/.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build-screenshots}
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target test_boardgames -j2
cd "$BUILD/bin"
QT_QPA_PLATFORM=offscreen QUILLORY_SCREENSHOT_DIR="$ROOT/docs/screenshots" \
    ./test_boardgames --gtest_filter='Screenshots.*'
ls -l "$ROOT/docs/screenshots/tictactoe.png" "$ROOT/docs/screenshots/3d-tictactoe.png" \
      "$ROOT/docs/screenshots/five-in-a-row.png" "$ROOT/docs/screenshots/othello.png"
