#!/bin/sh
# Remakes the program's icons in desktop/icons/ from its own picture
# (platform/artwork_ui.cpp), after a build: ./build-and-test.sh or
# cmake --build build. The files are committed; test_platform checks that
# the PNG files still match the picture.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="${1:-$here/../desktop/icons}"
mkdir -p "$out"
cmake --build "$here/../build" --target quillory-icons
"$here/../build/bin/quillory-icons" "$out"
ls "$out"
