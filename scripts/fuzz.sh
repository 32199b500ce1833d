#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (clang, libFuzzer, address and
# undefined-behaviour sanitizers) in build-fuzz/ and runs each for SECONDS
# (default 60), or only the TARGETs named after it, from its seed corpus in
# fuzz/corpus/<target>/. Prints the
# executions and the coverage gained per target; a crash, a hang (a run over
# one second) or runaway memory stops that target and its input is kept in
# fuzz/crashes/. Exits 1 when any target found something.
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
found=0
printf '%-12s %12s %10s %8s %8s  %s\n' target executions seconds "cov at" "cov now" result
for exe in build-fuzz/bin/fuzz_*; do
    target="${exe##*/fuzz_}"
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $target " ]]; then
        continue
    fi
    seeds="fuzz/corpus/$target"
    work="build-fuzz/corpus/$target"
    mkdir -p "$work" "$seeds"
    dict=()
    [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
    log="build-fuzz/$target.log"
    result=ok
    "$exe" "$work" "$seeds" "${dict[@]}" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/crashes/$target-" >"$log" 2>&1 || result=FOUND
    runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
    took=$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | grep -oE 'in [0-9]+' | grep -oE '[0-9]+' || echo "$seconds")
    start=$(grep -m1 -E 'INITED' "$log" | grep -oE 'cov: [0-9]+' | grep -oE '[0-9]+' || echo "?")
    now=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+' | grep -oE '[0-9]+' || echo "?")
    printf '%-12s %12s %10s %8s %8s  %s\n' "$target" "$runs" "$took" "$start" "$now" "$result"
    if [ "$result" != ok ]; then
        found=1
        grep -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "$log" | head -n 5 | sed 's/^/    /'
    fi
done
exit "$found"
