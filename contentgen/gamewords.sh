#!/bin/sh
# Rebuilds content/Typewrds.txt and content/Snatches.txt from
# content/dictnary.txt, preferring the words of Debian's wamerican-small
# (install it first). Run from a configured build: contentgen/gamewords.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build}"
small=/usr/share/dict/american-english-small
[ -r "$small" ] || { echo "missing $small (install wamerican-small)" >&2; exit 1; }
cmake --build "$build" --target quillory-game-words
"$build/bin/quillory-game-words" "$here/../content" "$small"
