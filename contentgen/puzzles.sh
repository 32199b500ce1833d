#!/bin/sh
# Writes the puzzle files that ship in content/ with the puzzle harness and
# fixed seeds, so a rerun gives the same files byte for byte:
#   NumberTrees.txt   11 levels of 1000 Number Trees puzzles, filed by rating
#   gridlock.txt      200 Gridlock puzzles in five groups of 40
#   BinaryPuz.txt     101 Binary Bewilderment puzzles, 2 x 2 rooms up to 5 x 4
# Each file is checked with our own solver before it replaces the old one.
# Usage: contentgen/puzzles.sh [BUILD_DIR [OUT_DIR]]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build}"
out="${2:-$here/../content}"
tool="$build/bin/quillory-puzzle"
[ -x "$tool" ] || { echo "missing $tool (build first)" >&2; exit 1; }

make() { # NAME KIND SEED
  "$tool" "$2" generate "$3" | sed 's/$/\r/' > "$out/$1.new"
  if ! "$tool" "$2" check "$out/$1.new" > "$out/$1.check"; then
    cat "$out/$1.check" >&2; rm -f "$out/$1.check"; exit 1
  fi
  tail -n 1 "$out/$1.check"; rm -f "$out/$1.check"
  mv "$out/$1.new" "$out/$1"
}
make NumberTrees.txt numbertrees 71
make gridlock.txt gridlock 17
make BinaryPuz.txt binary 17
