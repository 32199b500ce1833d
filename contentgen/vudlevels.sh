#!/bin/sh
# Remakes Vud's Blocks' content/BOBLEVEL.TXT and the replays that prove its
# levels, tests/action/vud_replays.txt, after a build. Both are committed.
# Run from a configured build: contentgen/vudlevels.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build}"
cmake --build "$build" --target quillory-vud-levels
"$build/bin/quillory-vud-levels" "$here/../content/BOBLEVEL.TXT" "$here/../tests/action/vud_replays.txt"
