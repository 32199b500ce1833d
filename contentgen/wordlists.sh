#!/bin/sh
# Builds the two word lists that ship in content/ from Debian's word lists
# (packages wamerican and wamerican-small):
#   dictnary.txt  plain lower-case ASCII words, no possessives, byte order
#   minid.txt     lower-case words of 2 to 9 letters from the small list
# Both files are one word per line with CR LF line ends.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="${1:-$here/../content}"
big=/usr/share/dict/american-english
small=/usr/share/dict/american-english-small
for f in "$big" "$small"; do
  [ -r "$f" ] || { echo "missing $f (install wamerican and wamerican-small)" >&2; exit 1; }
done
LC_ALL=C grep -E '^[a-z]+$' "$big" | LC_ALL=C sort -u | sed 's/$/\r/' > "$out/dictnary.txt.new"
LC_ALL=C grep -E '^[a-z]{2,9}$' "$small" | LC_ALL=C sort -u | sed 's/$/\r/' > "$out/minid.txt.new"
mv "$out/dictnary.txt.new" "$out/dictnary.txt"
mv "$out/minid.txt.new" "$out/minid.txt"
echo "dictnary.txt: $(wc -l < "$out/dictnary.txt") words; minid.txt: $(wc -l < "$out/minid.txt") words"
