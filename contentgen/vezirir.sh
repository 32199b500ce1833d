#!/bin/sh
# Remakes content/Vezirir.txt after a build. The file is committed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$here/../build" --target quillory-vezirir-content
"$here/../build/bin/quillory-vezirir-content" "$here/../content/Vezirir.txt"
