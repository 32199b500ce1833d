#!/usr/bin/env bash
# Builds the program and its tests with the address and undefined-behaviour
# sanitizers in build-asan/ and runs the whole test suite offscreen. Any
# sanitizer report fails the run (extra arguments go to ctest).
#
#   scripts/sanitize.sh --vud-levels
# instead builds only Vud's Blocks' level generator and quillory-blocks with
# the sanitizers, makes the 120 levels and their replays again, proves them
# with quillory-blocks --prove, and checks that both files come out byte for
# byte as the committed ones.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
./scripts/install-packages.sh build
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_SANITIZE=ON >/dev/null
# A report ends the process with an error; leaks are reported at exit. The
# suppressions name only leaks inside the system's font and graphics
# libraries, never the program's own code.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0"
# use_tls=0: the leak checker's walk over thread-local storage crashes on
# the dynamic TLS of image plugins loaded at run time (seen with the slide
# show's pictures). Not reading thread-local storage can only report more
# leaks, never hide one.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "${1:-}" = --vud-levels ]; then
    cmake --build build-asan -j"$(nproc)" --target quillory-vud-levels quillory-blocks
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    start=$(date +%s)
    build-asan/bin/quillory-vud-levels "$out/BOBLEVEL.TXT" "$out/vud_replays.txt"
    echo "levels made in $(($(date +%s) - start)) s"
    build-asan/bin/quillory-blocks --prove "$out/BOBLEVEL.TXT" "$out/vud_replays.txt"
    cmp "$out/BOBLEVEL.TXT" content/BOBLEVEL.TXT && cmp "$out/vud_replays.txt" tests/action/vud_replays.txt
    echo "The levels and their replays, made and proved under the sanitizers, are the committed ones byte for byte."
    exit 0
fi
cmake --build build-asan -j"$(nproc)"
# The install and package tests run cmake --install and cpack on the build:
# under the sanitizers they would only package a build nobody ships, so they
# run in the plain build alone.
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^Install\.' "$@"
