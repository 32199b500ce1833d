#!/usr/bin/env bash
# Writes quillory-selfplay's answers for every board game into a folder, one
# file a game: Random against the strongest kind the game offers and the
# other way round, from several seeds, plus Quick against Thinker, and the
# perft counts of both chess games. Run it before and after an engine change
# and compare the folders (diff -r): the engine's answers must not change.
#   scripts/engine-answers.sh OUTDIR [SELFPLAY]
set -euo pipefail
out="${1:?usage: scripts/engine-answers.sh OUTDIR [SELFPLAY]}"
selfplay="${2:-build/bin/quillory-selfplay}"
mkdir -p "$out"
# game:strongest kind:answers per game
games="101:7:40 102:8:60 103:9:60 104:9:42 105:7:40 106:9:40 108:6:60 113:8:60 114:7:16 115:6:80 116:6:40 117:5:9"
for entry in $games; do
  IFS=: read -r game kind moves <<<"$entry"
  file="$out/$game.txt"
  : >"$file"
  for seed in 1 2 3 4 5 6; do
    for sides in "1 $kind" "$kind 1"; do
      echo "== $sides seed $seed" >>"$file"
      "$selfplay" "$game" $sides --seed "$seed" --max-moves "$moves" >>"$file" 2>&1 || echo "exit $?" >>"$file"
    done
  done
  echo "== 4 5" >>"$file"
  "$selfplay" "$game" 4 5 --max-moves 200 >>"$file" 2>&1 || echo "exit $?" >>"$file"
done
# Chinese Checkers: two sides at Deep Ponderer against Random, and six Quick sides.
file="$out/107.txt"
: >"$file"
for seed in 1 2; do
  echo "== 1 7 seed $seed" >>"$file"
  "$selfplay" 107 1 7 --seed "$seed" --max-moves 40 >>"$file" 2>&1 || echo "exit $?" >>"$file"
done
echo "== 4 x6" >>"$file"
"$selfplay" 107 4 4 4 4 4 4 --max-moves 120 >>"$file" 2>&1 || echo "exit $?" >>"$file"
# Dots on a larger board.
echo "== 1 6 20x14" >>"$out/115.txt"
"$selfplay" 115 1 6 --size 20x14 --seed 1 --max-moves 60 >>"$out/115.txt" 2>&1 || echo "exit $?" >>"$out/115.txt"
for game in 101 106; do
  "$selfplay" "$game" --perft 4 >"$out/perft-$game.txt" 2>&1
done
echo "answers written to $out"
