#!/usr/bin/env bash
# How long the menu keeps a user waiting: starts the built program RUNS times
# (default 10) on a real X server (Xvfb, 1280 x 900) with a window manager,
# on a day without celebrations, and prints for every step on the way to the
# menu's first paint the milliseconds since the program was started (the
# median and the slowest of the runs). Run after a build.
#   scripts/start-time.sh [RUNS] [PROGRAM]   PROGRAM defaults to build/bin/quillory
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
program="$(realpath "${2:-build/bin/quillory}")"
[ -x "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }

display=""
for n in $(seq 121 150); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 2; }
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 1 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 300); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

# An installed program keeps its files in a folder of its own here, not the user's.
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb QUILLORY_TODAY=2026-03-03 QUILLORY_START_TRACE=quit
for run in $(seq 1 "$runs"); do
  started=$(date +%s%N)
  timeout 60 "$program" 2>"$work/trace" >/dev/null || true
  grep '^start ' "$work/trace" | awk -v t0="$started" -v run="$run" '{ printf "%s %s %.1f\n", run, $2, $3 - t0 / 1e6 }'
done >"$work/all"
grep -q ' menu-painted ' "$work/all" || { echo "the menu was never painted" >&2; cat "$work/trace" >&2; exit 1; }
echo "milliseconds from start, $runs runs: step median slowest"
awk '{ if (!($2 in seen)) { order[++n] = $2; seen[$2] = 1 } v[$2] = v[$2] " " $3 }
     END { for (i = 1; i <= n; ++i) print order[i] v[order[i]] }' "$work/all" |
while read -r step values; do
  sorted=$(tr ' ' '\n' <<<"$values" | sort -n)
  count=$(wc -l <<<"$sorted")
  median=$(sed -n "$(( (count + 1) / 2 ))p" <<<"$sorted")
  printf '%-14s %8s %8s\n' "$step" "$median" "$(tail -n 1 <<<"$sorted")"
done
