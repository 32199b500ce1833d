#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (clang, libFuzzer, address and
# undefined-behaviour sanitizers) in build-fuzz/ and runs each for SECONDS
# (default 60), or only the TARGETs named after it, from its seed corpus in
# fuzz/corpus/<target>/. Prints the
# executions and the coverage gained per target; a crash, a hang (a run over
# one second) or runaway memory stops that target and its input is kept in
# fuzz/crashes/. Exits 1 when any target found something. FUZZ_JOBS=N runs N
# targets at a time (default 1); the table comes out in target order either way.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
only=("$@")
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
./scripts/install-packages.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLORY_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_all

mkdir -p fuzz/crashes
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs="${FUZZ_JOBS:-1}"

# Runs one target and leaves its table row (and, after a finding, the lines
# that name it) in build-fuzz/<target>.row.
fuzz_one() {
    local exe="$1" target="${1##*/fuzz_}"
    local seeds="fuzz/corpus/$target" work="build-fuzz/corpus/$target"
    local log="build-fuzz/$target.log" row="build-fuzz/$target.row" result=ok
    mkdir -p "$work" "$seeds"
    local dict=()
    [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
    "$exe" "$work" "$seeds" "${dict[@]}" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/crashes/$target-" >"$log" 2>&1 || result=FOUND
    local runs took start now
    runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
    took=$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | grep -oE 'in [0-9]+' | grep -oE '[0-9]+' || echo "$seconds")
    start=$(grep -m1 -E 'INITED' "$log" | grep -oE 'cov: [0-9]+' | grep -oE '[0-9]+' || echo "?")
    now=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+' | grep -oE '[0-9]+' || echo "?")
    printf '%-12s %12s %10s %8s %8s  %s\n' "$target" "$runs" "$took" "$start" "$now" "$result" >"$row"
    if [ "$result" != ok ]; then
        grep -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "$log" | head -n 5 | sed 's/^/    /' >>"$row"
    fi
}

chosen=()
for exe in build-fuzz/bin/fuzz_*; do
    target="${exe##*/fuzz_}"
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $target " ]]; then
        continue
    fi
    chosen+=("$target")
    rm -f "build-fuzz/$target.row"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    fuzz_one "$exe" &
done
wait

found=0
printf '%-12s %12s %10s %8s %8s  %s\n' target executions seconds "cov at" "cov now" result
for target in "${chosen[@]}"; do
    row="build-fuzz/$target.row"
    if [ ! -f "$row" ]; then
        printf '%-12s %12s %10s %8s %8s  %s\n' "$target" "?" "?" "?" "?" "NOT RUN"
        found=1
        continue
    fi
    cat "$row"
    grep -q ' FOUND$' "$row" && found=1
done
exit "$found"
