#!/bin/sh
# Rebuilds content/Typewrds.txt and content/Snatches.txt from
# content/dictnary.txt (made by contentgen/wordlists.sh, which leaves out
# what a child would not know as a word), preferring the words of Debian's
# wamerican-small (install it first; DICT_DIR, /usr/share/dict when unset, is
# where it lies). Run from a configured build: contentgen/gamewords.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build}"
small="${DICT_DIR:-/usr/share/dict}/american-english-small"
[ -r "$small" ] || { echo "missing $small (install wamerican-small)" >&2; exit 1; }
cmake --build "$build" --target quillory-game-words
"$build/bin/quillory-game-words" "$here/../content" "$small"
