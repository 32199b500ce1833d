#!/bin/sh
# Remakes the Slide Show Creator's sample pictures and show and the sample
# stereogram map in content/, after a build (./build-and-test.sh or
# cmake --build build). The files are committed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
content="$here/../content"
bin="$here/../build/bin"
cmake --build "$here/../build" --target quillory-slide-samples quillory-stereogram
# The folder holds only the pictures drawn here.
rm -f "$content/SlidePictures/"*
"$bin/quillory-slide-samples" "$content"
depth=$(mktemp --suffix=.pgm)
trap 'rm -f "$depth"' EXIT
"$bin/quillory-slide-samples" --depth "$depth"
"$bin/quillory-stereogram" encode "$depth" "$content/Sample.rsg"
ls -l "$content/SlidePictures" "$content/Sample Slide Show.rss" "$content/Sample.rsg"
