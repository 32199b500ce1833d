#!/usr/bin/env bash
# How long a new user waits for the first window: the time of
# "./build-and-run.sh --version" (the configure and the build of the program,
# then a start that answers at once) in a fresh checkout of each revision,
# with ccache off, one after the other on the same machine, and the ratio.
#   scripts/build-time.sh [BEFORE [AFTER]]   revisions; AFTER defaults to HEAD,
#                                            BEFORE to AFTER's parent
set -euo pipefail
cd "$(dirname "$0")/.."
after="$(git rev-parse --verify "${2:-HEAD}^{commit}")"
before="$(git rev-parse --verify "${1:-$after^}^{commit}")"
work="$(mktemp -d)"
cleanup() {
  git worktree remove --force "$work/before" 2>/dev/null || true
  git worktree remove --force "$work/after" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

declare -A seconds
for which in before after; do
  rev="${!which}"
  git worktree add --detach "$work/$which" "$rev" >/dev/null 2>&1
  start=$(date +%s%N)
  (cd "$work/$which" && CCACHE_DISABLE=1 ./build-and-run.sh --version >"$work/$which.log" 2>&1) ||
    { echo "the build of $rev failed; its output:" >&2; tail -n 30 "$work/$which.log" >&2; exit 1; }
  seconds[$which]=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
  printf '%-6s %s  %6.0f s  (%s)\n' "$which" "$(git log -1 --format=%h "$rev")" "${seconds[$which]}" \
    "$(grep -c '^\[' "$work/$which.log" || true) build steps"
done
awk -v a="${seconds[after]}" -v b="${seconds[before]}" -v n="$(nproc)" \
  'BEGIN { printf "ratio after/before: %.2f (on %d cores)\n", a / b, n }'
