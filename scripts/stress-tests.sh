#!/usr/bin/env bash
# Runs the whole test suite N times (default 20) with twice as many test jobs
# as there are cores, beside as many busy processes, and lists every test
# that failed at least once. Run it before a change to window tests lands.
#   scripts/stress-tests.sh [N] [REGEX]   only the tests whose names match
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-20}"
only=()
[ -n "${2:-}" ] && only=(-R "$2")
jobs=$(( 2 * $(nproc) ))

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
./scripts/install-packages.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)"

# The hog: one endless busy loop a job, ended whatever way this script ends.
hogs=()
stop_hogs() { [ ${#hogs[@]} -eq 0 ] || kill "${hogs[@]}" 2>/dev/null || true; }
trap stop_hogs EXIT
for _ in $(seq "$jobs"); do
    ( while :; do :; done ) &
    hogs+=("$!")
done

log="$(mktemp)"
status=0
QT_QPA_PLATFORM=offscreen ctest --test-dir build -j"$jobs" --repeat until-fail:"$rounds" "${only[@]}" \
    --output-on-failure >"$log" 2>&1 || status=$?
stop_hogs
hogs=()

tail -n 3 "$log" | head -n 1
if [ "$status" -ne 0 ]; then
    echo "Tests that failed at least once in $rounds rounds:"
    sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' || true
    echo "Full output: $log"
    exit 1
fi
echo "Every test passed $rounds rounds in a row with $jobs jobs beside $jobs busy processes."
rm -f "$log"
